// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/depthchecks.h"

#include "engine/files/projectfile.h"
#include "engine/files/readers.h"
#include "engine/files/xlsxreader.h"
#include "engine/soilmapping.h"
#include "engine/soils.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tarvik::fuzz {
namespace {

using namespace tarvik::depth;

const QString kFileName = QStringLiteral("fuzz input");

[[noreturn]] void fail(const QString& what)
{
    throw InvariantBroken(what.toStdString());
}

QByteArrayView view(const std::uint8_t* data, std::size_t size)
{
    return QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString describe(const std::vector<Borehole>& boreholes)
{
    QString out;
    for (const Borehole& borehole : boreholes) {
        out += borehole.name + u':';
        for (const Layer& layer : borehole.layers)
            out += QStringLiteral(" %1/%2").arg(QString::number(layer.soilCode),
                                                QString::number(layer.n, 'g', 17));
        out += u'\n';
    }
    return out;
}

bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return IsControlCharacter(c.unicode()); });
}

// A message of a reader: it names the file and a line within it (a
// spreadsheet's: a cell or row, its place), and holds no control character,
// whatever the file holds.
void checkMessage(QByteArrayView input, qint64 line, const QString& file, const QString& message,
                  const QString& text, const char* kind, const QString& place = QString())
{
    if (message.isEmpty() || file != kFileName)
        fail(QStringLiteral("%1 without a message or file name").arg(QLatin1StringView(kind)));
    // An upper bound: every LF and every CR may end a line; a sheet's rows.
    const qsizetype lines =
        place.isEmpty() ? input.count('\n') + input.count('\r') + 1 : qsizetype(1048576);
    if (line < 0 || line > lines)
        fail(QStringLiteral("%1 names line %2 of a file of %3 lines")
                 .arg(QLatin1StringView(kind), QString::number(line), QString::number(lines)));
    const QString prefix = !place.isEmpty() ? QStringLiteral("%1: %2: ").arg(kFileName, place)
                           : line > 0
                               ? QStringLiteral("%1:%2: ").arg(kFileName, QString::number(line))
                               : kFileName + QStringLiteral(": ");
    if (!text.startsWith(prefix))
        fail(QStringLiteral("%1 does not name the file and line: %2")
                 .arg(QLatin1StringView(kind), text));
    if (hasControlCharacter(message) || hasControlCharacter(text))
        fail(QStringLiteral("%1 holds a control character: %2")
                 .arg(QLatin1StringView(kind), WithoutControlCharacters(text)));
}

// The outcome of any reader: a refusal that names the file and a line of it,
// or boreholes within the engine's bounds whose names hold no control
// character, with warnings that name the file and a line of it.
void checkOutcome(QByteArrayView input, const std::vector<Borehole>& boreholes,
                  const std::vector<ReadWarning>& warnings, const std::optional<ReadError>& error,
                  bool needBoreholes)
{
    if (error) {
        if (!boreholes.empty() || !warnings.empty())
            fail(QStringLiteral("boreholes or warnings returned with an error"));
        checkMessage(input, error->line, error->file, error->message, error->toString(),
                     "the error", error->place);
        return;
    }
    for (const ReadWarning& warning : warnings) {
        checkMessage(input, warning.line, warning.file, warning.message, warning.toString(),
                     "a warning", warning.place);
        if (!warning.toString().contains(QStringLiteral(": warning: ")))
            fail(QStringLiteral("a warning that does not say so: ") + warning.toString());
    }
    if (needBoreholes && boreholes.empty())
        fail(QStringLiteral("no error and no boreholes"));
    for (const Borehole& borehole : boreholes) {
        if (borehole.name.isEmpty())
            fail(QStringLiteral("a borehole without a name"));
        if (hasControlCharacter(borehole.name))
            fail(QStringLiteral("a borehole name with a control character: ") +
                 WithoutControlCharacters(borehole.name));
        if (borehole.layers.empty() || borehole.layers.size() > std::size_t(kMaxLayers))
            fail(QStringLiteral("borehole %1 has %2 layers")
                     .arg(borehole.name, QString::number(borehole.layers.size())));
        for (const Layer& layer : borehole.layers) {
            // An inert layer's soil is not used (AGS4 made ground has none).
            if ((!layer.isInert() && !IsSoilCode(layer.soilCode)) || !std::isfinite(layer.n) ||
                layer.n < 0)
                fail(QStringLiteral("borehole %1 has a layer %2/%3")
                         .arg(borehole.name, QString::number(layer.soilCode),
                              QString::number(layer.n)));
        }
    }
}

// The shortest text without an exponent that reads back to the same double.
QByteArray number(double value)
{
    char buffer[512];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        fail(QStringLiteral("cannot write %1 without an exponent").arg(value));
    return QByteArray(buffer, end - buffer);
}

QByteArray quoted(const QString& text)
{
    QByteArray out = text.toUtf8();
    out.replace('"', "\"\"");
    return '"' + out + '"';
}

