// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/readers.h"

#include "engine/soilmapping.h"
#include "engine/files/textinput.h"
#include "platform/decimallexer.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvik::depth {

namespace {

// "file:line: text", "file: place: text" or "file: text", with no control
// character even in the file name.
QString Located(const QString& file, qint64 line, const QString& place, const QString& text)
{
    // The place, when given, wins over the line number, and a line of 0 or less leaves only the
    // file: ("a.csv", 12, "", "bad") gives "a.csv:12: bad". The whole result, file name included,
    // goes through WithoutControlCharacters.
    return WithoutControlCharacters(
        !place.isEmpty() ? QStringLiteral("%1: %2: %3").arg(file, place, text)
        : line > 0       ? QStringLiteral("%1:%2: %3").arg(file, QString::number(line), text)
                         : QStringLiteral("%1: %2").arg(file, text));
}

// The line as text; nullopt when it is not valid UTF-8.
std::optional<QString> DecodeUtf8(QByteArrayView line)
{
    // Pure ASCII reads the same as Latin-1 or as UTF-8, so such a line skips the decoder; the
    // first byte of 0x80 or more sends it through the full UTF-8 check.
    bool ascii = true;
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(line);
    // Stateless, so no partial sequence is carried over between calls: a line that ends inside a
    // multi-byte character sets hasError and is refused, not joined to the next line.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(line);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString ReadError::toString() const
{
    return Located(file, line, place, message);
}

QString ReadWarning::toString() const
{
    // The "warning: " prefix goes inside the located text, after the file, line or place, and is
    // translated with the message.
    return Located(file, line, place, Readers::tr("warning: %1").arg(message));
}

QString WithoutControlCharacters(QStringView text, char16_t* first)
{
    // Finds the first control character, reports its code through *first (0 when there is none),
    // and replaces only from that point on. The length never changes: each control character
    // becomes one U+FFFD, and the text before the first one is copied as it is.
    const auto control = [](QChar c) { return IsControlCharacter(c.unicode()); };
    const auto found = std::find_if(text.begin(), text.end(), control);
    if (first)
        *first = found == text.end() ? 0 : found->unicode();
    QString clean = text.toString();
    if (found != text.end())
        std::replace_if(clean.begin() + (found - text.begin()), clean.end(), control,
                        QChar(QChar::ReplacementCharacter));
    return clean;
}

namespace detail {

LineReader::LineReader(QByteArrayView data) : data_(data)
{
    if (data_.startsWith("\xEF\xBB\xBF"))
        pos_ = 3;
}

LineReader::Next LineReader::nextBytes(QByteArrayView* bytes, QString* problem)
{
    // Each call takes one line. lineNumber_ is counted before the checks, so a refused line
    // reports its own number.
    if (pos_ >= data_.size())
        return Next::End;
    ++lineNumber_;
    const char* line = data_.data() + pos_;
    const qsizetype available = data_.size() - pos_;
    // Scanning at most kMaxLineBytes + 1 bytes bounds the work on a file with no line breaks. A
    // line ends at LF, CR or NUL.
    const qsizetype scan = std::min(available, kMaxLineBytes + 1);
    qsizetype length = 0;
    while (length < scan && line[length] != '\n' && line[length] != '\r' && line[length] != '\0')
        ++length;
    // A NUL inside the scanned bytes refuses the line; one past the scan limit is left to the
    // length check.
    if (length < scan && line[length] == '\0') {
        *problem = NulByte();
        return Next::Refused;
    }
    // Only a scan that reached kMaxLineBytes + 1 bytes without an end can get here.
    if (length > kMaxLineBytes) {
        *problem = Readers::tr("the line is longer than %1 bytes, the longest a line may be "
                               "(is this a borehole file?)")
                       .arg(QString::number(kMaxLineBytes));
        return Next::Refused;
    }
    qsizetype end = length; // past the line end
    // CRLF takes two bytes, a lone CR or LF one, and a last line with no terminator takes none.
    // For "a\r\nb": the first call reads "a" and moves 3 bytes; the second reads "b" with end
    // equal to what is left.
    if (end < available)
        end += line[end] == '\r' && end + 1 < available && line[end + 1] == '\n' ? 2 : 1;
    pos_ += end;
    *bytes = QByteArrayView(line, length);
    return Next::Line;
}

LineReader::Next LineReader::next(QString* text, QString* problem)
{
    QByteArrayView line;
    const Next next = nextBytes(&line, problem);
    if (next != Next::Line)
        return next;
    // windows1252_ chooses the decoding for every line. Windows-1252 maps every byte, so only the
    // UTF-8 path can refuse a line here.
    std::optional<QString> decoded =
        windows1252_ ? std::optional<QString>(FromWindows1252(line)) : DecodeUtf8(line);
    if (!decoded) {
        *problem = Readers::tr("the line is not UTF-8 text; save the file as UTF-8");
        return Next::Refused;
    }
    *text = std::move(*decoded);
    return Next::Line;
}

bool IsUtf8(QByteArrayView data)
{
    // Checks the whole buffer as UTF-8. It refuses stray continuation bytes, the lead bytes 0xC0,
    // 0xC1 and 0xF5 to 0xFF, sequences cut short by the end, overlong forms, surrogates and code
    // points above U+10FFFF.
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        unsigned lowest = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            lowest = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            lowest = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            lowest = 0x10000;
        } else {
            return false;
        }
        // The lead byte needs `more` continuation bytes after it: with only `more` bytes left from
        // i, the sequence is cut short.
        if (n - i <= more)
            return false;
        // 0x3F >> more keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, at least 0x80, so it is accepted.
        unsigned code = c & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // lowest refuses overlong forms: E0 80 80 gives 0, below 0x800, so it is refused although
        // each byte has the right shape.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

QString FromWindows1252(QByteArrayView data)
{
    // 0x80 to 0x9F; the rest is as in Latin-1. (Windows-1252 code page table.)
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    // One byte gives one character, so the text is sized to the data and filled in place. Only
    // bytes 0x80 to 0x9F are looked up in the table.
    QString text(data.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : data) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = b >= 0x80 && b < 0xA0 ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

qint64 LineAt(QByteArrayView data, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, data.size());
    qint64 line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 >= data.size() || data[i + 1] != '\n')))
            ++line;
    }
    return line;
}

