// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clioutput.h"

#include "engine/capacitytext.h"
#include "engine/governing.h"
#include "engine/layerflags.h"
#include "engine/files/readers.h"
#include "engine/files/resultscsv.h"
#include "engine/soils.h"
#include "platform/version.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace tarvik::cli {

namespace {

// The context of the text output's words in the catalogue.
struct Output {
    // Gives Output a static tr() in the context tarvik::cli::Output. The QT_TRANSLATE_NOOP marks
    // in SiteValues and the QCoreApplication::translate call in addLog name that same context, so
    // all of them look their words up in one place.
    Q_DECLARE_TR_FUNCTIONS(tarvik::cli::Output)
};

using depth::PointN;
using depth::ResultRow;
using depth::SectionShape;

// Fixed two decimals with a point, for the readable table.
QByteArray Fixed2(double value)
{
    // QByteArray::number rounds a small negative such as -0.003 to "-0.00". That case is rewritten
    // below so a table never shows a signed zero.
    QByteArray text = QByteArray::number(value, 'f', 2);
    if (text == "-0.00")
        text = "0.00";
    return text;
}

// Right-aligns text in width bytes by prepending blanks. Text that is already as wide or wider
// comes back unchanged rather than cut, so an overlong value pushes the rest of its row to the
// right.
QByteArray Padded(const QByteArray& text, int width)
{
    return text.size() >= width ? text : QByteArray(width - text.size(), ' ') + text;
}

// A column title, right-aligned in width characters (not bytes: a
// translation may have accents), at least one blank before it.
QByteArray Title(const QString& text, int width)
{
    // Width is counted in QString units before the UTF-8 conversion, so an accented title takes as
    // many columns as it has characters. The max with 1 keeps one blank even when the title is as
    // wide as the width or wider.
    const qsizetype pad = std::max<qsizetype>(1, width - text.size());
    return QByteArray(pad, ' ') + text.toUtf8();
}

// A column's width: its usual one, or its title's and a blank.
int ColumnWidth(const QString& title, int width)
{
    // For example, "Pa partial (kN)" has 15 characters, so its column is max(17, 16) = 17. A
    // translation of 20 characters would make it 21.
    return std::max(width, int(title.size()) + 1);
}

// Shorthand for the many tr() results that are appended to the UTF-8 output below.
QByteArray Utf8(const QString& text)
{
    return text.toUtf8();
}

// A name from the depth library as a string, whether it comes as UTF-8 or
// already translated.
[[maybe_unused]] QString Text(const char* text)
{
    // Taken when the depth library hands back a C string, which is read as UTF-8.
    return QString::fromUtf8(text);
}
[[maybe_unused]] QString Text(const QString& text)
{
    // Taken when the depth library hands back a QString, which is returned as it is. With both
    // overloads, Text(PileTypeName(...)) compiles whichever of the two it returns.
    return text;
}

QByteArray SectionText(const depth::PileSection& section)
{
    const double u = depth::Perimeter(section);
    const double ap = depth::PointArea(section);
    const QString size = QString::fromLatin1(ShortestNumber(section.size));
    QString text;
    switch (section.shape) {
    case SectionShape::Circle:
        text = Output::tr("diameter %1 m, ").arg(size);
        break;
    case SectionShape::Square:
        text = Output::tr("side %1 m, ").arg(size);
        break;
    case SectionShape::Direct:
        if (section.size > 0)
            text = Output::tr("size %1 m, ").arg(size);
        break;
    }
    return Utf8(text) + "U " + QByteArray::number(u, 'g', 6) + " m, Ap " +
           QByteArray::number(ap, 'g', 6) + " m2";
}

// The settings a method reads, "current factors, point N at the tip, N capped
// at 50"; empty for a method that reads none.
QByteArray MethodSettingsText(const depth::MethodRow& method, const depth::Settings& s)
{
    // Adds one phrase for each setting bit in method.reads, always in the order factors, point N,
    // N cap. A method whose reads has none of these bits gets an empty result, and addText then
    // leaves out the parentheses.
    QStringList parts;
    if (method.reads & depth::ReadsFactors)
        parts.append(Output::tr("%1 factors", "a factor set's key: current, 1975")
                         .arg(QString::fromLatin1(depth::KeyIn(depth::FactorSetKeys, s.factors))));
    if (method.reads & depth::ReadsPointN)
        parts.append(s.pointN == PointN::Tip ? Output::tr("point N at the tip")
                                             : Output::tr("point N below the tip"));
    if (method.reads & depth::ReadsNCap)
        parts.append(
            s.nCap ? Output::tr("N capped at %1").arg(QString::fromLatin1(ShortestNumber(*s.nCap)))
                   : Output::tr("N not capped"));
    return Utf8(parts.join(u", "_s));
}

// "Borehole SP-01 (site.csv, 8 m)".
QByteArray BoreholeHeading(const BoreholeResults& results)
{
    // Control characters are stripped from the borehole's name and file so neither can send
    // terminal codes. The layer count is printed as metres, matching the log, which numbers layer
    // i as depth i + 1.
    return Utf8(
               Output::tr("Borehole %1 (%2, %3 m)")
                   .arg(depth::WithoutControlCharacters(results.borehole->name),
                        depth::WithoutControlCharacters(results.file),
                        QString::number(static_cast<qsizetype>(results.borehole->layers.size())))) +
           '\n';
}

// An N for reading: whole, or with at most two decimals ("7", "7.33").
QByteArray ReadableN(double n)
{
    // Traced: 7.333 gives "7.33"; 7.0 gives "7.00", then "7.", then "7"; -0.001 gives "-0.00",
    // then "-0", which the last line turns into "0".
    QByteArray text = QByteArray::number(n, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

// What a file says of a borehole's site, in one order for every output.
struct SiteValue {
    // A fixed English key, written unchanged whatever the language.
    const char* key;   // JSON
    // Stored untranslated, because the array is built without translating; addLog translates it
    // when it prints. x and y are not marked, since they need no translation.
    const char* words; // the log table's heading (translated)
    // Unset when the file gives no such value: JSON then leaves the key out and the log leaves the
    // item out.
    std::optional<double> value;
};
// Built fresh on each call from the borehole's site, so JSON and the log always list the five
// values in the same order.
std::array<SiteValue, 5> SiteValues(const depth::BoreholeSite& site)
{
    return {{{"ground_level_m", QT_TRANSLATE_NOOP("tarvik::cli::Output", "ground level"),
              site.groundLevel},
             {"x_m", "x", site.x},
             {"y_m", "y", site.y},
             {"final_depth_m", QT_TRANSLATE_NOOP("tarvik::cli::Output", "final depth"),
              site.finalDepth},
             {"water_depth_m", QT_TRANSLATE_NOOP("tarvik::cli::Output", "water depth"),
              site.waterDepth}}};
}

// False for a null pointer and for a project with neither a name nor a client. Callers then print
// no project line or object at all.
bool HasProject(const depth::ProjectInfo* project)
{
    return project && (!project->name.isEmpty() || !project->client.isEmpty());
}

// A layer's soil, when it has one of the soils (an inert layer may not).
std::optional<int> LayerSoil(const depth::Layer& layer)
{
    // Any code that IsSoilCode rejects is reported as unset, which the outputs print as "-" or
    // null.
    return depth::IsSoilCode(layer.soilCode) ? std::optional<int>(layer.soilCode) : std::nullopt;
}

// A layer's N, when it has one (a metre without a test near has none).
std::optional<double> LayerN(const depth::Layer& layer)
{
    // A layer flagged NoTest has no N even if its n field holds a number; its n is never printed.
    return (layer.flags & depth::NoTest) ? std::nullopt : std::optional<double>(layer.n);
}

// The left-aligned counterpart of Padded. Control characters are stripped first so the padding
// counts only visible text; longer text is not cut.
QByteArray PaddedRight(const QString& text, qsizetype width)
{
    const QString clean = depth::WithoutControlCharacters(text);
    return (clean + QString(std::max<qsizetype>(0, width - clean.size()), u' ')).toUtf8();
}

} // namespace

// Writes the members of a JSON object without the braces, which the caller adds. For example,
// first 8, recommended 10 and one dip (12, 13) give "first_depth_m": 8, "recommended_depth_m": 10,
// "falls_below_m": [[12, 13]]. An unset depth is written as null.
QByteArray ReachJson(const depth::TargetReach& reach)
{
    const auto depthOrNull = [](const std::optional<int>& depth) {
        return depth ? QByteArray::number(*depth) : QByteArray("null");
    };
    QByteArray out = "\"first_depth_m\": " + depthOrNull(reach.first) +
                     ", \"recommended_depth_m\": " + depthOrNull(reach.recommended) +
                     ", \"falls_below_m\": [";
    for (std::size_t i = 0; i < reach.fallsBack.size(); ++i)
        out += (i == 0 ? "[" : ", [") + QByteArray::number(reach.fallsBack[i].first) + ", " +
               QByteArray::number(reach.fallsBack[i].second) + ']';
    return out + ']';
}

// With no first depth, nothing else is said. Without a recommended depth, the text names the hold
// depth that no tip kept. Each dip is one depth when its two ends are equal, otherwise a range.
QByteArray ReachText(const depth::TargetReach& reach, int hold)
{
    if (!reach.first)
        return Utf8(Output::tr("not reached"));
    QString text =
        reach.recommended
            ? Output::tr("first %1 m, recommended %2 m")
                  .arg(QString::number(*reach.first), QString::number(*reach.recommended))
            : Output::tr("first %1 m, no tip keeps it for the %2 m below")
                  .arg(QString::number(*reach.first), QString::number(hold));
    QStringList dips;
    for (const auto& [from, to] : reach.fallsBack)
        dips << (from == to
                     ? Output::tr("at %1 m").arg(from)
                     : Output::tr("%1 to %2 m").arg(QString::number(from), QString::number(to)));
    if (!dips.isEmpty())
        text += Output::tr(" (falls below %1)").arg(dips.join(u", "_s));
    return Utf8(text);
}

QByteArray JsonString(const QString& text)
{
    QByteArray out;
    // Two more bytes than the text for the quotes; escapes and multibyte characters grow the array
    // beyond this.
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
            // A run of non-ASCII units is converted in one toUtf8 call, so a surrogate pair is
            // never split between two conversions. The run stops at a control character so that
            // character still gets its escape.
            qsizetype end = i + 1;
            while (end < text.size() && text[end].unicode() >= 0x80 &&
                   !depth::IsControlCharacter(text[end].unicode()))
                ++end;
            out += QStringView(text).sliced(i, end - i).toUtf8();
            // Set to the run's last unit because the loop's ++i then moves past the run.
            i = end - 1;
        }
    }
    out += '"';
    return out;
}

