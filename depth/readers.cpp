// SPDX-License-Identifier: GPL-3.0-or-later
#include "depth/readers.h"

#include "depth/textinput.h"

#include <QLocale>
#include <QStringDecoder>

#include <cmath>
#include <string>

namespace tarvik::depth {

QString ReadError::toString() const
{
    if (line > 0)
        return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message);
    return QStringLiteral("%1: %2").arg(file, message);
}

namespace detail {

LineReader::LineReader(QByteArrayView data) : data_(data)
{
    if (data_.startsWith("\xEF\xBB\xBF"))
        pos_ = 3;
}

bool LineReader::next(QByteArrayView* line)
{
    if (pos_ >= data_.size())
        return false;
    qsizetype end = data_.indexOf('\n', pos_);
    qsizetype nextPos = end + 1;
    if (end < 0) {
        end = data_.size();
        nextPos = end;
    }
    qsizetype stop = end;
    if (stop > pos_ && data_[stop - 1] == '\r')
        --stop;
    *line = data_.sliced(pos_, stop - pos_);
    pos_ = nextPos;
    ++lineNumber_;
    return true;
}

std::optional<QString> DecodeUtf8(QByteArrayView line)
{
    bool ascii = true;
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(line);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(line);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<double> ParseDecimal(QStringView text, bool allowComma)
{
    text = text.trimmed();
    // Long enough for any number a borehole file holds, short enough to bound
    // the work on nonsense.
    if (text.isEmpty() || text.size() > 40)
        return std::nullopt;
    std::string ascii;
    ascii.reserve(std::size_t(text.size()));
    qsizetype pos = 0;
    if (text[0] == u'+' || text[0] == u'-') {
        if (text[0] == u'-')
            ascii.push_back('-');
        ++pos;
    }
    bool digits = false;
    bool separator = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c >= u'0' && c <= u'9') {
            digits = true;
            ascii.push_back(char(c.unicode()));
        } else if ((c == u'.' || (allowComma && c == u',')) && !separator) {
            separator = true;
            ascii.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    if (ascii.back() == '.')
        ascii.push_back('0');
    if (ascii.front() == '.' || (ascii.size() > 1 && ascii[0] == '-' && ascii[1] == '.'))
        ascii.insert(ascii.front() == '-' ? 1 : 0, 1, '0');
    bool ok = false;
    const double value =
        QLocale::c().toDouble(QLatin1StringView(ascii.data(), qsizetype(ascii.size())), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value == 0 ? 0.0 : value; // no negative zero
}

QString Quoted(QStringView text)
{
    constexpr qsizetype kLongest = 40;
    QString shown = text.size() > kLongest ? text.left(kLongest).toString() + QStringLiteral("…")
                                           : text.toString();
    return u'"' + shown + u'"';
}

ReadResult Refuse(const QString& fileName, int line, const QString& message)
{
    ReadResult result;
    result.error = ReadError{fileName, line, message};
    return result;
}

} // namespace detail
} // namespace tarvik::depth