// The rows the layers were read from: a metre without a test (interpolated or
// not) is left out, as the file left it out, and reads back the same; an
// inert stratum keeps its text.
QByteArray toCsv(const std::vector<Borehole>& boreholes)
{
    QByteArray csv = "soil,n,borehole,depth\r\n";
    for (const Borehole& borehole : boreholes) {
        for (std::size_t i = 0; i < borehole.layers.size(); ++i) {
            const Layer& layer = borehole.layers[i];
            if (layer.flags & (NoTest | NInterpolated))
                continue;
            csv += (IsSoilCode(layer.soilCode) ? QByteArray::number(layer.soilCode)
                                               : quoted(layer.soilText)) +
                   ',' + number(layer.n) + ',' + quoted(borehole.name) + ',' +
                   QByteArray::number(i + 1) + "\r\n";
        }
    }
    return csv;
}

// A GEOL_DESC that names the soil: "sandy silty CLAY".
QByteArray description(int code)
{
    static const char* const kPrincipal[] = {"", "SAND", "SILT", "CLAY"};
    static const char* const kModifier[] = {"", "sandy ", "silty ", "clayey "};
    return QByteArray("Firm ") + kModifier[code / 10 % 10] + kModifier[code % 10] +
           kPrincipal[code / 100];
}

QByteArray toAgs(const std::vector<Borehole>& boreholes)
{
    QByteArray loca = "\"GROUP\",\"LOCA\"\r\n\"HEADING\",\"LOCA_ID\"\r\n";
    QByteArray ispt = "\"GROUP\",\"ISPT\"\r\n\"HEADING\",\"LOCA_ID\",\"ISPT_TOP\",\"ISPT_NVAL\"\r\n"
                      "\"UNIT\",\"\",\"m\",\"\"\r\n";
    QByteArray geol = "\"GROUP\",\"GEOL\"\r\n"
                      "\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\",\"GEOL_BASE\",\"GEOL_DESC\"\r\n";
    for (const Borehole& borehole : boreholes) {
        const QByteArray id = quoted(borehole.name);
        loca += "\"DATA\"," + id + "\r\n";
        for (std::size_t i = 0; i < borehole.layers.size(); ++i) {
            // Layer i + 1 covers i to i + 1 m; its test at mid-depth lies in
            // the stratum of the same depths.
            const QByteArray depth = QByteArray::number(i + 1);
            ispt += "\"DATA\"," + id + ",\"" + QByteArray::number(i) + ".5\",\"" +
                    number(borehole.layers[i].n) + "\"\r\n";
            geol += "\"DATA\"," + id + ",\"" + QByteArray::number(i) + "\",\"" + depth + "\",\"" +
                    description(borehole.layers[i].soilCode) + "\"\r\n";
        }
    }
    return loca + "\r\n" + ispt + "\r\n" + geol;
}

// Whether every line of a file written here is within the readers' limit: a
// name read from a line near it can come out longer (a quote doubled, a
// control character replaced by three bytes), and such a file is refused.
bool linesFit(const QByteArray& file)
{
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = file.indexOf('\n', start);
        if (end < 0)
            end = file.size();
        if (end - start > kMaxLineBytes)
            return false;
        start = end + 1;
    }
    return true;
}

void checkReadsBack(const std::vector<Borehole>& boreholes, const ReadResult& back,
                    const char* format)
{
    if (back.error)
        fail(QStringLiteral("what was read, written as %1, is refused: %2")
                 .arg(QLatin1StringView(format), back.error->toString()));
    if (!back.warnings.empty())
        fail(QStringLiteral("what was read, written as %1, reads back with a warning: %2")
                 .arg(QLatin1StringView(format), back.warnings.front().toString()));
    if (describe(back.boreholes) != describe(boreholes))
        fail(QStringLiteral("what was read, written as %1, reads back otherwise:\n%2---\n%3")
                 .arg(QLatin1StringView(format), describe(boreholes), describe(back.boreholes)));
}

} // namespace

void CheckCsv(const std::uint8_t* data, std::size_t size)
{
    const ReadResult result = ReadCsv(view(data, size), kFileName);
    checkOutcome(view(data, size), result.boreholes, result.warnings, result.error, true);
    // Every error, of the file or of one borehole, names the file and a line.
    for (const ReadError& error : result.errors)
        checkMessage(view(data, size), error.line, error.file, error.message, error.toString(),
                     "an error");
    if (result.errors.size() > kMaxReadErrors || (result.error && result.errors.empty()))
        fail(QStringLiteral("%1 errors listed").arg(result.errors.size()));
    if (result.error)
        return;
    const QByteArray csv = toCsv(result.boreholes);
    if (linesFit(csv))
        checkReadsBack(result.boreholes, ReadCsv(csv, kFileName), "CSV");
}