// The call order is begin, then add once per borehole, then end. begin resets the count that add
// and addLog use to separate entries, and opens the JSON document and its "boreholes" array, which
// end closes.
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
    case OutputFormat::Pdf: // written by the report and the workbook writers, not here
    case OutputFormat::Xlsx:
    case OutputFormat::Dxf: // a plan's only
        break;
    }
}

// The count grows for every format, including those written elsewhere, so it always equals the
// number of add calls.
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
    case OutputFormat::Xlsx:
    case OutputFormat::Dxf:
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
    // Dereferences rows, so a borehole given to add must carry its result rows.
    depth::AppendResultsCsv(out, results.borehole->name, results.pile.type, *results.rows);
}

void ResultFormatter::addText(const BoreholeResults& results, QByteArray& out)
{
    // A blank line separates each borehole from the one before it, but none comes before the
    // first.
    if (m_count > 0)
        out += '\n';
    out += BoreholeHeading(results);
    out += Utf8(Output::tr("Pile: %1, %2; FS %3")
                    .arg(Text(depth::PileTypeName(results.pile.type)),
                         QString::fromUtf8(SectionText(results.pile.section)),
                         QString::fromLatin1(ShortestNumber(results.settings.fs)))) +
           '\n';
    QString structural =
        Output::tr("Structural working load: %1")
            .arg(results.pile.structuralLoad ? Output::tr("%1 kN").arg(QString::fromLatin1(
                                                   ShortestNumber(*results.pile.structuralLoad)))
                                             : Output::tr("not known, not checked"));
    // Only pile types marked boredLimit get the 1.25·Rl clause. Declaring base cleaning switches
    // it to the sentence saying that the limit does not apply.
    if (depth::PileTypeInfo(results.pile.type).boredLimit)
        structural += results.settings.baseCleaningDeclared
                          ? Output::tr("; base cleaning declared: the 1.25·Rl limit does not apply")
                          : Output::tr("; bored pile: Pa at most 1.25·Rl (NBR 6122)");
    out += Utf8(structural) + '\n';
    const QString target =
        results.target ? QString::fromLatin1(ShortestNumber(*results.target)) : QString();
    // The target line is printed once per borehole. Each method then gets its own reach line below
    // its table.
    if (results.target)
        out += Utf8(Output::tr("Target %1 kN, kept for the %2 m below the recommended tip")
                        .arg(target, QString::number(results.holdDepth))) +
               '\n';
    // The symbols' columns are the same in every language; the others are as
    // wide as their titles need.
    constexpr int kWidth = 11;
    const QString partialTitle = Output::tr("Pa partial (kN)");
    const QString governingTitle = Output::tr("Governing (kN)");
    const int partialWidth = ColumnWidth(partialTitle, 17);
    const int governingWidth = ColumnWidth(governingTitle, 16);
    // The criteria's words, looked up once rather than on every row.
    std::array<QByteArray, depth::GoverningCriterionTable.size()> criterionWords;
    // Each entry is looked up later by the criterion's enum value used as an index, so entry i of
    // GoverningCriterionTable is taken as criterion i.
    for (std::size_t i = 0; i < criterionWords.size(); ++i)
        criterionWords[i] =
            Utf8(depth::GoverningCriterionWord(depth::GoverningCriterionTable[i].criterion));
    // Methods come out in MethodTable order, whatever order the settings hold them in; a method
    // not chosen prints nothing.
    for (const depth::MethodRow& method : depth::MethodTable) {
        if (!results.settings.methods.contains(method.method))
            continue;
        const bool partial = depth::HasPartialFactors(method.method);
        out += '\n';
        out += method.name;
        const QByteArray settings = MethodSettingsText(method, results.settings);
        if (!settings.isEmpty())
            out += " (" + settings + ')';
        out += '\n';
        out += " L (m)" + Padded("Rl (kN)", kWidth) + Padded("Rp (kN)", kWidth) +
               Padded("R (kN)", kWidth) + Padded("Pa (kN)", kWidth);
        // The partial column appears only for methods with partial factors. A row without a
        // partial value shows "-" there.
        if (partial)
            out += Title(partialTitle, partialWidth);
        out += Title(governingTitle, governingWidth) + "  " + Utf8(Output::tr("Governs"));
        out += '\n';
        bool any = false;
        // The rows of all methods share one list, so each method's table filters it and keeps the
        // rows in their stored order.
        for (const ResultRow& row : *results.rows) {
            if (row.method != method.method)
                continue;
            any = true;
            out += Padded(QByteArray::number(row.tipDepth), 6) + Padded(Fixed2(row.Rl), kWidth) +
                   Padded(Fixed2(row.Rp), kWidth) + Padded(Fixed2(row.R), kWidth) +
                   Padded(Fixed2(row.Pa), kWidth);
            if (partial)
                out +=
                    Padded(row.PaPartial ? Fixed2(*row.PaPartial) : QByteArray("-"), partialWidth);
            // The governing load is recomputed from each row; it is not stored in the row.
            const depth::GoverningLoad governing = depth::Governing(row);
            out += Padded(Fixed2(governing.allowable), governingWidth) + "  " +
                   criterionWords[std::size_t(governing.criterion)];
            if (row.warnings != 0)
                out += "  " + depth::RowWarningMarks(row.warnings).join(u", "_s).toUtf8();
            out += '\n';
        }
        // When a method has no row, the first matching reason is printed: a pile type it does not
        // cover, then a point N taken below the tip, then a general note. The target reach is
        // printed only for a method that has rows.
        if (!any && !depth::MethodCoversType(method.method, results.pile.type))
            out += "  " +
                   depth::MethodGapText({method.method, depth::GapReason::TypeNotCovered},
                                        results.pile.type)
                       .toUtf8() +
                   '\n';
        else if (!any && (method.reads & depth::ReadsPointN) &&
                 results.settings.pointN == PointN::Below)
            out += "  " +
                   Utf8(Output::tr("(no tip depth: the point needs the layer below the deepest)")) +
                   '\n';
        else if (!any)
            out += "  " + Utf8(Output::tr("(no row at any tip depth)")) + '\n';
        else if (results.target)
            out +=
                Utf8(Output::tr("Target %1 kN: %2")
                         .arg(target, QString::fromUtf8(ReachText(
                                          depth::ReachOfTarget(*results.rows, method.method,
                                                               *results.target, results.holdDepth),
                                          results.holdDepth)))) +
                '\n';
    }
}

