// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clioutput.h"

#include "depth/readers.h"
#include "depth/resultscsv.h"
#include "platform/version.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace tarvik::cli {

namespace {

using depth::PointN;
using depth::ResultRow;
using depth::SectionShape;

// Fixed two decimals with a point, for the readable table.
QByteArray Fixed2(double value)
{
    QByteArray text = QByteArray::number(value, 'f', 2);
    if (text == "-0.00")
        text = "0.00";
    return text;
}

QByteArray Padded(const QByteArray& text, int width)
{
    return text.size() >= width ? text : QByteArray(width - text.size(), ' ') + text;
}

QByteArray SectionText(const depth::PileSection& section)
{
    const double u = depth::Perimeter(section);
    const double ap = depth::PointArea(section);
    QByteArray text;
    switch (section.shape) {
    case SectionShape::Circle:
        text = "diameter " + ShortestNumber(section.size) + " m, ";
        break;
    case SectionShape::Square:
        text = "side " + ShortestNumber(section.size) + " m, ";
        break;
    case SectionShape::Direct:
        if (section.size > 0)
            text = "size " + ShortestNumber(section.size) + " m, ";
        break;
    }
    return text + "U " + QByteArray::number(u, 'g', 6) + " m, Ap " +
           QByteArray::number(ap, 'g', 6) + " m2";
}

// The settings a method reads, "current factors, point N at the tip, N capped
// at 50"; empty for a method that reads none.
QByteArray MethodSettingsText(const depth::MethodRow& method, const depth::Settings& s)
{
    QList<QByteArray> parts;
    if (method.reads & depth::ReadsFactors)
        parts.append(depth::KeyIn(depth::FactorSetKeys, s.factors) + QByteArray(" factors"));
    if (method.reads & depth::ReadsPointN)
        parts.append(s.pointN == PointN::Tip ? "point N at the tip" : "point N below the tip");
    if (method.reads & depth::ReadsNCap)
        parts.append(s.nCap ? "N capped at " + ShortestNumber(*s.nCap)
                            : QByteArray("N not capped"));
    return parts.join(", ");
}

} // namespace

QByteArray JsonString(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else if (depth::IsControlCharacter(c)) {
            // Escaped, so that the text stays exact and no raw control
            // character reaches a terminal.
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (c < 0x80) {
            out += char(c);
        } else {
            qsizetype end = i + 1;
            while (end < text.size() && text[end].unicode() >= 0x80 &&
                   !depth::IsControlCharacter(text[end].unicode()))
                ++end;
            out += QStringView(text).sliced(i, end - i).toUtf8();
            i = end - 1;
        }
    }
    out += '"';
    return out;
}

void ResultFormatter::begin(QByteArray& out)
{
    m_count = 0;
    switch (m_format) {
    case OutputFormat::Text:
        break;
    case OutputFormat::Csv:
        out += depth::kResultsCsvHeader;
        break;
    case OutputFormat::Json:
        out += "{\n  \"format\": \"tarvik-cli results\",\n  \"version\": 1,\n"
               "  \"program\": \"tarvik-cli ";
        out += kVersion;
        out += "\",\n  \"boreholes\": [";
        break;
    case OutputFormat::Pdf: // written by the report writer, not here
        break;
    }
}

void ResultFormatter::add(const BoreholeResults& results, QByteArray& out)
{
    switch (m_format) {
    case OutputFormat::Text:
        addText(results, out);
        break;
    case OutputFormat::Csv:
        addCsv(results, out);
        break;
    case OutputFormat::Json:
        addJson(results, out);
        break;
    case OutputFormat::Pdf:
        break;
    }
    ++m_count;
}

void ResultFormatter::end(QByteArray& out)
{
    if (m_format == OutputFormat::Json)
        out += m_count == 0 ? "]\n}\n" : "\n  ]\n}\n";
}

void ResultFormatter::addCsv(const BoreholeResults& results, QByteArray& out)
{
    depth::AppendResultsCsv(out, results.borehole->name, results.pile.type, *results.rows);
}