void CheckAgs(const std::uint8_t* data, std::size_t size)
{
    const ReadResult result = ReadAgs(view(data, size), kFileName);
    checkOutcome(view(data, size), result.boreholes, result.warnings, result.error, true);
    // Every error, of the file or of one location, names the file and a line.
    for (const ReadError& error : result.errors)
        checkMessage(view(data, size), error.line, error.file, error.message, error.toString(),
                     "an error");
    if (result.errors.size() > kMaxReadErrors || (result.error && result.errors.empty()))
        fail(QStringLiteral("%1 errors listed").arg(result.errors.size()));
    if (result.error)
        return;
    // Inert layers (no test near, made ground) are written back with no soil
    // to read, so only logs without them go round.
    if (std::any_of(result.boreholes.begin(), result.boreholes.end(), [](const Borehole& b) {
            return std::any_of(b.layers.begin(), b.layers.end(),
                               [](const Layer& layer) { return layer.isInert(); });
        }))
        return;
    const QByteArray ags = toAgs(result.boreholes);
    if (linesFit(ags))
        checkReadsBack(result.boreholes, ReadAgs(ags, kFileName), "AGS4");
}

// A project's boreholes as the user left them: cells that do not read keep
// their text, and a borehole may have no layers.
QString describeRows(const std::vector<BoreholeRows>& boreholes)
{
    QString out;
    for (const BoreholeRows& borehole : boreholes) {
        out += borehole.name + u':';
        for (const LayerCell& cell : borehole.rows)
            out += QStringLiteral(" %1/%2").arg(
                cell.soil ? QString::number(*cell.soil) : u'"' + cell.soilText + u'"',
                cell.n ? QString::number(*cell.n, 'g', 17) : u'"' + cell.nText + u'"');
        out += u'\n';
    }
    return out;
}

void CheckProject(const std::uint8_t* data, std::size_t size)
{
    const ProjectReadResult result = ReadProject(view(data, size), kFileName);
    checkOutcome(view(data, size), {}, result.warnings, result.error, false);
    if (result.error) {
        if (!result.project.boreholes.empty())
            fail(QStringLiteral("boreholes returned with an error"));
        return;
    }
    QSet<QString> names;
    for (const BoreholeRows& borehole : result.project.boreholes) {
        if (borehole.name.isEmpty() || borehole.name != borehole.name.trimmed())
            fail(QStringLiteral("a borehole without a name, or with spaces around it"));
        if (names.contains(borehole.name))
            fail(QStringLiteral("two boreholes named ") + borehole.name);
        names.insert(borehole.name);
        if (hasControlCharacter(borehole.name))
            fail(QStringLiteral("a borehole name with a control character"));
        if (borehole.rows.size() > std::size_t(kMaxLayers))
            fail(QStringLiteral("borehole %1 has too many layers").arg(borehole.name));
        for (const LayerCell& cell : borehole.rows) {
            if ((cell.soil && !IsSoilCode(*cell.soil)) ||
                (cell.n && (!std::isfinite(*cell.n) || *cell.n < 0)) ||
                hasControlCharacter(cell.soilText) || hasControlCharacter(cell.nText))
                fail(QStringLiteral("borehole %1 has a layer out of range").arg(borehole.name));
        }
    }
    const Project& project = result.project;
    const QByteArray json = ProjectToJson(project);
    const ProjectReadResult back = ReadProject(json, kFileName);
    if (back.error)
        fail(QStringLiteral("a project read and written again is refused: ") +
             back.error->toString());
    if (!back.warnings.empty())
        fail(QStringLiteral("a project read and written again reads back with a warning: ") +
             back.warnings.front().toString());
    if (ProjectToJson(back.project) != json ||
        describeRows(back.project.boreholes) != describeRows(project.boreholes))
        fail(QStringLiteral("a project read and written again reads back otherwise"));
}

// The input is a sheet's XML, then its workbook's shared strings and
// styles, each after a byte 0x1E (record separator), fed to the spreadsheet reader as the
// parts of a workbook of one sheet (a zip mutated would rarely pass its
// checksums).
void CheckXlsx(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = view(data, size).toByteArray();
    const QList<QByteArray> pieces = input.split('\x1e');
    QHash<QString, QByteArray> parts;
    parts.insert(QStringLiteral("xl/workbook.xml"),
                 "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/>"
                 "</sheets></workbook>");
    parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"),
                 "<Relationships>"
                 "<Relationship Id=\"rId1\" Type=\"w/worksheet\" Target=\"s.xml\"/>"
                 "<Relationship Id=\"rId2\" Type=\"w/sharedStrings\" Target=\"t.xml\"/>"
                 "<Relationship Id=\"rId3\" Type=\"w/styles\" Target=\"y.xml\"/>"
                 "</Relationships>");
    const char* const names[] = {"xl/s.xml", "xl/t.xml", "xl/y.xml"};
    for (qsizetype i = 0; i < pieces.size() && i < 3; ++i)
        parts.insert(QString::fromLatin1(names[i]), pieces[i]);
    const ReadResult result = detail::ReadXlsxParts(parts, kFileName, SoilMap());
    checkOutcome(input, result.boreholes, result.warnings, result.error, true);
    for (const ReadError& error : result.errors)
        checkMessage(input, error.line, error.file, error.message, error.toString(), "an error",
                     error.place);
    if (result.errors.size() > kMaxReadErrors || (result.error && result.errors.empty()))
        fail(QStringLiteral("%1 errors listed").arg(result.errors.size()));
}

} // namespace tarvik::fuzz