// Each borehole object is preceded by a comma after the first, so the array never ends with a
// trailing comma.
void ResultFormatter::addJson(const BoreholeResults& results, QByteArray& out)
{
    const depth::Settings& s = results.settings;
    const depth::PileSection& section = results.pile.section;
    out += m_count == 0 ? "\n" : ",\n";
    out += "    {\n      \"file\": " + JsonString(results.file) +
           ",\n      \"borehole\": " + JsonString(results.borehole->name) +
           ",\n      \"layers\": " +
           QByteArray::number(static_cast<qsizetype>(results.borehole->layers.size()));
    // size_m is null for a section without a positive size. Perimeter and area are always written,
    // computed from the section.
    out += QByteArray(",\n      \"pile\": {\"") + depth::kPileTypeKey.file.data() + "\": \"" +
           depth::PileTypeKey(results.pile.type) + "\", \"" + depth::kShapeKey.data() + "\": \"" +
           depth::SectionShapeKey(section.shape) + "\", \"size_m\": " +
           (section.size > 0 ? ShortestNumber(section.size) : QByteArray("null")) +
           ", \"perimeter_m\": " + ShortestNumber(depth::Perimeter(section)) +
           ", \"area_m2\": " + ShortestNumber(depth::PointArea(section)) +
           ", \"structural_load_kN\": " +
           (results.pile.structuralLoad ? ShortestNumber(*results.pile.structuralLoad)
                                        : QByteArray("null")) +
           "}";
    // Builds "name": from the library's key names, keeping the settings' JSON keys the same as
    // theirs.
    const auto key = [](QLatin1StringView name) {
        return '"' + QByteArray(name.data(), name.size()) + "\": ";
    };
    // Only the chosen methods are listed, in MethodTable order.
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
           key(depth::kFsKey.file) + ShortestNumber(s.fs) + ", " +
           key(depth::kBaseCleaningKey.file) + (s.baseCleaningDeclared ? "true" : "false") + "}";
    out += ",\n      \"rows\": [";
    bool first = true;
    // An empty row list closes on the same line as [], as do the gaps below.
    for (const ResultRow& row : *results.rows) {
        out += first ? "\n        " : ",\n        ";
        first = false;
        out += QByteArray("{\"method\": \"") + MethodKey(row.method) +
               "\", \"tip_depth_m\": " + QByteArray::number(row.tipDepth) +
               ", \"Rl_kN\": " + ShortestNumber(row.Rl) + ", \"Rp_kN\": " + ShortestNumber(row.Rp) +
               ", \"R_kN\": " + ShortestNumber(row.R) + ", \"Pa_kN\": " + ShortestNumber(row.Pa) +
               ", \"Pa_partial_kN\": " +
               (row.PaPartial ? ShortestNumber(*row.PaPartial) : QByteArray("null")) +
               ", \"Pa_bored_limit_kN\": " +
               (row.PaBoredLimit ? ShortestNumber(*row.PaBoredLimit) : QByteArray("null")) +
               ", \"Pa_structural_kN\": " +
               (row.PaStructural ? ShortestNumber(*row.PaStructural) : QByteArray("null"));
        const depth::GoverningLoad governing = depth::Governing(row);
        out += ", \"Pa_governing_kN\": " + ShortestNumber(governing.allowable) +
               ", \"governing_criterion\": \"" + depth::GoverningCriterionKey(governing.criterion) +
               "\", \"warnings\": [";
        bool firstWarning = true;
        // The warning keys go out through toLatin1 with no escaping, so they are taken to be plain
        // ASCII words.
        for (const QString& warning : depth::RowWarningKeys(row.warnings)) {
            out += (firstWarning ? "\"" : ", \"") + warning.toLatin1() + '"';
            firstWarning = false;
        }
        out += "]}";
    }
    out += first ? "]" : "\n      ]";
    // What a method did not compute: the whole method for a pile type its
    // source has no coefficients for, or a tip whose soil it does not name.
    out += ",\n      \"gaps\": [";
    bool firstGap = true;
    // A null gaps pointer is iterated as this empty list and prints "gaps": [].
    static const std::vector<depth::MethodGap> kNoGaps;
    for (const depth::MethodGap& gap : results.gaps ? *results.gaps : kNoGaps) {
        out += firstGap ? "\n        " : ",\n        ";
        firstGap = false;
        out += QByteArray("{\"method\": \"") + MethodKey(gap.method) + "\", \"reason\": \"" +
               depth::GapReasonKey(gap.reason) + '"';
        // Only a gap for an uncovered soil names a tip depth and soil; a whole method's gap has
        // neither.
        if (gap.reason == depth::GapReason::SoilNotCovered)
            out += ", \"tip_depth_m\": " + QByteArray::number(gap.tipDepth) +
                   ", \"soil\": " + QByteArray::number(gap.soilCode);
        out += '}';
    }
    out += firstGap ? "]" : "\n      ]";
    // The reach is computed per chosen method in the same way as the text output, with the same
    // hold depth.
    if (results.target) {
        out += ",\n      \"target\": {\"load_kN\": " + ShortestNumber(*results.target) +
               ", \"hold_depth_m\": " + QByteArray::number(results.holdDepth) + ", \"methods\": [";
        bool firstReach = true;
        for (const depth::MethodRow& method : depth::MethodTable) {
            if (!s.methods.contains(method.method))
                continue;
            out += (firstReach ? "{\"method\": \"" : ", {\"method\": \"") + QByteArray(method.key) +
                   "\", " +
                   ReachJson(depth::ReachOfTarget(*results.rows, method.method, *results.target,
                                                  results.holdDepth)) +
                   '}';
            firstReach = false;
        }
        out += "]}";
    }

    const depth::Borehole& borehole = *results.borehole;
    out += ",\n      \"site\": {";
    bool firstValue = true;
    // Only the values the file gave are written. A borehole with none still gets "site": {}.
    for (const SiteValue& value : SiteValues(borehole.site)) {
        if (!value.value)
            continue;
        out += (firstValue ? "\"" : ", \"") + QByteArray(value.key) +
               "\": " + ShortestNumber(*value.value);
        firstValue = false;
    }
    out += '}';
    if (HasProject(results.project)) {
        out += ",\n      \"project\": {";
        if (!results.project->name.isEmpty())
            out += "\"name\": " + JsonString(results.project->name);
        // A comma comes before the client only when a name was written before it.
        if (!results.project->client.isEmpty())
            out += QByteArray(results.project->name.isEmpty() ? "" : ", ") +
                   "\"client\": " + JsonString(results.project->client);
        out += '}';
    }
    // Appended piece by piece: a batch writes hundreds of thousands of layers.
    out += ",\n      \"log\": [";
    // One object per layer. Depth is the layer's 1-based position in metres, soil code and name
    // are null for a layer without a soil, and line is null when no source line is known (0).
    for (std::size_t i = 0; i < borehole.layers.size(); ++i) {
        const depth::Layer& layer = borehole.layers[i];
        const std::optional<int> soil = LayerSoil(layer);
        const std::optional<double> n = LayerN(layer);
        out += i == 0 ? "\n        {\"depth_m\": " : ",\n        {\"depth_m\": ";
        out += QByteArray::number(qsizetype(i + 1));
        out += ", \"soil_code\": ";
        if (soil) {
            out += QByteArray::number(*soil);
            out += ", \"soil_name\": ";
            out += soilNameJson(*soil);
        } else {
            out += "null, \"soil_name\": null";
        }
        out += ", \"soil_text\": ";
        out += layer.soilText.isEmpty() ? QByteArray("null") : JsonString(layer.soilText);
        out += ", \"n\": ";
        out += n ? ShortestNumber(*n) : QByteArray("null");
        out += ", \"flags\": [";
        bool firstFlag = true;
        for (const depth::LayerFlagRow& row : depth::LayerFlagTable) {
            if (!(layer.flags & row.flag))
                continue;
            out += firstFlag ? "\"" : ", \"";
            out += row.key;
            out += '"';
            firstFlag = false;
        }
        out +=
            layer.isInert() ? "], \"inert\": true, \"line\": " : "], \"inert\": false, \"line\": ";
        if (layer.line > 0)
            out += QByteArray::number(layer.line);
        else
            out += "null";
        out += '}';
    }
    // An empty log closes on the same line as [], the same as the rows and gaps.
    out += borehole.layers.empty() ? "]\n    }" : "\n      ]\n    }";
}

