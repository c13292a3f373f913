// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/resultscsv.h"

#include "engine/governing.h"
#include "engine/files/readers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <span>

namespace tarvik::depth {

// Looks the key up in the method's MethodInfo entry, so the CSV, the workbook and the command line
// all write the same key for a method.
const char* MethodKey(Method method)
{
    return MethodInfo(method).key;
}

namespace {

// ShortestNumber's text written at out, which has room for 40 characters;
// returns its end, or nullptr for a number it leaves to Qt.
char* writeShortest(char* out, double value)
{
    // Infinities and NaN all come out as "nan".
    if (!std::isfinite(value)) {
        std::memcpy(out, "nan", 3); // never produced by the engine; visible if it were
        return out + 3;
    }
    // This also catches -0, which compares equal to 0, so it is written "0" and never "-0".
    if (value == 0) {
        *out = '0';
        return out + 1;
    }
    // std::to_chars gives the same shortest digits as Qt, many times faster
    // (a batch writes millions of numbers); the layout is Qt's 'g' for the
    // plain decimals that results are, and Qt itself does the rest.
    char sci[40];
    // The scientific form gives the shortest digits and an exponent. For 229.8808 it is
    // "2.298808e+02": the loop below collects the digits "2298808" (count 7), the exponent is 2,
    // so point is 3.
    const std::to_chars_result r =
        std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char* p = sci;
    const char* end = r.ptr;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[24];
    int count = 0;
    // Only the mantissa's digits are kept, without its point; digits[24] is enough for any
    // double's shortest mantissa.
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.' && count < int(sizeof digits))
            digits[count++] = *p;
    }
    int exponent = 0;
    bool exponentNegative = false;
    if (p < end) {
        ++p; // 'e'
        exponentNegative = *p == '-';
        for (++p; p < end; ++p)
            exponent = exponent * 10 + (*p - '0');
    }
    const int point = (exponentNegative ? -exponent : exponent) + 1; // digits before the point
    // The layout is only done here when no zeros must be added after the digits and at most three
    // zeros follow the point. 0.001 ("1e-03") gives point -2 and is written "0.001". 1e21 gives
    // point 22 with count 1, and 100 gives point 3 with count 1; both return nullptr and go to Qt.
    if (r.ec != std::errc() || point < -3 || point > count)
        return nullptr;
    char* text = out;
    if (negative)
        *text++ = '-';
    // A number below 1 becomes "0.", then -point zeros, then the digits: point -2 with digits "1"
    // gives "0.001".
    if (point <= 0) {
        *text++ = '0';
        *text++ = '.';
        text = std::fill_n(text, -point, '0');
        text = std::copy_n(digits, count, text);
    } else {
        // The integer part comes from the first point digits, and the fraction only if digits
        // remain: "2298808" with point 3 becomes "229.8808", and "2" with point 1 becomes "2".
        text = std::copy_n(digits, point, text);
        if (point < count) {
            *text++ = '.';
            text = std::copy_n(digits + point, count - point, text);
        }
    }
    return text;
}

void appendShortest(QByteArray& out, double value)
{
    char text[48];
    // When writeShortest returns nullptr, Qt writes the number in its shortest 'g' form, so the
    // output is the same either way.
    if (const char* end = writeShortest(text, value))
        out.append(text, end - text);
    else
        out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QByteArray ShortestNumber(double value)
{
    QByteArray text;
    appendShortest(text, value);
    return text;
}

QByteArray CsvField(const QString& text)
{
    // Control characters, line ends included, are replaced first. A field therefore never spans
    // lines, and only commas and quotes need quoting.
    QByteArray bytes = WithoutControlCharacters(text).toUtf8();
    // A field that starts with =, +, - or @ is always quoted, even without a comma: "-A" becomes
    // "'-A" in quotes, so a spreadsheet reads it as text.
    const bool formula = !bytes.isEmpty() && QByteArrayView("=+-@").contains(bytes.front());
    if (!formula && !bytes.contains(',') && !bytes.contains('"'))
        return bytes;
    bytes.replace("\"", "\"\"");
    return (formula ? QByteArray("\"'") : QByteArray("\"")) + bytes + '"';
}

QList<QByteArray> CsvHeaderKeys(const char* header)
{
    // Trimming drops the header's trailing '\n', so the last key has no line end.
    return QByteArray(header).trimmed().split(',');
}

namespace {

ResultsCell Key(const char* key)
{
    return {ResultsCell::Kind::Key, key, 0};
}

ResultsCell Number(double value)
{
    return {ResultsCell::Kind::Number, nullptr, value};
}

ResultsCell Whole(int value)
{
    return {ResultsCell::Kind::Whole, nullptr, double(value)};
}

ResultsCell Number(const std::optional<double>& value)
{
    // An absent value gives an Empty cell. That is an empty CSV field, for a criterion that does
    // not apply.
    return value ? Number(*value) : ResultsCell{};
}

void appendCells(QByteArray& out, const QByteArray& borehole, std::span<const ResultsCell> cells)
{
    // Commas go only between cells, so an Empty cell leaves two commas next to each other and the
    // row has exactly as many fields as the header.
    bool first = true;
    for (const ResultsCell& cell : cells) {
        if (!first)
            out += ',';
        first = false;
        switch (cell.kind) {
        case ResultsCell::Kind::Empty:
            break;
        case ResultsCell::Kind::Borehole:
            // The name is written as it was passed in, so the caller must already have escaped it
            // with CsvField.
            out += borehole;
            break;
        case ResultsCell::Kind::Key:
            out += cell.key;
            break;
        case ResultsCell::Kind::Number:
            appendShortest(out, cell.number);
            break;
        case ResultsCell::Kind::Whole: {
            char text[24];
            // Whole numbers are written as integers, with the fraction cut off by the qint64 cast,
            // so a depth of 12 is written "12", never "12.0".
            out.append(text,
                       std::to_chars(text, text + sizeof text, qint64(cell.number)).ptr - text);
            break;
        }
        }
    }
    out += '\n';
}

} // namespace

// Ties the column constants to the header: 13 columns, the structural load at index 10, the
// governing load at 11 and its criterion key at 12.
static_assert(ResultsCriterionColumn(GoverningCriterion::Structural) == 10 &&
              kResultsGoverningColumn + 2 == kResultsColumns);

ResultsCells ResultsRowCells(PileType pile, const ResultRow& row)
{
    // Governing is computed once, and both the governing load and its criterion key come from it.
    const GoverningLoad governing = Governing(row);
    return {{
        {ResultsCell::Kind::Borehole},
        Key(MethodKey(row.method)),
        Key(PileTypeKey(pile)),
        Whole(row.tipDepth),
        Number(row.Rl),
        Number(row.Rp),
        Number(row.R),
        Number(row.Pa),
        Number(row.PaPartial),
        Number(row.PaBoredLimit),
        Number(row.PaStructural),
        Number(governing.allowable),
        Key(GoverningCriterionKey(governing.criterion)),
    }};
}

SiteCells SiteRowCells(const SiteRow& row)
{
    return {{
        Key(MethodKey(row.method)),
        Whole(row.tipDepth),
        Whole(row.n),
        Number(row.Rmean),
        Number(row.Rmin),
        Number(row.xi.xi1),
        Number(row.xi.xi2),
        Number(row.Rk),
        Number(row.criteria.Pa),
        Number(row.Rd),
        Key(GoverningCriterionKey(row.governing.criterion)),
        Number(row.governing.allowable),
    }};
}

void AppendResultsCsv(QByteArray& out, const QString& borehole, PileType pile,
                      const std::vector<ResultRow>& rows)
{
    // The name is escaped once per borehole, not once per row.
    const QByteArray name = CsvField(borehole);
    for (const ResultRow& row : rows)
        appendCells(out, name, ResultsRowCells(pile, row));
}

void AppendSiteCsv(QByteArray& out, const SiteResult& site)
{
    // Site cells have no Borehole kind, so an empty name is passed in.
    for (const SiteRow& row : site.rows)
        appendCells(out, {}, SiteRowCells(row));
}

} // namespace tarvik::depth