QString NulByte()
{
    return Readers::tr("the line holds a NUL byte, which no text file has (is the file "
                       "UTF-16, or not text at all?); save it as UTF-8 text");
}

QString TooManyFields()
{
    return Readers::tr("the line has more than %1 fields, the most a line may have")
        .arg(QString::number(kMaxFields));
}

std::optional<double> ParseFileDecimal(QStringView text, bool allowComma)
{
    // Long enough for any number a borehole file holds, short enough to bound
    // the work on nonsense.
    constexpr qsizetype kLongest = 40;
    // Built once for the whole program. `point` reads only a decimal point; `either` also takes a
    // comma.
    static const DecimalSyntax point{
        DecimalSyntax::Blanks::Whitespace, true, {}, {}, QStringLiteral("."), {}, false, kLongest};
    static const DecimalSyntax either{DecimalSyntax::Blanks::Whitespace,
                                      true,
                                      {},
                                      {},
                                      QStringLiteral("."),
                                      QStringLiteral(","),
                                      false,
                                      kLongest};
    // Anything the lexer does not see as one number, including text longer than kLongest, is
    // refused before conversion.
    const DecimalLexeme lexeme = LexDecimal(text, allowComma ? either : point);
    if (!lexeme.isNumber())
        return std::nullopt;
    // The number is read through QLocale::c(), so the user's locale cannot change the value.
    const std::string c = lexeme.cText();
    bool ok = false;
    const double value =
        QLocale::c().toDouble(QLatin1StringView(c.data(), qsizetype(c.size())), &ok);
    // Infinities and NaN are refused as well as text that does not convert.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value == 0 ? 0.0 : value; // no negative zero
}

