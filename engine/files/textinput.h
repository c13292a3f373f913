// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the file readers (readers.cpp); not part of the engine's
// interface.

#include "engine/files/readers.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace tarvik::depth {

// The context of the readers' messages in the catalogue (borehole CSV, AGS4,
// soil map CSV).
struct Readers {
    Q_DECLARE_TR_FUNCTIONS(tarvik::depth::Readers)
};

} // namespace tarvik::depth

namespace tarvik::depth::detail {

// Walks a file's bytes line by line: LF, CR LF or a lone CR (as old Mac files
// write) ends a line, a UTF-8 byte order mark at the start is skipped, the
// last line needs no line end.
class LineReader {
  public:
    explicit LineReader(QByteArrayView data);

    // Reads every line as Windows-1252 (what a spreadsheet in Windows saves
    // as "CSV") instead of UTF-8: for a file that IsUtf8 says is not UTF-8.
    void readAsWindows1252() { windows1252_ = true; }

    enum class Next { Line, End, Refused };
    // The next line as text, without its line end. Refused, with *problem set,
    // when the line is longer than kMaxLineBytes, holds a NUL byte or is not
    // UTF-8; lineNumber() is then that line's. Only the bytes of the line are
    // looked at, never more than kMaxLineBytes + 1 of them.
    Next next(QString* text, QString* problem);
    // The same, but the line's bytes as the file holds them, not decoded: for
    // a reader that decodes only the fields it uses (AGS4). The limits of
    // next() apply but for the UTF-8 check.
    Next nextBytes(QByteArrayView* bytes, QString* problem);
    // The number of the line last returned, counted from 1.
    qint64 lineNumber() const { return lineNumber_; }

  private:
    QByteArrayView data_;
    qsizetype pos_ = 0;
    qint64 lineNumber_ = 0;
    bool windows1252_ = false;
};

// Whether data is UTF-8 text throughout (no overlong forms, no surrogates,
// nothing past U+10FFFF).
bool IsUtf8(QByteArrayView data);
// Windows-1252 text as a string (the five bytes it leaves undefined become
// U+FFFD).
QString FromWindows1252(QByteArrayView data);

// The line, counted from 1 as LineReader counts them, that holds the byte at
// offset.
qint64 LineAt(QByteArrayView data, qsizetype offset);

// Why a line is refused that has more than kMaxFields fields.
QString TooManyFields();
// Why a file is refused that holds a NUL byte.
QString NulByte();

// A decimal number as files write it: optional blanks around, an optional sign,
// ASCII digits with at most one decimal separator (the point, or also the comma
// when allowComma), at least one digit. No exponents, no digit grouping. Read
// through QLocale::c(), never strtod. nullopt for anything else or a value
// beyond the double range.
std::optional<double> ParseFileDecimal(QStringView text, bool allowComma);

// The decimal separator a file keeps to. A file that writes both a decimal
// comma and a decimal point ("1,5" and "1.250") is not read: which of the two
// it means by the point (a decimal, or thousands) cannot be known.
class FileDecimals {
  public:
    // allowComma: the file may write decimal commas (';' or tab separated, or
    // a spreadsheet's text cells).
    explicit FileDecimals(bool allowComma) : m_allowComma(allowComma) {}
    // The number text writes on line (ParseFileDecimal); nullopt when it is
    // none, and nullopt with *mixed set to why when it writes the other
    // separator than an earlier line did (*mixed is emptied otherwise).
    std::optional<double> read(QStringView text, qint64 line, QString* mixed);

