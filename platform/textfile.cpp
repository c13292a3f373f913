// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfile.h"

#include "platform/errors.h"
#include "platform/formatting.h"

#include <QFileInfo>
#include <QStringEncoder>

namespace tarvik {

TextFile::~TextFile()
{
    if (m_file.isOpen())
        m_file.close();
}

void TextFile::fail(const QString& reason)
{
    const QString path = m_file.fileName();
    if (m_file.isOpen())
        m_file.close();
    throw PlatformError(PlatformError::Kind::File, QStringLiteral("%1: %2").arg(path, reason));
}

void TextFile::AppendTextFile(const QString& path)
{
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    if (path.isEmpty())
        fail(QStringLiteral("no file name"));
    if (QFileInfo(path).isDir())
        fail(QStringLiteral("is a folder, not a file"));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        fail(m_file.errorString());
}

void TextFile::PrintItems(std::initializer_list<PrintItem> items, LineEnd lineEnd)
{
    if (!m_file.isOpen())
        fail(QStringLiteral("file is not open"));

    QString line;
    for (const PrintItem& item : items) {
        if (const auto* text = std::get_if<QString>(&item)) {
            line += *text;
        } else if (const auto* whole = std::get_if<WholeItem>(&item)) {
            line += whole->value < 0 ? QString::number(whole->value)
                                     : u' ' + QString::number(whole->value);
            line += u' ';
        } else if (const auto* number = std::get_if<NumberItem>(&item)) {
            const QString digits = ShortestNumberText(number->value, m_locale);
            line += digits.startsWith(u'-') ? digits : u' ' + digits;
            line += u' ';
        }
    }
    if (lineEnd == LineEnd::Yes)
        line += QStringLiteral("\r\n");

    QStringEncoder encoder(QStringConverter::System);
    const QByteArray bytes = encoder.encode(line);
    if (encoder.hasError())
        fail(QStringLiteral("text cannot be encoded in the locale's encoding"));
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = m_file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            fail(m_file.errorString());
        written += n;
    }
}

void TextFile::Close()
{
    if (!m_file.isOpen())
        return;
    // Unbuffered: the data is already with the system; close reports late errors.
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        throw PlatformError(PlatformError::Kind::File,
                            QStringLiteral("%1: %2").arg(m_file.fileName(), m_file.errorString()));
}

} // namespace tarvik
