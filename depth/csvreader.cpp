// SPDX-License-Identifier: GPL-3.0-or-later
#include "depth/readers.h"

#include "depth/soildescription.h"
#include "depth/soilmapping.h"
#include "depth/soils.h"
#include "depth/textinput.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>

namespace tarvik::depth {
namespace {

using detail::Quoted;

enum Column { BoreholeColumn, DepthColumn, NColumn, SoilColumn, ColumnCount };

const std::array<const char16_t*, ColumnCount> kEnglishNames = {u"borehole", u"depth", u"n",
                                                                u"soil"};
const std::array<const char16_t*, ColumnCount> kPortugueseNames = {u"furo", u"profundidade",
                                                                   u"nspt", u"solo"};

// The names a column goes by in logs as offices keep them, English and
// Portuguese, compared by HeaderKey (no case, accents, unit or final stop).
struct HeaderName {
    Column column;
    const char16_t* name;
};
constexpr auto kHeaderNames = std::to_array<HeaderName>({
    {BoreholeColumn, u"borehole"},
    {BoreholeColumn, u"hole"},
    {BoreholeColumn, u"furo"},
    {BoreholeColumn, u"sondagem"},
    {DepthColumn, u"depth"},
    {DepthColumn, u"profundidade"},
    {DepthColumn, u"prof"},
    {NColumn, u"n"},
    {NColumn, u"nspt"},
    {NColumn, u"n spt"},
    {NColumn, u"spt"},
    {NColumn, u"golpes"},
    {SoilColumn, u"soil"},
    {SoilColumn, u"description"},
    {SoilColumn, u"solo"},
    {SoilColumn, u"classificacao"},
    {SoilColumn, u"descricao"},
});

// A header field as HeaderName compares it: "Prof. (m)" -> "prof",
// "Classificação" -> "classificacao", "N  SPT" -> "n spt".
QString HeaderKey(const QString& field)
{
    QString key = field.normalized(QString::NormalizationForm_D).toCaseFolded();
    key.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    key = key.simplified();
    if (key.endsWith(u')')) { // a unit: "(m)"
        if (const qsizetype open = key.lastIndexOf(u'('); open >= 0)
            key = key.left(open).trimmed();
    }
    while (key.endsWith(u'.'))
        key.chop(1);
    return key.trimmed();
}

std::optional<Column> HeaderColumn(const QString& field)
{
    const QString key = HeaderKey(field);
    for (const HeaderName& row : kHeaderNames) {
        if (key == QStringView(row.name))
            return row.column;
    }
    return std::nullopt;
}

// Splits one line into fields. A field may be enclosed in double quotes (a
// quote inside written twice); blanks around a field are dropped. Returns false
// with *problem set when a quote is not closed, text follows a closing quote
// or the line has more than kMaxFields fields.
bool splitFields(QStringView line, QChar separator, QStringList* fields, QString* problem)
{
    fields->clear();
    qsizetype pos = 0;
    const qsizetype size = line.size();
    while (true) {
        while (pos < size && (line[pos] == u' ' || line[pos] == u'\t'))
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
            if (!closed) {
                *problem = QStringLiteral("a quoted field is not closed on its line");
                return false;
            }
            while (pos < size && (line[pos] == u' ' || line[pos] == u'\t'))
                ++pos;
            if (pos < size && line[pos] != separator) {
                *problem = QStringLiteral("text follows a closing quote");
                return false;
            }
        } else {
            const qsizetype end = line.indexOf(separator, pos);
            const qsizetype stop = end < 0 ? size : end;
            field = line.sliced(pos, stop - pos).trimmed().toString();
            pos = stop;
        }
        fields->append(field);
        if (pos >= size)
            return true;
        if (fields->size() == kMaxFields) {
            *problem = detail::TooManyFields();
            return false;
        }
        ++pos; // the separator
    }
}

struct Row {
    int depth;
    qint64 line;
    Layer layer;
};

struct PendingBorehole {
    QString name; // as the file writes it
    qint64 firstLine;
    std::vector<Row> rows;
    std::bitset<kMaxLayers + 1> depths; // depths seen so far
};

bool isBlankRow(const QStringList& fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [](const QString& field) { return field.isEmpty(); });
}

} // namespace