void ResultFormatter::addText(const BoreholeResults& results, QByteArray& out)
{
    if (m_count > 0)
        out += '\n';
    out += "Borehole " + depth::WithoutControlCharacters(results.borehole->name).toUtf8() + " (" +
           depth::WithoutControlCharacters(results.file).toUtf8() + ", " +
           QByteArray::number(static_cast<qsizetype>(results.borehole->layers.size())) + " m)\n";
    out += QByteArray("Pile: ") + depth::PileTypeName(results.pile.type) + ", " +
           SectionText(results.pile.section) + "; FS " + ShortestNumber(results.settings.fs) + '\n';
    constexpr int kWidth = 11;
    constexpr int kPartialWidth = 17;
    for (const depth::MethodRow& method : depth::MethodTable) {
        if (!results.settings.methods.contains(method.method))
            continue;
        out += '\n';
        out += method.name;
        const QByteArray settings = MethodSettingsText(method, results.settings);
        if (!settings.isEmpty())
            out += " (" + settings + ')';
        out += '\n';
        out += " L (m)" + Padded("Rl (kN)", kWidth) + Padded("Rp (kN)", kWidth) +
               Padded("R (kN)", kWidth) + Padded("Pa (kN)", kWidth);
        if (method.fillsPartial)
            out += Padded("Pa partial (kN)", kPartialWidth);
        out += '\n';
        bool any = false;
        for (const ResultRow& row : *results.rows) {
            if (row.method != method.method)
                continue;
            any = true;
            out += Padded(QByteArray::number(row.tipDepth), 6) + Padded(Fixed2(row.Rl), kWidth) +
                   Padded(Fixed2(row.Rp), kWidth) + Padded(Fixed2(row.R), kWidth) +
                   Padded(Fixed2(row.Pa), kWidth);
            if (row.PaPartial)
                out += Padded(Fixed2(*row.PaPartial), kPartialWidth);
            out += '\n';
        }
        if (!any)
            out += "  (no tip depth: the point needs the layer below the deepest)\n";
    }
}

void ResultFormatter::addJson(const BoreholeResults& results, QByteArray& out)
{
    const depth::Settings& s = results.settings;
    const depth::PileSection& section = results.pile.section;
    out += m_count == 0 ? "\n" : ",\n";
    out += "    {\n      \"file\": " + JsonString(results.file) +
           ",\n      \"borehole\": " + JsonString(results.borehole->name) +
           ",\n      \"layers\": " +
           QByteArray::number(static_cast<qsizetype>(results.borehole->layers.size()));
    out += QByteArray(",\n      \"pile\": {\"") + depth::kPileTypeKey.file.data() + "\": \"" +
           depth::PileTypeKey(results.pile.type) + "\", \"" + depth::kShapeKey.data() + "\": \"" +
           depth::SectionShapeKey(section.shape) + "\", \"size_m\": " +
           (section.size > 0 ? ShortestNumber(section.size) : QByteArray("null")) +
           ", \"perimeter_m\": " + ShortestNumber(depth::Perimeter(section)) +
           ", \"area_m2\": " + ShortestNumber(depth::PointArea(section)) + "}";
    const auto key = [](QLatin1StringView name) {
        return '"' + QByteArray(name.data(), name.size()) + "\": ";
    };
    out += ",\n      \"settings\": {" + key(depth::kMethodsKey.file) + '[';
    bool firstMethod = true;
    for (const depth::MethodRow& method : depth::MethodTable) {
        if (!s.methods.contains(method.method))
            continue;
        out += (firstMethod ? "\"" : ", \"") + QByteArray(method.key) + '"';
        firstMethod = false;
    }
    out += "], " + key(depth::kPointNKey.file) + '"' + depth::KeyIn(depth::PointNKeys, s.pointN) +
           "\", " + key(depth::kFactorsKey.file) + '"' +
           depth::KeyIn(depth::FactorSetKeys, s.factors) + "\", " + key(depth::kNCapKey.file) +
           (s.nCap ? ShortestNumber(*s.nCap) : QByteArray("null")) + ", " +
           key(depth::kFsKey.file) + ShortestNumber(s.fs) + "}";
    out += ",\n      \"rows\": [";
    bool first = true;
    for (const ResultRow& row : *results.rows) {
        out += first ? "\n        " : ",\n        ";
        first = false;
        out += QByteArray("{\"method\": \"") + MethodKey(row.method) +
               "\", \"tip_depth_m\": " + QByteArray::number(row.tipDepth) +
               ", \"Rl_kN\": " + ShortestNumber(row.Rl) + ", \"Rp_kN\": " + ShortestNumber(row.Rp) +
               ", \"R_kN\": " + ShortestNumber(row.R) + ", \"Pa_kN\": " + ShortestNumber(row.Pa) +
               ", \"Pa_partial_kN\": " +
               (row.PaPartial ? ShortestNumber(*row.PaPartial) : QByteArray("null")) + "}";
    }
    out += first ? "]\n    }" : "\n      ]\n    }";
}

} // namespace tarvik::cli