// Splits one line into fields, trimmed. A field in double quotes keeps its blanks and separators,
// and a doubled quote inside it stands for one quote: `"a""b" , c` gives `a"b` and `c`.
bool SplitFields(QStringView line, QChar separator, QStringList* fields, QString* problem)
{
    fields->clear();
    qsizetype pos = 0;
    const qsizetype size = line.size();
    // A blank is a space, or a tab where the tab does not separate fields (an
    // empty field between two tabs stays a field).
    const auto blank = [separator](QChar c) {
        return c == u' ' || (c == u'\t' && separator != u'\t');
    };
    while (true) {
        while (pos < size && blank(line[pos]))
            ++pos;
        QString field;
        if (pos < size && line[pos] == u'"') {
            ++pos;
            bool closed = false;
            while (pos < size) {
                if (line[pos] == u'"') {
                    if (pos + 1 < size && line[pos + 1] == u'"') {
                        field += u'"';
                        pos += 2;
                        continue;
                    }
                    closed = true;
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
            // A quoted field must close on its own line; fields are never carried across lines.
            if (!closed) {
                *problem = Readers::tr("a quoted field is not closed on its line");
                return false;
            }
            while (pos < size && blank(line[pos]))
                ++pos;
            // After a closing quote only blanks may come before the separator or the end.
            if (pos < size && line[pos] != separator) {
                *problem = Readers::tr("text follows a closing quote");
                return false;
            }
        } else {
            const qsizetype end = line.indexOf(separator, pos);
            const qsizetype stop = end < 0 ? size : end;
            // An unquoted field runs to the next separator and is trimmed of whitespace.
            field = line.sliced(pos, stop - pos).trimmed().toString();
            pos = stop;
        }
        fields->append(field);
        // A separator at the very end still yields a last, empty field: "a," gives "a" and "". An
        // empty line gives one empty field.
        if (pos >= size)
            return true;
        // Checked only when another field follows, so a line with exactly kMaxFields fields is
        // accepted.
        if (fields->size() == kMaxFields) {
            *problem = TooManyFields();
            return false;
        }
        ++pos; // the separator
    }
}

QChar CsvSeparator(QStringView header)
{
    // Only the header decides: any tab makes the file tab-separated, else any semicolon makes it
    // semicolon-separated, else it is comma-separated.
    return header.contains(u'\t') ? u'\t' : header.contains(u';') ? u';' : u',';
}

QString FieldCountProblem(qsizetype fields, qsizetype headerFields, QChar separator)
{
    // The hint about decimal commas is added only when commas separate the fields and the line has
    // more fields than the header.
    return (separator == u',' && fields > headerFields
                ? Readers::tr("%1 fields where the header has %2 (a decimal "
                              "comma in a file separated by commas? separate "
                              "the columns with ';')")
                : Readers::tr("%1 fields where the header has %2"))
        .arg(QString::number(fields), QString::number(headerFields));
}

std::optional<double> FileDecimals::read(QStringView text, qint64 line, QString* mixed)
{
    // Within one file, the first line to write a decimal comma and the first to write a decimal
    // point are remembered. A later value with the other separator is refused, and *mixed says
    // which line used the one seen first. Values with neither separator, or that fail to parse,
    // leave both lines as they were.
    mixed->clear();
    const std::optional<double> value = ParseFileDecimal(text, m_allowComma);
    if (!value)
        return std::nullopt;
    if (text.contains(u',')) {
        // Only the first line with a comma is kept, so each message names the earliest line.
        m_commaLine = m_commaLine ? m_commaLine : line;
        if (m_pointLine) {
            *mixed = Readers::tr("%1 has a decimal comma but line %2 writes a decimal "
                                 "point; keep to one separator in a file")
                         .arg(Quoted(text), QString::number(m_pointLine));
            return std::nullopt;
        }
    } else if (text.contains(u'.')) {
        m_pointLine = m_pointLine ? m_pointLine : line;
        if (m_commaLine) {
            *mixed = Readers::tr("%1 has a decimal point but line %2 writes a decimal "
                                 "comma; keep to one separator in a file")
                         .arg(Quoted(text), QString::number(m_commaLine));
            return std::nullopt;
        }
    }
    return value;
}

QString Shown(QStringView text)
{
    constexpr qsizetype kLongest = 40;
    // Long text is cut to 40 characters and marked with an ellipsis, so a message never quotes a
    // whole line of nonsense.
    return text.size() > kLongest ? WithoutControlCharacters(text.left(kLongest)) + u'\u2026'
                                  : WithoutControlCharacters(text);
}

QString Quoted(QStringView text)
{
    return u'"' + Shown(text) + u'"';
}

QString CleanName(const QString& name, const QString& named, const QString& fileName, qint64 line,
                  std::vector<ReadWarning>* warnings)
{
    // named is a pattern whose %1 takes the quoted, cleaned name. The warning names the first
    // control character as four or more upper-case hex digits: a tab shows as U+0009.
    char16_t first = 0;
    QString clean = WithoutControlCharacters(name, &first);
    if (first != 0)
        warnings->push_back(ReadWarning{
            fileName, line,
            Readers::tr("%1 held control characters (the first U+%2); each is replaced with "
                        "\"%3\" (U+FFFD)")
                .arg(named.arg(Quoted(clean)),
                     QStringLiteral("%1").arg(uint(first), 4, 16, QLatin1Char('0')).toUpper(),
                     QString(QChar(QChar::ReplacementCharacter)))});
    return clean;
}

ReadResult Refuse(const QString& fileName, qint64 line, const QString& message)
{
    // The error is also recorded as the first entry of errors, so callers that read either one see
    // it.
    ReadResult result;
    result.error = ReadError{fileName, line, WithoutControlCharacters(message), QString()};
    result.errors.push_back(*result.error);
    return result;
}

namespace {

// A contractor's reported result is AGS4's ISPT_REP, "SPT reported result",
// free text (AGS4 data dictionary, group ISPT). It follows the drives of the
// test (BS EN ISO 22476-3:2005): a seating drive of 150 mm, then a test drive
// of 300 mm whose blows are N, each counted in increments of 75 mm (AGS4's
// ISPT_INC1 and ISPT_INC2 for the seating drive, ISPT_INC3 to ISPT_INC6 for
// the test drive); a drive stopped at its blow limit reports its blows and
// the penetration reached ("7, 11, 25/20 mm", partial penetration: Look,
// Handbook of Geotechnical Investigation and Design Tables, Table 4.6).
constexpr double kSeatingLength = 150.0;
constexpr double kTestLength = 300.0;
constexpr double kIncrementLength = 75.0;

// One drive as a contractor writes it: its blows and penetration.
struct Drive {
    double blows = 0;
    double penetration = 0;  // mm
    bool blank = true;       // no increment written: no blows at all
    bool endedShort = false; // its last increment gives its own penetration
};

// "B" (an increment of 75 mm) or "B [blows] for P mm".
bool ReadIncrement(QStringView text, double* blows, std::optional<double>* penetration)
{
    // Blows are 1 to 4 digits. "blow" or "blows" is optional before "for P mm", and P has up to 4
    // digits and 3 decimals. "8" gives 8 blows and no penetration; "50 for 30mm" gives 50 and 30.
    static const QRegularExpression form(
        QStringLiteral(
            "^(\\d{1,4})(?:\\s*(?:blows?)?\\s*for\\s*(\\d{1,4}(?:\\.\\d{1,3})?)\\s*mm)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    *blows = ParseFileDecimal(match.capturedView(1), false).value_or(-1);
    penetration->reset();
    if (match.capturedStart(2) >= 0)
        *penetration = ParseFileDecimal(match.capturedView(2), false);
    return *blows >= 0 && (match.capturedStart(2) < 0 || penetration->has_value());
}

// A drive of at most `increments` increments of 75 mm, `length` mm in all:
// whole increments, the last of which may have ended short ("50 for 30mm",
// at most 75 mm unless it is the only one), then blanks; or blanks only.
std::optional<Drive> ReadDrive(QStringView text, int increments, double length)
{
    // An increment may come after neither a blank nor one that ended short, and a drive may have
    // no more items than its increments. A whole drive writes all its increments; one that ended
    // short may stop early. Seating "8,8" gives 16 blows for 150 mm; a test drive of "50 for
    // 290mm" alone gives 50 blows for 290 mm.
    const QList<QStringView> items = text.split(u',');
    if (items.size() > increments)
        return std::nullopt;
    Drive drive;
    qsizetype written = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].trimmed().isEmpty())
            continue;
        double blows = 0;
        std::optional<double> penetration;
        // written != i means a blank came before this item.
        if (drive.endedShort || written != i || !ReadIncrement(items[i], &blows, &penetration))
            return std::nullopt; // after an end, after a blank, or not an increment
        ++written;
        drive.blank = false;
        drive.blows += blows;
        drive.penetration += penetration.value_or(kIncrementLength);
        drive.endedShort = penetration.has_value();
        // A short increment must penetrate more than 0 mm, and more than 75 mm only when it is the
        // drive's first increment.
        if (penetration &&
            (!(*penetration > 0) || (written > 1 && *penetration > kIncrementLength)))
            return std::nullopt;
    }
    // A blank drive is returned as it is, with blank set and no blows; callers decide what a blank
    // drive means.
    if (drive.blank)
        return drive;
    if ((!drive.endedShort && written != increments) || drive.penetration > length)
        return std::nullopt;
    return drive;
}

QString TestDriveText(double blows, double penetration)
{
    return Readers::tr("%1 blows for %2 mm")
        .arg(QString::number(blows), QString::number(penetration, 'g', 6));
}

// N from the test drive's blows and penetration; reported, the N the text
// wrote before them.
std::optional<BlowCount> FromTestDrive(QStringView text, const Drive& test,
                                       std::optional<double> reported, QString* why)
{
    // Only a penetration above 0 and at most 300 mm gives an N. No blows means the sampler sank: N
    // = 0.
    if (!(test.penetration > 0) || test.penetration > kTestLength) {
        *why = Readers::tr("%1: %2 is more than the 300 mm of a test drive")
                   .arg(Quoted(text), TestDriveText(test.blows, test.penetration));
        return std::nullopt;
    }
    BlowCount count{0, SamplerSank, QString()};
    // N scales the blows to 300 mm: 50 blows for 290 mm gives 50 × 300 / 290 = 51.7, flagged
    // NExtrapolated; exactly 300 mm keeps the blows as they are, with no flag.
    if (test.blows > 0)
        count =
            BlowCount{test.blows * kTestLength / test.penetration,
                      test.penetration == kTestLength ? 0u : unsigned(NExtrapolated), QString()};
    // A reported N more than 0.5 away from the computed one only adds a warning: "N=50 (8,8/50 for
    // 290mm)" gives N = 51.7, with that warning.
    if (reported && std::abs(*reported - count.n) > 0.5)
        count.warning =
            Readers::tr("%1 reports N = %2, but its test drive, %3, gives N = %4, which is used")
                .arg(Quoted(text), QString::number(*reported),
                     TestDriveText(test.blows, test.penetration), QString::number(count.n, 'f', 1));
    return count;
}

// The drives in brackets: "seating/test", or a lone "B for P mm" test drive.
std::optional<BlowCount> FromDrives(QStringView text, QStringView drives,
                                    std::optional<double> reported)
{
    QString why;
    // One part must be a single short test drive: "50 for 225mm" gives 50 × 300 / 225 = 66.7. Two
    // parts are a seating drive of up to two increments over 150 mm, then a test drive of up to
    // four over 300 mm. A seating drive with no blows refuses both.
    const QList<QStringView> parts = drives.split(u'/');
    if (parts.size() == 1) {
        const std::optional<Drive> test = ReadDrive(parts[0], 1, kTestLength);
        if (!test || !test->endedShort)
            return std::nullopt;
        return FromTestDrive(text, *test, reported, &why);
    }
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<Drive> seating = ReadDrive(parts[0], 2, kSeatingLength);
    const std::optional<Drive> test = ReadDrive(parts[1], 4, kTestLength);
    if (!seating || !test || seating->blank)
        return std::nullopt;
    // Refusal is read only when the seating drive ended short and the test drive is blank: "0 (75
    // for 76mm/,,,)" gives NoTest and SeatingRefusal, with no N and a warning.
    if (test->blank) {
        if (!seating->endedShort)
            return std::nullopt; // a full seating drive, then nothing: not a refusal
        return BlowCount{
            0, NoTest | SeatingRefusal,
            Readers::tr("%1: the test met refusal in its seating drive (%2) and has no "
                        "test-drive blows; its metre is read as without a test")
                .arg(Quoted(text), TestDriveText(seating->blows, seating->penetration))};
    }
    return FromTestDrive(text, *test, reported, &why);
}

} // namespace

std::optional<BlowCount> ReadReportedSpt(QStringView text, QString* why)
{
    // A lone "B for P mm" is a test drive. A bare "B" matches ReadIncrement but has no
    // penetration, so it falls through to the pattern below.
    why->clear();
    const QStringView t = text.trimmed();
    double blows = 0;
    std::optional<double> penetration;
    if (ReadIncrement(t, &blows, &penetration) && penetration) {
        Drive test;
        test.blows = blows;
        test.penetration = *penetration;
        return FromTestDrive(text, test, std::nullopt, why); // "50 blows for 225mm"
    }
    // The pattern takes an optional "N=", an optional number and optional text in brackets. The
    // text needs a name or brackets, and a name needs a number, so a plain "12" returns nullopt
    // with why empty and the caller reads it.
    static const QRegularExpression form(
        QStringLiteral("^(N\\s*=?\\s*)?(\\d{1,4}(?:\\.\\d{1,3})?)?\\s*(?:\\((.*)\\))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(t);
    const bool named = match.capturedLength(1) > 0;
    const bool bracketed = match.capturedStart(3) >= 0;
    if (!match.hasMatch() || (!named && !bracketed) || (named && match.capturedLength(2) == 0))
        return std::nullopt; // another form; a plain number is the caller's
    std::optional<double> reported;
    if (match.capturedLength(2) > 0)
        reported = ParseFileDecimal(match.capturedView(2), false);
    // The digits in the pattern make the number readable, so "N=12" gives 12 with no flags.
    if (!bracketed)
        return BlowCount{*reported, 0, QString()}; // "N=12"
    // The reported N is passed on only to compare it with the N worked out from the drives.
    if (std::optional<BlowCount> count = FromDrives(text, match.capturedView(3), reported))
        return count;
    *why = Readers::tr("%1: the blows in brackets are neither a seating and a test drive "
                       "(\"8,8/50 for 290mm\", \"25 for 75mm/50 for 30mm\") nor a test drive "
                       "(\"50 for 225mm\")")
               .arg(Quoted(text));
    return std::nullopt;
}

std::optional<BlowCount> ReadBlowCountText(QStringView text, QString* why)
{
    why->clear();
    // A contractor's form wins. Its answer is final when it read, or when it set why for a form
    // with no meaning; otherwise the short forms below are tried.
    if (std::optional<BlowCount> reported = ReadReportedSpt(text, why); reported || !why->isEmpty())
        return reported;
    const QStringView t = text.trimmed();
    if (t.compare(u"P", Qt::CaseInsensitive) == 0)
        return BlowCount{0, SamplerSank, {}};
    const qsizetype slash = t.indexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    const QStringView blowsText = t.first(slash).trimmed();
    QStringView rest = t.sliced(slash + 1).trimmed();
    // "mm" makes the test drive 300; "cm" or no unit makes it 30. Either unit is cut before the
    // penetration is parsed, and both numbers may use a decimal comma.
    bool mm = false;
    if (rest.endsWith(u"mm", Qt::CaseInsensitive)) {
        mm = true;
        rest.chop(2);
    } else if (rest.endsWith(u"cm", Qt::CaseInsensitive)) {
        rest.chop(2);
    }
    rest = rest.trimmed();
    const std::optional<double> penetration = ParseFileDecimal(rest, true);
    const bool sank = blowsText.compare(u"P", Qt::CaseInsensitive) == 0;
    const std::optional<double> blows =
        sank ? std::optional<double>(0) : ParseFileDecimal(blowsText, true);
    if (!penetration || !blows) {
        *why = Readers::tr("%1 is neither an N nor blows/penetration (\"3/30\", \"30/15\", "
                           "\"50/125mm\", \"P/45\")")
                   .arg(Quoted(text));
        return std::nullopt;
    }
    if (*blows < 0 || std::floor(*blows) != *blows) {
        *why = Readers::tr("%1: the blows must be a whole number, 0 or more").arg(Quoted(text));
        return std::nullopt;
    }
    if (!(*penetration > 0)) {
        *why = Readers::tr("%1: the penetration must be above 0").arg(Quoted(text));
        return std::nullopt;
    }
    // The sampler sank, so no scaling applies: "0/45" and "P/45" give N = 0 before the penetration
    // is checked against the drive.
    if (sank || *blows == 0)
        return BlowCount{0, SamplerSank, {}};
    const double drive = mm ? 300.0 : 30.0; // the test drive: the last 30 cm
    if (*penetration > drive) {
        *why = Readers::tr("%1: %2 blows for more than the 30 cm of a test drive; write "
                           "the N (blows for the last 30 cm)")
                   .arg(Quoted(text), Shown(blowsText));
        return std::nullopt;
    }
    // "30/15" gives 30 × 30 / 15 = 60, flagged NExtrapolated; "50/125mm" gives 120; "3/30" gives 3
    // with no flag.
    const double n = *blows * drive / *penetration;
    return BlowCount{n, *penetration == drive ? 0u : unsigned(NExtrapolated), {}};
}

std::vector<Layer> LayersFromTests(std::vector<TestAt> tests)
{
    // Builds one layer per metre, from 1 to the deepest test's metre, stored at index metre − 1.
    // The tests are taken by value and sorted by depth; the stable sort keeps the input order of
    // tests at the same depth.
    std::vector<Layer> layers;
    if (tests.empty())
        return layers;
    std::stable_sort(tests.begin(), tests.end(),
                     [](const TestAt& a, const TestAt& b) { return a.depth < b.depth; });
    int deepest = 0;
    for (const TestAt& test : tests)
        deepest = std::max(deepest, test.metre);
    // A test without an N (a refusal in the seating drive) leaves its metre
    // as without a test, marked with its flags.
    std::vector<TestAt> without;
    // Tests with NoTest are set aside, so they neither take a metre nor feed interpolation; their
    // flags are applied at the end.
    for (const TestAt& test : tests)
        if (test.flags & NoTest)
            without.push_back(test);
    std::erase_if(tests, [](const TestAt& test) { return (test.flags & NoTest) != 0; });
    layers.resize(std::size_t(deepest));
    std::vector<bool> tested(std::size_t(deepest) + 1, false);
    std::vector<std::size_t> used(std::size_t(deepest) + 1); // the test each metre takes
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const TestAt& test = tests[i];
        Layer& layer = layers[std::size_t(test.metre - 1)];
        // The first test of a metre takes it. A later one with a lower N replaces it and adds
        // LowerOfTwoTests; a higher or equal one only adds that flag.
        if (!tested[std::size_t(test.metre)]) {
            tested[std::size_t(test.metre)] = true;
            layer.n = test.n;
            layer.flags = test.flags;
            layer.line = test.line;
            used[std::size_t(test.metre)] = i;
        } else if (test.n < layer.n) {
            layer.n = test.n;
            layer.flags = test.flags | LowerOfTwoTests;
            layer.line = test.line;
            used[std::size_t(test.metre)] = i;
        } else {
            layer.flags |= LowerOfTwoTests;
        }
    }
    // A test a metre left for a lower one gives no N to its neighbours
    // either: the safe side holds for them too.
    std::vector<TestAt> kept;
    kept.reserve(tests.size());
    // Only the test each metre used is kept for interpolation.
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (used[std::size_t(tests[i].metre)] == i)
            kept.push_back(tests[i]);
    }
    tests = std::move(kept);
    // Untested metres: the nearest tests above and below, by depth.
    std::size_t below = 0; // the first test deeper than the metre's depth
    // A metre without a test gets N = 0 and NoTest. The index `below` only moves forward because
    // metres and tests both ascend, so the whole pass is linear.
    for (int metre = 1; metre <= deepest; ++metre) {
        if (tested[std::size_t(metre)])
            continue;
        const double depth = metre;
        while (below < tests.size() && tests[below].depth <= depth)
            ++below;
        Layer& layer = layers[std::size_t(metre - 1)];
        layer.n = 0;
        layer.flags = NoTest;
        // Interpolation needs a test at or above the metre's depth and one below it.
        if (below == 0 || below == tests.size())
            continue;
        const TestAt& a = tests[below - 1];
        const TestAt& b = tests[below];
        // Each of the two tests must lie within kInterpolationReach of the metre; if not, it stays
        // without a test.
        if (depth - a.depth > kInterpolationReach || b.depth - depth > kInterpolationReach)
            continue;
        // Straight-line interpolation by depth: N = 10 at 2.0 m and N = 20 at 4.0 m give 15 at 3
        // m, flagged NInterpolated.
        const double t = b.depth > a.depth ? (depth - a.depth) / (b.depth - a.depth) : 0.0;
        layer.n = a.n + (b.n - a.n) * t;
        // Between an estimate and a test it is an estimate too.
        layer.flags = NInterpolated | ((a.flags | b.flags) & NExtrapolated);
        layer.line = 0;
    }
    // A metre that a test without an N points to, and that no test with an N took, keeps that
    // test's other flags, such as SeatingRefusal, and its line. NoTest itself is already set
    // there.
    for (const TestAt& test : without) {
        if (tested[std::size_t(test.metre)])
            continue;
        Layer& layer = layers[std::size_t(test.metre - 1)];
        layer.flags |= test.flags & ~unsigned(NoTest);
        layer.line = test.line;
    }
    return layers;
}

} // namespace detail
} // namespace tarvik::depth

namespace tarvik::depth {

ReadResult ReadCsv(QByteArrayView data, const QString& fileName)
{
    // Reads with a default-constructed SoilMap, for callers that hold no user mapping.
    return ReadCsv(data, fileName, SoilMap());
}

ReadResult ReadAgs(QByteArrayView data, const QString& fileName)
{
    // The same for AGS4 files: a default-constructed SoilMap.
    return ReadAgs(data, fileName, SoilMap());
}

} // namespace tarvik::depth