ReadResult ReadCsv(QByteArrayView data, const QString& fileName, const SoilMap& /*map*/)
{
    const auto refuse = [&fileName](qint64 line, const QString& message) {
        return detail::Refuse(fileName, line, message);
    };
    using Next = detail::LineReader::Next;

    detail::LineReader reader(data);
    // Not UTF-8: a spreadsheet in Windows saves "CSV" as Windows-1252.
    const bool windows1252 = !detail::IsUtf8(data);
    if (windows1252)
        reader.readAsWindows1252();
    QString text;
    QString problem;
    QStringList fields;

    // The header: the first line that is not blank.
    std::optional<QString> header;
    for (;;) {
        const Next next = reader.next(&text, &problem);
        if (next == Next::End)
            break;
        if (next == Next::Refused)
            return refuse(reader.lineNumber(), problem);
        if (!text.trimmed().isEmpty()) {
            header = text;
            break;
        }
    }
    if (!header)
        return refuse(0, QStringLiteral("the file is empty; its first line must name the "
                                        "columns borehole, depth, n and soil"));
    const qint64 headerLine = reader.lineNumber();
    // Tabs (a paste from a spreadsheet), else ';' (decimal commas), else ','.
    const QChar separator = header->contains(u'\t') ? u'\t' : header->contains(u';') ? u';' : u',';
    const bool commaDecimals = separator != u',';
    if (!splitFields(*header, separator, &fields, &problem))
        return refuse(headerLine, problem);
    // Empty fields at the end of the header (";;" a spreadsheet leaves) name
    // no column.
    while (!fields.isEmpty() && fields.last().trimmed().isEmpty())
        fields.removeLast();

    std::array<int, ColumnCount> columnOf;
    columnOf.fill(-1);
    int elevation = -1; // a column "cota"
    for (int i = 0; i < fields.size(); ++i) {
        const std::optional<Column> c = HeaderColumn(fields[i]);
        if (!c) {
            if (HeaderKey(fields[i]) == u"cota")
                elevation = i;
            continue;
        }
        if (columnOf[*c] >= 0)
            return refuse(
                headerLine,
                QStringLiteral("the header names the column %1 twice").arg(Quoted(fields[i])));
        columnOf[*c] = i;
    }
    if (columnOf[DepthColumn] < 0 && elevation >= 0)
        return refuse(headerLine,
                      QStringLiteral("the column %1 is an elevation, not a depth; give the depth "
                                     "below the ground as a column depth (or profundidade)")
                          .arg(Quoted(fields[elevation])));
    for (int c = 0; c < ColumnCount; ++c) {
        if (columnOf[c] < 0)
            return refuse(headerLine,
                          QStringLiteral("the header has no column %1 (or %2); the first line "
                                         "must name the columns borehole, depth, n and soil")
                              .arg(QString::fromUtf16(kEnglishNames[c]),
                                   QString::fromUtf16(kPortugueseNames[c])));
    }
    const qsizetype columnCount = fields.size();

    std::vector<PendingBorehole> boreholes;
    QHash<QString, std::size_t> indexOf; // by the name as the file writes it
    qint64 decimalPointLine = 0;         // first line that writes a decimal point
    qint64 decimalCommaLine = 0;         // first line that writes a decimal comma

    // Reads a number field; notes which decimal separator it uses so that one
    // file keeps to one.
    const auto number = [&](const QString& text, qint64 line,
                            QString* why) -> std::optional<double> {
        const auto value = detail::ParseDecimal(text, commaDecimals);
        if (!value)
            return std::nullopt;
        if (text.contains(u',')) {
            decimalCommaLine = decimalCommaLine ? decimalCommaLine : line;
            if (decimalPointLine) {
                *why = QStringLiteral("%1 has a decimal comma but line %2 writes a decimal "
                                      "point; keep to one separator in a file")
                           .arg(Quoted(text), QString::number(decimalPointLine));
                return std::nullopt;
            }
        } else if (text.contains(u'.')) {
            decimalPointLine = decimalPointLine ? decimalPointLine : line;
            if (decimalCommaLine) {
                *why = QStringLiteral("%1 has a decimal point but line %2 writes a decimal "
                                      "comma; keep to one separator in a file")
                           .arg(Quoted(text), QString::number(decimalCommaLine));
                return std::nullopt;
            }
        }
        return value;
    };

    for (;;) {
        const Next next = reader.next(&text, &problem);
        if (next == Next::End)
            break;
        const qint64 line = reader.lineNumber();
        if (next == Next::Refused)
            return refuse(line, problem);
        if (text.trimmed().isEmpty())
            continue;
        if (!splitFields(text, separator, &fields, &problem))
            return refuse(line, problem);
        if (isBlankRow(fields))
            continue;
        // Empty fields past the header's columns (";;" at the end) are no data.
        while (fields.size() > columnCount && fields.last().trimmed().isEmpty())
            fields.removeLast();
        if (fields.size() != columnCount)
            return refuse(line,
                          QStringLiteral("%1 fields where the header has %2%3")
                              .arg(QString::number(fields.size()), QString::number(columnCount),
                                   separator == u',' && fields.size() > columnCount
                                       ? QStringLiteral(" (a decimal comma in a file "
                                                        "separated by commas? separate "
                                                        "the columns with ';')")
                                       : QString()));

        const QString& name = fields[columnOf[BoreholeColumn]];
        const QString& depthText = fields[columnOf[DepthColumn]];
        const QString& nText = fields[columnOf[NColumn]];
        const QString& soilText = fields[columnOf[SoilColumn]];
        if (name.trimmed().isEmpty())
            return refuse(line, QStringLiteral("the borehole has no name"));

        QString why;
        auto depth = number(depthText, line, &why);
        if (!depth)
            return refuse(line, !why.isEmpty() ? why
                                : depthText.isEmpty()
                                    ? QStringLiteral("the depth is missing")
                                    : QStringLiteral("the depth %1 is not a number in metres")
                                          .arg(Quoted(depthText)));
        // A whole metre, or where the test of that metre ends: the sampler
        // is driven 45 cm from each metre, and logs often write 1,45 for the
        // test that starts at 1 m.
        const double metre = std::floor(*depth);
        if (*depth != metre && std::abs(*depth - metre - 0.45) > 1e-9)
            return refuse(line, QStringLiteral("the depth %1 is neither a whole metre nor the "
                                               "end of a test; layers are 1 m, at depths 1, 2, "
                                               "3 ... m (or 1.45, 2.45 ... m)")
                                    .arg(Quoted(depthText)));
        depth = metre;
        if (*depth < 1)
            return refuse(line, QStringLiteral("the depth %1 is above 1 m; layer 1 covers 0 to "
                                               "1 m and is written at depth 1")
                                    .arg(Quoted(depthText)));
        if (*depth > kMaxLayers)
            return refuse(line, QStringLiteral("the depth %1 is below %2 m, the deepest layer "
                                               "a borehole may have")
                                    .arg(Quoted(depthText), QString::number(kMaxLayers)));

        if (nText.contains(u'/'))
            return refuse(line, QStringLiteral("N %1 is a refusal (blows/penetration); write "
                                               "the N to use as a number")
                                    .arg(Quoted(nText)));
        const auto n = number(nText, line, &why);
        if (!n)
            return refuse(line, !why.isEmpty() ? why
                                : nText.isEmpty()
                                    ? QStringLiteral("N is missing")
                                    : QStringLiteral("N %1 is not a number").arg(Quoted(nText)));
        if (*n < 0)
            return refuse(line, QStringLiteral("N %1 is negative").arg(Quoted(nText)));

        const SoilReading soil = ReadSoilDescription(soilText);
        if (!soil.isSoil()) {
            if (soilText.isEmpty())
                return refuse(line, QStringLiteral("the soil is missing"));
            if (detail::ParseDecimal(soilText, false) == 0.0)
                return refuse(line, QStringLiteral("soil code 0 marks a layer not in use in the "
                                                   "six-layer window; here every layer needs "
                                                   "one of the %1 soils")
                                        .arg(SoilCountText()));
            return refuse(line, SoilReadingText(soil, Quoted(soilText)));
        }

        auto found = indexOf.constFind(name);
        if (found == indexOf.cend()) {
            found = indexOf.insert(name, boreholes.size());
            boreholes.push_back(PendingBorehole{name, line, {}, {}});
        }
        PendingBorehole& borehole = boreholes[found.value()];
        const int d = int(*depth);
        if (borehole.depths.test(std::size_t(d))) {
            const auto earlier = std::find_if(borehole.rows.begin(), borehole.rows.end(),
                                              [d](const Row& row) { return row.depth == d; });
            return refuse(
                line, QStringLiteral("borehole %1 has depth %2 m twice (also on "
                                     "line %3)")
                          .arg(Quoted(name), QString::number(d), QString::number(earlier->line)));
        }
        borehole.depths.set(std::size_t(d));
        borehole.rows.push_back(Row{d, line, Layer{soil.code, *n}});
    }

    ReadResult result;
    result.boreholes.reserve(boreholes.size());
    if (windows1252)
        result.warnings.push_back(
            ReadWarning{fileName, 0,
                        QStringLiteral("the file is not UTF-8 and was read as Windows-1252, as "
                                       "a spreadsheet in Windows saves CSV; check its accented "
                                       "letters")});
    // Names that differ only in their control characters would read alike.
    QHash<QString, qint64> firstLineOf;
    for (PendingBorehole& pending : boreholes) {
        std::sort(pending.rows.begin(), pending.rows.end(),
                  [](const Row& a, const Row& b) { return a.depth < b.depth; });
        for (std::size_t i = 0; i < pending.rows.size(); ++i) {
            const int expected = int(i) + 1;
            if (pending.rows[i].depth != expected)
                return refuse(pending.rows[i].line,
                              QStringLiteral("borehole %1 has no row for depth %2 m; every "
                                             "metre from 1 m down to the deepest needs one")
                                  .arg(Quoted(pending.name), QString::number(expected)));
        }
        Borehole borehole;
        borehole.name = detail::CleanName(pending.name, QStringLiteral("borehole"), fileName,
                                          pending.firstLine, &result.warnings);
        const auto same = firstLineOf.constFind(borehole.name);
        if (same != firstLineOf.cend())
            return refuse(pending.firstLine,
                          QStringLiteral("the borehole names of this line and line %1 differ "
                                         "only in control characters, so both read %2")
                              .arg(QString::number(same.value()), Quoted(borehole.name)));
        firstLineOf.insert(borehole.name, pending.firstLine);
        borehole.layers.reserve(pending.rows.size());
        for (const Row& row : pending.rows)
            borehole.layers.push_back(row.layer);
        result.boreholes.push_back(std::move(borehole));
        pending.rows = {}; // what is read gives way to what is kept
    }
    if (result.boreholes.empty())
        return refuse(headerLine, QStringLiteral("the file has a header but no rows"));
    return result;
}

} // namespace tarvik::depth
