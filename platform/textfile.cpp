// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfile.h"

#include "platform/errors.h"
#include "platform/formatting.h"
#include "platform/wholefile.h"

#include <QFile>
#include <QStringEncoder>

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvik {

TextFile::~TextFile()
{
    closeQuietly();
}

void TextFile::closeQuietly()
{
    if (m_fd >= 0)
        ::close(m_fd); // after a failure, or with nothing written: no news in its result
    m_fd = -1;
    m_pending.clear();
}

void TextFile::fail(const QString& reason)
{
    closeQuietly();
    throw PlatformError(PlatformError::Kind::File, QStringLiteral("%1: %2").arg(m_path, reason));
}

void TextFile::failAndPutBack(const QString& reason)
{
    QString detail = QStringLiteral("%1: %2").arg(m_path, reason);
    int result;
    do
        result = ::ftruncate(m_fd, m_lengthBefore);
    while (result != 0 && errno == EINTR);
    const int truncateError = errno;
    struct stat st;
    const bool known = ::fstat(m_fd, &st) == 0;
    if (known && st.st_nlink == 0) {
        // The file has no name left: there is nothing to put back.
    } else if (result == 0) {
        detail += QStringLiteral("\nNothing was added to the file.");
    } else {
        const QString stayed = known ? QString::number(st.st_size - m_lengthBefore)
                                     : QStringLiteral("an unknown number of");
        detail += QStringLiteral("\nThe file could not be put back as it was (%1): %2 bytes of "
                                 "this report stayed at its end.")
                      .arg(SystemErrorText(truncateError), stayed);
    }
    closeQuietly();
    throw PlatformError(PlatformError::Kind::File, detail);
}

void TextFile::AppendTextFile(const QString& path)
{
    closeQuietly();
    m_path = path;
    if (path.isEmpty())
        fail(QStringLiteral("no file name"));
    const QByteArray name = QFile::encodeName(path);

    // Look before opening, so that a pipe, socket or device is never opened
    // (opening some devices has effects of its own). A missing file is created.
    struct stat st;
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        fail(NotRegularFileReason(st.st_mode));

    // O_APPEND: every write lands after the bytes already there. O_NONBLOCK:
    // if a pipe took the file's place meanwhile, opening it cannot hang.
    int fd;
    do
        fd = ::open(name.constData(),
                    O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        fail(SystemErrorText(errno));
    m_fd = fd;

    // What was opened decides, not what the name showed a moment earlier.
    if (::fstat(fd, &st) != 0)
        fail(SystemErrorText(errno));
    if (!S_ISREG(st.st_mode))
        fail(NotRegularFileReason(st.st_mode));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        fail(SystemErrorText(errno));
    m_lengthBefore = st.st_size;
}

void TextFile::PrintItems(std::initializer_list<PrintItem> items, LineEnd lineEnd)
{
    if (!isOpen())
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

    // UTF-8 always, as before: on Unix Qt 6 takes the "system" encoding to be
    // UTF-8 whatever the locale says. Only a lone surrogate cannot be encoded.
    QStringEncoder encoder(QStringConverter::Utf8);
    const QByteArray bytes = encoder.encode(line);
    if (encoder.hasError())
        fail(QStringLiteral("text cannot be encoded as UTF-8"));
    m_pending += bytes;
}

void TextFile::Close()
{
    if (!isOpen())
        return;
    const int fd = m_fd;

    qsizetype written = 0;
    while (written < m_pending.size()) {
        const ssize_t n = ::write(fd, m_pending.constData() + written,
                                  static_cast<size_t>(m_pending.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failAndPutBack(SystemErrorText(errno));
        if (n == 0)
            failAndPutBack(QStringLiteral("the system accepted no more data"));
        written += n;
    }

    // Push the data to the disk now: a late write error (a full network share,
    // a failing disk) shows up here rather than after the confirmation.
    int result;
    do
        result = ::fdatasync(fd);
    while (result != 0 && errno == EINTR);
    if (result != 0 && errno != EINVAL) // EINVAL: the file system cannot sync
        failAndPutBack(SystemErrorText(errno));

    // Close through a second descriptor of the same open file, so that if
    // close reports an error the file can still be put back.
    const int keep = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (keep < 0)
        failAndPutBack(SystemErrorText(errno));
    m_fd = keep;
    if (::close(fd) != 0)
        failAndPutBack(SystemErrorText(errno));

    // A file whose last name went away (the file or its folder was removed)
    // took the report with it.
    struct stat st;
    if (::fstat(keep, &st) != 0)
        failAndPutBack(SystemErrorText(errno));
    if (st.st_nlink == 0)
        failAndPutBack(QStringLiteral("the file was removed while it was being written"));

    // Nothing was written through keep and the data is on the disk already,
    // so closing it has nothing left to report.
    closeQuietly();
}

void IgnoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

} // namespace tarvik