// Caches each soil code's escaped JSON name in m_soilNames, so a batch translates and escapes each
// code once rather than once per layer.
const QByteArray& ResultFormatter::soilNameJson(int code)
{
    auto found = m_soilNames.constFind(code);
    if (found == m_soilNames.cend())
        // JSON values stay English, whatever the language.
        found = m_soilNames.insert(code, JsonString(depth::SoilName(code, Catalogue())));
    return found.value();
}

// Shares m_count with add, so log tables and result sections are separated by one blank line in
// the same way. It counts for itself because it is not called through add.
void ResultFormatter::addLog(const BoreholeResults& results, QByteArray& out)
{
    if (m_count > 0)
        out += '\n';
    ++m_count;
    out += BoreholeHeading(results);
    // Project and client are joined and then stripped of control characters as a whole before
    // printing.
    if (HasProject(results.project)) {
        QStringList parts;
        if (!results.project->name.isEmpty())
            parts << Output::tr("Project %1").arg(results.project->name);
        if (!results.project->client.isEmpty())
            parts << Output::tr("client %1").arg(results.project->client);
        out += depth::WithoutControlCharacters(parts.join(QStringLiteral(", "))).toUtf8() + '\n';
    }
    const depth::Borehole& borehole = *results.borehole;
    QStringList site;
    for (const SiteValue& value : SiteValues(borehole.site))
        if (value.value)
            site << Output::tr("%1 %2 m", "a site value: its words and metres")
                        .arg(QCoreApplication::translate("tarvik::cli::Output", value.words),
                             QString::fromLatin1(ShortestNumber(*value.value)));
    if (!site.isEmpty())
        out += Utf8(Output::tr("Site: %1").arg(site.join(u", "_s))) + '\n';

    // The soil names and the flags' marks set their columns' widths.
    struct Row {
        QByteArray depth, code, n, line;
        QString name, flags, text;
    };
    std::vector<Row> rows;
    rows.reserve(borehole.layers.size());
    const QString nameHeading = Output::tr("Soil name");
    const QString flagsHeading = Output::tr("Flags");
    const QString soilHeading = Output::tr("Soil", "the log's soil code column");
    const QString lineHeading = Output::tr("Line", "the log's source line column");
    const int codeWidth = ColumnWidth(soilHeading, 6);
    const int lineWidth = ColumnWidth(lineHeading, 7);
    // Both widths start at their heading's length and only grow, so a heading is never cut.
    qsizetype nameWidth = nameHeading.size();
    qsizetype flagsWidth = flagsHeading.size();
    for (std::size_t i = 0; i < borehole.layers.size(); ++i) {
        const depth::Layer& layer = borehole.layers[i];
        const std::optional<int> soil = LayerSoil(layer);
        const std::optional<double> n = LayerN(layer);
        Row row{QByteArray::number(qsizetype(i + 1)),
                soil ? QByteArray::number(*soil) : QByteArray("-"),
                n ? ReadableN(*n) : QByteArray("-"),
                layer.line > 0 ? QByteArray::number(layer.line) : QByteArray("-"),
                soil ? depth::SoilName(*soil) : QStringLiteral("-"),
                depth::LayerFlagMarks(layer.flags).join(QStringLiteral(", ")),
                layer.soilText};
        nameWidth = std::max(nameWidth, row.name.size());
        flagsWidth = std::max(flagsWidth, row.flags.size());
        rows.push_back(std::move(row));
    }
    // All columns are right-aligned except name and flags, which are left-aligned. The soil text
    // comes last, unpadded. Trailing blanks are trimmed, so a layer with no flags and no text
    // leaves no blanks at the end of its line.
    const auto line = [&](const QByteArray& depth, const QString& code, const QString& name,
                          const QByteArray& n, const QString& source, const QString& flags,
                          const QString& text) {
        QByteArray l = Padded(depth, 6) + Title(code, codeWidth) + "  " +
                       PaddedRight(name, nameWidth) + Padded(n, 7) + Title(source, lineWidth) +
                       "  " + PaddedRight(flags, flagsWidth) + "  " +
                       depth::WithoutControlCharacters(text).toUtf8();
        while (l.endsWith(' '))
            l.chop(1);
        out += l + '\n';
    };
    // The heading row goes through the same lambda as the data rows, so it lines up with them.
    line(" L (m)", soilHeading, nameHeading, "N", lineHeading, flagsHeading,
         Output::tr("Soil text"));
    for (const Row& row : rows)
        line(row.depth, QString::fromLatin1(row.code), row.name, row.n,
             QString::fromLatin1(row.line), row.flags, row.text);
}

} // namespace tarvik::cli