  private:
    bool m_allowComma;
    qint64 m_pointLine = 0; // the first line that writes a decimal point
    qint64 m_commaLine = 0; // the first line that writes a decimal comma
};

// The separator of a CSV file, by its header line: a tab (a paste from a
// spreadsheet), else ';' (decimal commas), else ','.
QChar CsvSeparator(QStringView header);
// Splits one line of a CSV file into fields. A field may be enclosed in
// double quotes (a quote inside written twice); blanks around a field are
// dropped. Returns false with *problem set when a quote is not closed, text
// follows a closing quote or the line has more than kMaxFields fields.
bool SplitFields(QStringView line, QChar separator, QStringList* fields, QString* problem);
// Why a line of a CSV file is refused that has not as many fields as the
// header.
QString FieldCountProblem(qsizetype fields, qsizetype headerFields, QChar separator);
// The text as a message shows it: control characters replaced, shortened when
// long.
QString Shown(QStringView text);
// The same in double quotes.
QString Quoted(QStringView text);

// A name as the reader keeps it: its control characters replaced (see
// WithoutControlCharacters). When it had any, a warning is added to
// *warnings that names it by named, a translated text whose %1 is the
// quoted name ("borehole %1").
QString CleanName(const QString& name, const QString& named, const QString& fileName, qint64 line,
                  std::vector<ReadWarning>* warnings);

ReadResult Refuse(const QString& fileName, qint64 line, const QString& message);

// An SPT result written as text rather than as N:
//  - "P", "P/45": the sampler sank under the weight of the rods and hammer
//    (N = 0, SamplerSank); so does "0/45", zero blows for any penetration;
//  - "b/c" or "b/c cm": b blows for c cm of the test drive (Brazilian logs);
//    N = b x 30 / c, NExtrapolated unless c is 30 ("3/30" is N = 3);
//  - "b/p mm", "b/pmm": b blows for p mm of the test drive (AGS4 ISPT_REP and
//    ISPT_NVAL, "50/125mm"); N = b x 300 / p, NExtrapolated unless p is 300.
//  - a contractor's reported result (AGS4 ISPT_REP), read by
//    ReadReportedSpt below: "N=50 (8,8/50 for 290mm)", "50 blows for 225mm",
//    "0 (75 for 76mm/,,,)".
// A penetration above the 30 cm of a test drive (other than with 0 blows) or
// not above 0 is refused. nullopt with *why set for a text that has the form
// but not a meaning; nullopt with *why empty for a text of another form (a
// plain number is read by the caller).
struct BlowCount {
    double n = 0;       // 0 with NoTest: no N
    unsigned flags = 0; // LayerFlag bits
    QString warning;    // what the reader should be told (a reported N that differs)
};
std::optional<BlowCount> ReadBlowCountText(QStringView text, QString* why);

// An SPT result as site-investigation contractors report it (AGS4 ISPT_REP,
// "SPT reported result"), case and spaces free:
//  - "[N=]N (S/T)": S the seating drive, T the test drive, each increments
//    of 75 mm separated by commas, the last of which may be "B [blows] for
//    P mm" (a drive ended at its blow limit); "8,8/50 for 290mm" is a full
//    seating drive of 8 and 8 blows, then 50 blows for 290 mm of test drive;
//    "25 for 75mm/50 for 30mm" a seating drive ended at 25 blows for 75 mm,
//    then 50 blows for 30 mm of test drive; "75 for 76mm/,,," a seating drive
//    ended at 75 blows for 76 mm and no test-drive blows at all;
//  - "B [blows] for P mm" alone: the test drive;
//  - "N=N" alone: that N.
// The test drive's blows over its penetration give N = B x 300 / P
// (NExtrapolated unless P is 300 mm); the N written before them is taken
// only when no blow count is written, and a warning is set when the two
// differ by more than 0.5. No test-drive blows is a refusal in the seating
// drive: NoTest | SeatingRefusal, with a warning; never the N of 0 written
// before it. nullopt with *why empty for another form; with *why set for a
// text of this form that does not read.
std::optional<BlowCount> ReadReportedSpt(QStringView text, QString* why);

// One SPT test: the metre it belongs to (layer i, 1..kMaxLayers), where in the
// log it lies (m, for interpolation), its N with its flags, its line.
struct TestAt {
    int metre = 0;
    double depth = 0;
    double n = 0;
    unsigned flags = 0;
    qint64 line = 0;
};

// How far from a metre's test depth a test may lie and still give it an
// interpolated N, m.
inline constexpr double kInterpolationReach = 2.0;

// The layers 1..deepest tested metre, with N and its flags and line set (the
// soils are left to the caller). A metre with one test takes its N; with two
// or more, the lowest (LowerOfTwoTests: the safe side); without one, the
// straight line between the nearest tests above and below at depth = metre
// when each lies within kInterpolationReach (NInterpolated, and
// NExtrapolated too when one of the two was an incomplete test), else no N
// (NoTest: an inert layer). The metres above the first test have no test
// above them, so they are NoTest. A test flagged NoTest (a refusal in the
// seating drive) gives no N: its metre is as without a test and carries its
// flags too, unless another test gives it an N. tests may be in any order and
// is consumed.
std::vector<Layer> LayersFromTests(std::vector<TestAt> tests);

} // namespace tarvik::depth::detail
