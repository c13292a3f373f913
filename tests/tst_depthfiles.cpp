// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/soilcodes.h"
#include "engine/files/fileformats.h"
#include "engine/layerflags.h"
#include "engine/files/projectfile.h"
#include "engine/files/readers.h"
#include "engine/soildescription.h"
#include "engine/soilmapping.h"
#include "engine/soils.h"
#include "engine/files/textinput.h"
#include "faults.h"
#include "platform/language.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <functional>
#include <string>

using namespace Qt::StringLiterals;
using namespace tarvik;
using namespace tarvik::depth;
using namespace tarvik::testing;

// Registers FileFormat with Qt's meta-type system. QTest::addColumn<FileFormat> and QFETCH in
// fileFormatChosen and messagesInTheInstalledLanguage need this to carry the enum through their
// data tables.
Q_DECLARE_METATYPE(tarvik::depth::FileFormat)

namespace {

// "name: code/n code/n ...", one borehole a line, n in full precision.
QString describe(const std::vector<Borehole>& boreholes)
{
    // Builds one line per borehole, in the vector's order, and joins them with newlines. For
    // example, "A" with layers {100, 2.5} and {200, 12} gives "A: 100/2.5 200/12".
    QStringList out;
    for (const Borehole& borehole : boreholes) {
        QStringList layers;
        // The 'g' format with 17 significant digits prints an exact binary value such as 2.5 or
        // 120 briefly. A value that is slightly off, such as 82.33333333333333, shows every digit,
        // so a near miss never compares equal to an expected string.
        for (const Layer& layer : borehole.layers)
            layers << QStringLiteral("%1/%2").arg(layer.soilCode).arg(layer.n, 0, 'g', 17);
        out << borehole.name + QStringLiteral(": ") + layers.join(u' ');
    }
    return out.join(u'\n');
}

// As describe(), with each layer's flags but SoilFromDescription in brackets
// ("0/0[no_test]") and the site when a file gives one.
QString describeRead(const std::vector<Borehole>& boreholes)
{
    // Same layout as describe(), but each cell may carry a bracketed list of flag keys, and each
    // line may end with the borehole's site. csvGood, csvSoilMap and csvRefusedBoreholes compare
    // their expectations against this text.
    QStringList out;
    for (const Borehole& borehole : boreholes) {
        QStringList layers;
        for (const Layer& layer : borehole.layers) {
            QString cell = QStringLiteral("%1/%2").arg(layer.soilCode).arg(layer.n, 0, 'g', 17);
            // SoilFromDescription is masked out because nearly every CSV layer whose soil came
            // from words carries it; listing it would clutter each expectation. A layer with no
            // other flag gets no brackets at all: "300/4", not "300/4[]".
            if (const unsigned flags = layer.flags & ~unsigned(SoilFromDescription))
                cell += u'[' + LayerFlagKeys(flags) + u']';
            layers << cell;
        }
        QString line = borehole.name + QStringLiteral(": ") + layers.join(u' ');
        const BoreholeSite& site = borehole.site;
        // Prints an optional site value with 15 significant digits, or "-" when the file gave
        // none. For example, 331200.5 prints as "331200.5", and a missing y prints as "-".
        const auto value = [](const std::optional<double>& v) {
            return v ? QString::number(*v, 'g', 15) : QStringLiteral("-");
        };
        // A site equal to a default-constructed BoreholeSite adds nothing, so boreholes from files
        // without site columns keep the short form. Once any one value is set, all four are
        // printed, e.g. " (x -, y -, water 2.3, ground -)".
        if (site != BoreholeSite{})
            line += QStringLiteral(" (x %1, y %2, water %3, ground %4)")
                        .arg(value(site.x), value(site.y), value(site.waterDepth),
                             value(site.groundLevel));
        out << line;
    }
    return out.join(u'\n');
}

// An AGS4 file from its lines, CR LF ended as the format asks.
QByteArray ags(const QStringList& lines)
{
    // Joins the lines with CR LF and adds one more CR LF so the last line is ended too. agsGood
    // later swaps these for LF or CR to check that every line ending is read.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The headings of ISPT in agsFile() after LOCA_ID: by default ISPT_TOP and
// ISPT_NVAL.
const QStringList kIsptHeadings = {u"ISPT_TOP"_s, u"ISPT_NVAL"_s};

// The groups of a small AGS4 file: one location "BH1", the given tests
// (top, N, or the fields of isptHeadings) and strata (top, base,
// description), then the lines of more groups. "<XX>" in any line is the
// byte of hex XX (text that is not UTF-8).
QByteArray agsFile(const QStringList& ispt, const QStringList& geol,
                   const QStringList& loca = {QStringLiteral("\"DATA\",\"BH1\"")},
                   const QStringList& isptHeadings = kIsptHeadings,
                   const QStringList& moreLines = {})
{
    // The ISPT HEADING, UNIT and TYPE rows start with LOCA_ID's cells and gain one cell per name
    // in isptHeadings. This keeps all three rows the same width as each DATA row the caller
    // passes.
    QStringList heading = {u"\"HEADING\",\"LOCA_ID\""_s}, unit = {u"\"UNIT\",\"\""_s},
                type = {u"\"TYPE\",\"ID\""_s};
    for (const QString& h : isptHeadings) {
        heading << u'"' + h + u'"';
        // ISPT_TOP is in metres. Any other ISPT_N… heading except ISPT_NVAL (so ISPT_NPEN), and
        // any ISPT_PEN… heading, is in millimetres; the rest are unitless. agsErrors depends on
        // the "mm" text here when it rewrites it to "m" to provoke the unit error.
        unit << (h == u"ISPT_TOP"                               ? u"\"m\""_s
                 : h.startsWith(u"ISPT_N") && h != u"ISPT_NVAL" ? u"\"mm\""_s
                 : h.startsWith(u"ISPT_PEN")                    ? u"\"mm\""_s
                                                                : u"\"\""_s);
        // ISPT_REP is free text ("X"), ISPT_TOP has two decimal places, and every other heading is
        // typed as a whole number ("0DP").
        type << (h == u"ISPT_TOP" ? u"\"2DP\""_s : h == u"ISPT_REP" ? u"\"X\""_s : u"\"0DP\""_s);
    }
    QStringList lines = {
        QStringLiteral("\"GROUP\",\"PROJ\""),
        QStringLiteral("\"HEADING\",\"PROJ_ID\",\"PROJ_NAME\""),
        QStringLiteral("\"UNIT\",\"\",\"\""),
        QStringLiteral("\"TYPE\",\"ID\",\"X\""),
        QStringLiteral("\"DATA\",\"P1\",\"Quay, \"\"north\"\" wall\""),
        QString(),
        QStringLiteral("\"GROUP\",\"LOCA\""),
        QStringLiteral("\"HEADING\",\"LOCA_ID\",\"LOCA_TYPE\""),
        QStringLiteral("\"UNIT\",\"\",\"\""),
        QStringLiteral("\"TYPE\",\"ID\",\"PA\""),
    };
    // A LOCA row with one comma holds only LOCA_ID, so ",\"CP\"" fills LOCA_TYPE and matches the
    // two-column HEADING. Rows the caller already wrote wider are kept as they are.
    for (const QString& row : loca)
        lines << (row.count(u',') == 1 ? row + QStringLiteral(",\"CP\"") : row);
    // Each extra LOCA row moves everything below it down one line. That is why agsReportedResults
    // and agsOnePass, with three LOCA rows, find their first ISPT row at kFirstIsptLine + 2. GEOL
    // follows ISPT after one blank line and four header lines.
    lines << QString() << QStringLiteral("\"GROUP\",\"ISPT\"") << heading.join(u',')
          << unit.join(u',') << type.join(u',') << ispt << QString()
          << QStringLiteral("\"GROUP\",\"GEOL\"")
          << QStringLiteral("\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\",\"GEOL_BASE\",\"GEOL_DESC\"")
          << QStringLiteral("\"UNIT\",\"\",\"m\",\"m\",\"\"")
          << QStringLiteral("\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\"") << geol;
    // Extra groups go after GEOL, behind a blank line. This lets agsDeliveries put bytes that are
    // not UTF-8 in a group the reader does not use.
    if (!moreLines.isEmpty())
        lines << QString() << moreLines;
    QByteArray bytes = ags(lines);
    // Scans for each '<' that has at least three bytes after it. The loop resumes one byte past
    // the match, so a replacement, which shortens the array by three, never skips the next marker.
    for (qsizetype at = bytes.indexOf('<'); at >= 0 && at + 3 < bytes.size();
         at = bytes.indexOf('<', at + 1)) {
        bool ok = false;
        // Only two hex digits followed by '>' are replaced, so text such as "<authority>" or a
        // lone '<' stays as written. For example, "45<B0>" becomes "45" followed by the single
        // byte 0xB0.
        const int byte = bytes.mid(at + 1, 2).toInt(&ok, 16);
        if (ok && bytes[at + 3] == '>')
            bytes.replace(at, 4, QByteArray(1, char(byte)));
    }
    return bytes;
}

// "name: code/n code/n ..." with the layer's flags after its N: x
// extrapolated, i interpolated, - no test, 2 the lower of two, p the sampler
// sank, r no resistance, w recoded text.
QString describeFlags(const std::vector<Borehole>& boreholes)
{
    // Gives a compact form for AGS4 expectations: N with 6 significant digits and one letter per
    // flag straight after it. For example, an interpolated, extrapolated N of 82.333… prints as
    // "82.3333xi", and the lower of two tests with N 4 prints as "42".
    QStringList out;
    for (const Borehole& borehole : boreholes) {
        QStringList layers;
        for (const Layer& layer : borehole.layers) {
            QString cell = QStringLiteral("%1/%2").arg(layer.soilCode).arg(layer.n, 0, 'g', 6);
            // The letters are appended in this array's order, not in bit order. So a layer that is
            // both extrapolated and interpolated always shows "xi", and expectations must follow
            // this order.
            const std::pair<unsigned, char16_t> marks[] = {
                {NExtrapolated, u'x'},   {NInterpolated, u'i'}, {NoTest, u'-'},
                {LowerOfTwoTests, u'2'}, {SamplerSank, u'p'},   {NoResistance, u'r'},
                {TextRecoded, u'w'}};
            for (const auto& [flag, mark] : marks)
                if (layer.flags & flag)
                    cell += QChar(mark);
            layers << cell;
        }
        out << borehole.name + QStringLiteral(": ") + layers.join(u' ');
    }
    return out.join(u'\n');
}

// The line number in an agsFile() of its first ISPT and GEOL data row.
constexpr int kFirstIsptLine = 17;

// The error's text, or "" when there is none (for failure messages).
QString errorOf(const std::optional<ReadError>& error)
{
    // Used inside QVERIFY2 messages so that a failure prints the reader's own text. An empty
    // string stands for no error.
    return error ? error->toString() : QString();
}

// True when any UTF-16 unit of the text is one that IsControlCharacter flags. The error and
// warning tests use this to require that messages echoing file contents carry no raw control bytes
// into a terminal.
bool hasControlCharacter(const QString& text)
{
    // Each QChar is tested separately, so a surrogate pair is checked as two units.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return IsControlCharacter(c.unicode()); });
}

// The bytes with every '@' made a NUL byte, which a C string cannot hold.
QByteArray withNul(QByteArray bytes)
{
    // The parameter is taken by value, so the caller's array is untouched; replace() edits the
    // copy in place and returns it. Test files mark the NUL position with '@' because a string
    // literal cannot hold a NUL byte in the middle.
    return bytes.replace('@', '\0');
}

// A CSV file whose line 2 is the given row.
QByteArray csvWithRow(const QByteArray& row)
{
    // The header names four columns separated by commas. A row with more commas than that
    // therefore tests the field-count and field-limit checks. One newline ends the row.
    return "borehole,depth,n,soil\n" + row + '\n';
}

// Compares the nine Project members the readers and writer handle, one by one. readBackProblem and
// the round-trip tests use this instead of a single equality of whole projects.
bool sameProject(const Project& a, const Project& b)
{
    return a.boreholes == b.boreholes && a.targetLoad == b.targetLoad && a.soilMap == b.soilMap &&
           a.info == b.info && a.siteBoreholes == b.siteBoreholes && a.pile == b.pile &&
           a.holdDepth == b.holdDepth && a.settings == b.settings && a.plan == b.plan;
}

Project sampleProject()
{
    // Two boreholes, built through RowsOfBorehole as a reader's boreholes would be. The first name
    // has accented letters and the second has double quotes, so the JSON writer must escape and
    // encode both. The N of 0.1 and 8.5 check that fractional values survive the round trip.
    Project project;
    project.boreholes.push_back(RowsOfBorehole(
        Borehole{QStringLiteral("SP-01 São José"), {{310, 7}, {320, 8}, {120, 8.5}, {120, 0.1}}}));
    project.boreholes.push_back(RowsOfBorehole(Borehole{QStringLiteral("SP \"2\""), {{100, 0}}}));
    project.pile.type = PileType::Bored;
    // The second and third section values, 0.4π and 1/3, have no short decimal form. A writer that
    // rounded them would fail sameProject after reading back.
    project.pile.section = PileSection{SectionShape::Direct, 0.4, M_PI * 0.4, 1.0 / 3.0};
    project.settings.pointN = PointN::Below;
    project.settings.factors = FactorSet::Aoki1975;
    // Resetting nCap makes the cap absent, so the file must be able to say "no cap" as well as
    // give a number.
    project.settings.nCap.reset();
    project.settings.fs = 2.5;
    // With one method and non-default settings throughout, ProjectVersionNeeded still returns 1
    // (workInProgressRoundTrip checks this). So none of these settings raise the file version.
    project.settings.methods = MethodSet{Method::DecourtQuaresma};
    return project;
}

// The sample project with a foundation plan whose every setting differs from
// its default.
Project planProject()
{
    Project project = sampleProject();
    ProjectPlan& plan = project.plan;
    // The second column's name has an accent, and its values include negatives, a zero and 1e6.
    // Each of these must survive writing and reading.
    plan.columns = {{u"P1"_s, 10, 4.5, 900, 0, 35, 0, 0},
                    {u"P2 São"_s, -3.25, 1e6, -40, 12.5, -7, 3, -2}};
    // The second candidate has no price (nullopt) and the third has a price of exactly 0, so the
    // file must keep "no price" and "zero" apart.
    plan.candidates = {{PileType::Precast, SectionShape::Circle, 0.3, 700, 85.5},
                       {PileType::Precast, SectionShape::Circle, 0.4, 1100, std::nullopt},
                       {PileType::Cfa, SectionShape::Square, 0.35, 800, 0.0}};
    PlanSettings& s = plan.settings;
    s.cutOff = 1.5;
    s.capHeight = 0.8;
    s.edgeDistance = 0.3;
    s.capWeight = false;
    s.capPrice = 500;
    s.pileCost = 0;
    s.basis = PlanBasis::Nearest;
    s.holdDepth = 3;
    s.efficiency = 0.85;
    // Only CFA's spacing factor is set. planRoundTrip checks that the JSON then lists just "cfa"
    // under spacing_factors, so factors left at their type's minimum are not written.
    s.spacingFactors[std::size_t(PileType::Cfa)] = 3.5;
    return project;
}

// The plan JSON of planProject() with one value set (value: a JSON text) or,
// value empty, left out. where: "columns" or "candidates" (with index),
// "settings", "spacing_factors" or "plan".
QByteArray planJsonWith(const QString& where, int index, const QString& key,
                        const QByteArray& value)
{
    // Starts from the JSON that ProjectToJson writes for planProject(), so every other value stays
    // valid and only the one edited key can cause the error that planErrors expects.
    QJsonObject root = QJsonDocument::fromJson(ProjectToJson(planProject())).object();
    QJsonObject plan = root.value("plan"_L1).toObject();
    // QJsonObject and QJsonArray are values, not references. Each edited part must be written back
    // up the chain (item into list, list into plan, plan into root), or the edit is lost.
    const auto edit = [&](QJsonObject& object) {
        if (value.isEmpty())
            object.remove(key);
        else
            object.insert(key, QJsonDocument::fromJson("[" + value + "]").array().at(0));
    };
    if (where == u"columns" || where == u"candidates") {
        QJsonArray list = plan.value(where).toArray();
        // index picks the entry inside "columns" or "candidates". An index past the end would give
        // an empty object and append nothing useful, so callers pass indices that exist in
        // planProject(): 0 or 1 for columns, 0 to 2 for candidates.
        QJsonObject item = list.at(index).toObject();
        edit(item);
        list.replace(index, item);
        plan.insert(where, list);
    } else if (where == u"settings" || where == u"spacing_factors") {
        QJsonObject settings = plan.value("settings"_L1).toObject();
        if (where == u"settings") {
            edit(settings);
        } else {
            QJsonObject factors = settings.value(where).toObject();
            edit(factors);
            settings.insert(where, factors);
        }
        plan.insert("settings"_L1, settings);
    } else {
        // Any other value of where edits the plan object itself, e.g. replacing "columns" with {}
        // or "settings" with [].
        edit(plan);
    }
    root.insert("plan"_L1, plan);
    return QJsonDocument(root).toJson();
}

// The version the sample project needs once changed.
int versionWith(const std::function<void(Project&)>& change)
{
    // Applies one change to a fresh sample project and reports the version it needs. The sample
    // alone needs version 1, so a result above 1 is due to that change alone.
    Project p = sampleProject();
    change(p);
    return ProjectVersionNeeded(p);
}

// Why a project's JSON does not read back as that project, whole and
// without warnings, and write the same bytes again; empty when it does.
QString readBackProblem(const Project& project, const QByteArray& json)
{
    // The checks run in a fixed order, and the first failing one names the problem: a read error,
    // then the first warning, then a project that differs, then bytes that differ. An empty result
    // means the file read back whole, silently and identically.
    const ProjectReadResult back = ReadProject(json, QStringLiteral("p.tarvik"));
    if (back.error)
        return back.error->toString();
    if (!back.warnings.empty())
        return back.warnings.front().toString();
    if (!sameProject(back.project, project))
        return QStringLiteral("another project");
    // The bytes are compared too, so the writer must be deterministic: the same project must
    // always serialise to exactly the same text.
    if (ProjectToJson(back.project) != json)
        return QStringLiteral("other bytes");
    return QString();
}

} // namespace

class TestDepthFiles : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls cleanup() after every test function. Resetting both Qt's default locale and the
    // C library locale here keeps localeIndependent's Brazilian settings from leaking into later
    // tests, even when that test fails part-way.
    void cleanup()
    {
        QLocale::setDefault(QLocale::system());
        std::setlocale(LC_ALL, "C");
    }

    void soilsByName_data()
    {
        // Each row gives a text and the code SoilCodeFromText should give for it. Code 0 means the
        // text is refused, since 0 is not a soil code.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code"); // 0: refused
        // A bare code with blanks around it reads as that code. The rows below cover English and
        // Portuguese names, letter case, hyphens, doubled blanks and accents.
        QTest::newRow("code") << QStringLiteral(" 310 ") << 310;
        QTest::newRow("English") << QStringLiteral("Sandy clay") << 310;
        QTest::newRow("English, capitals") << QStringLiteral("SILTY SANDY CLAY") << 321;
        QTest::newRow("English, hyphen") << QStringLiteral("silty-clayey sand") << 123;
        QTest::newRow("Portuguese") << QStringLiteral("argila arenosa") << 310;
        QTest::newRow("Portuguese, hyphen") << QStringLiteral("areia silto-argilosa") << 123;
        QTest::newRow("Portuguese, blank") << QStringLiteral("Areia  Silto Argilosa") << 123;
        // The accents here do not belong on the words, yet the row expects a code, so matching
        // must ignore accents.
        QTest::newRow("Portuguese, accents") << QStringLiteral("SÍLTE ARÊNOSO") << 210;
        QTest::newRow("code 0") << QStringLiteral("0") << 0;
        QTest::newRow("not a soil code") << QStringLiteral("150") << 0;
        // "310.0" is refused, so a code must be written as a whole number with no fraction.
        QTest::newRow("code with a fraction") << QStringLiteral("310.0") << 0;
        QTest::newRow("not in use") << QStringLiteral("(layer not in use)") << 0;
        QTest::newRow("unknown name") << QStringLiteral("gravel") << 0;
        // Modifier order is significant: "clayey silty sand" gives 132, while "silty-clayey sand"
        // above gives 123.
        QTest::newRow("modifiers swapped differ") << QStringLiteral("clayey silty sand") << 132;
        QTest::newRow("empty") << QString() << 0;
    }

    void soilsByName()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        // value_or(0) turns a refusal (nullopt) into the 0 used in the data rows.
        QCOMPARE(SoilCodeFromText(text).value_or(0), code);
    }

    // Real descriptions, English and Portuguese, and the soil each gives: a
    // code, or why it gives none.
    void soilDescriptions_data()
    {
        // Each reading is either a soil code or a tag naming the SoilReadingStatus: "empty",
        // "unknown", "two soils: a, b", "outside: stratum" or "not a soil: words".
        // soilDescriptions builds the same tags from the result.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reading");
        // Rows are given as UTF-8 C strings so the Portuguese accents can be written directly in
        // the source.
        const auto row = [](const char* name, const char* text, const char* reading) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(reading);
        };
        // The principal is the first soil noun outside a secondary phrase.
        row("with", "Stiff clay with sand", "300");
        row("second sentence", "Firm brown clay. Sand is fine to coarse.", "300");
        row("adjective before", "Soft grey silty clay with occasional sand lenses", "320");
        row("with some", "Medium dense sand with some clay", "100");
        // The first soil noun here, "sand", is a minor constituent ("sand lenses in"), so the
        // principal is the clay that follows, with both of its modifiers.
        row("minor constituent first", "soft sand lenses in sandy silty clay", "312");
        row("decimal point", "Soft clay, 0.5 m thick. Sand below.", "300");
        // The one soil noun in capitals.
        row("capitals", "Firm brown sandy CLAY", "310");
        row("capitals, plain", "Soft grey CLAY", "300");
        row("capitals, two modifiers", "Stiff grey clayey sandy SILT with rootlets", "231");
        row("capitals, not soils ignored", "MEDIUM DENSE silty SAND", "120");
        // Capitals inside round or square brackets (the next row) name a geological unit and do
        // not compete for the principal.
        row("capitals in brackets ignored", "Stiff fissured grey silty CLAY (LONDON CLAY)", "320");
        row("unit in square brackets", "Firm sandy CLAY [GLACIAL TILL]", "310");
        row("capitals before secondary", "Soft CLAY with SAND pockets", "300");
        // A capital inside a "with" phrase still wins over the lower-case "Clay" before it, so the
        // reading is sand.
        row("capital in a with phrase", "Clay with SAND", "100");
        row("all capitals", "STIFF CLAY WITH SAND", "300");
        row("modifier after an English noun ignored", "Firm CLAY, locally silty", "300");
        row("hyphen", "Dense, orange-brown, silty SAND.", "120");
        // slightly / very keep the modifier (the safe side).
        row("slightly", "Loose slightly clayey fine SAND", "130");
        row("very", "Firm very sandy CLAY", "310");
        // Portuguese: the modifiers follow the noun.
        row("pouco", "areia fina pouco argilosa", "130");
        row("muito", "Argila muito arenosa, rija, vermelha", "310");
        row("consistency and colour", "Argila siltosa, mole, cinza escura", "320");
        row("com", "silte argiloso com pedregulhos", "230");
        row("compound", "areia silto-argilosa", "123");
        row("compound, blank", "Silte areno argiloso, compacto, variegado", "213");
        row("grain sizes joined", "Areia fina e média, pouco argilosa, fofa", "130");
        row("accents and capitals", "ARGILA ARENOSA", "310");
        row("code", " 310 ", "310");
        row("name", "Clayey silty sand", "132");
        // Two principal soils are not guessed...
        row("and", "Soft clay and sand", "two soils: clay, sand");
        row("e", "argila e areia", "two soils: argila, areia");
        row("list", "Clay, sand and gravel", "two soils: clay, sand");
        row("lista", "Areia fina, argila", "two soils: areia, argila");
        row("SAND and CLAY", "SAND and CLAY", "two soils: sand, clay");
        // Sand and gravel count as one soil, but clay breaks that; the words reported are the
        // first two that differ.
        row("alike, then not", "SAND, GRAVEL and CLAY", "two soils: sand, clay");
        row("silty sand and gravel", "Dense silty SAND and GRAVEL", "two soils: sand, gravel");
        row("peat and sand", "Peat and sand", "two soils: peat, sand");
        // ... unless the rules treat them alike: gravel is taken as sand.
        row("slash", "SAND/GRAVEL", "100");
        row("sand and gravel", "Medium dense sand and gravel", "100");
        row("SAND and GRAVEL", "Dense brown SAND and GRAVEL", "100");
        row("ampersand", "'DENSE' orange-brown SAND & GRAVEL with cobbles", "100");
        row("gravel first", "GRAVEL and SAND", "100");
        row("areia e pedregulho", "AREIA e PEDREGULHO", "100");
        // Made ground and topsoil are alike too, so their union reads as the first of them, made
        // ground.
        row("strata alike", "Made ground and topsoil", "outside: made ground");
        // A heading before a colon names the stratum; the rest describes it.
        row("made ground", "MADE GROUND: sandy clay with brick", "outside: made ground");
        row("made ground, sand", "MADE GROUND: Loose to Medium Dense, dark brown sand with brick",
            "outside: made ground");
        row("fill heading", "FILL: soft clay, sand and gravel", "outside: made ground");
        row("aterro heading", "Aterro: argila arenosa, areia", "outside: made ground");
        row("entulho heading", "ENTULHO: areia e argila", "outside: made ground");
        row("topsoil heading", "Topsoil: dark brown sandy CLAY and SAND", "outside: topsoil");
        // A soil before the colon is not a heading, so "CLAY: soft" is just clay.
        row("colon after a soil", "CLAY: soft", "300");
        row("colon after two soils", "Sand and clay: made ground", "two soils: sand, clay");
        row("heading not alone", "Clay and made ground: sand", "two soils: clay, made ground");
        // "Peat" before a colon is not a heading that hides the rest, yet the reading is still
        // peat, since peat itself falls outside the soils.
        row("no heading", "Peat: sand, clay", "outside: peat");
        // Strata outside the soils.
        row("fill", "Fill", "outside: made ground");
        row("aterro", "Aterro de argila arenosa", "outside: made ground");
        row("topsoil", "Topsoil", "outside: topsoil");
        row("solo orgânico", "Solo orgânico, preto", "outside: organic soil");
        row("argila orgânica", "argila orgânica mole", "outside: organic soil");
        row("organic clay", "Soft organic CLAY", "outside: organic soil");
        row("peat", "Spongy PEAT", "outside: peat");
        row("turfa", "turfa", "outside: peat");
        row("gravel", "Dense sandy GRAVEL", "outside: gravel");
        row("pedregulho", "Pedregulho com areia", "outside: gravel");
        row("chalk", "Structureless CHALK", "outside: chalk");
        row("rock", "rocha alterada", "outside: rock");
        row("siltstone", "Weak SILTSTONE", "outside: rock");
        row("boulders", "Boulders", "outside: boulders");
        row("no recovery", "No recovery", "outside: no recovery");
        // Neither.
        row("no soil word", "Firm brown", "unknown");
        row("only an adjective", "sandy", "unknown");
        row("not a code", "150", "unknown");
        row("code 0", "0", "unknown");
        row("not in use", "(layer not in use)", "unknown");
        row("empty", "  ", "empty");
        // A soil whose modifiers give no soil code, such as three modifiers or a soil modified by
        // itself, is NotOneOfTheSoils. The tag keeps the words it was read as.
        row("three modifiers", "silty sandy clayey SAND", "not a soil: silty sandy clayey sand");
        row("modifier of itself", "sandy SAND", "not a soil: sandy sand");
    }

    void soilDescriptions()
    {
        QFETCH(QString, text);
        QFETCH(QString, reading);
        // Turns the reading into the same tag form as the data table, so one column can hold codes
        // and every kind of refusal.
        const SoilReading read = ReadSoilDescription(text);
        QString got;
        switch (read.status) {
        case SoilReadingStatus::Soil:
            got = QString::number(read.code);
            break;
        case SoilReadingStatus::Empty:
            got = QStringLiteral("empty");
            break;
        case SoilReadingStatus::Unknown:
            got = QStringLiteral("unknown");
            break;
        case SoilReadingStatus::Ambiguous:
            got = QStringLiteral("two soils: %1, %2").arg(read.principalWord, read.otherWord);
            break;
        case SoilReadingStatus::OutsideTheSoils:
            got = QStringLiteral("outside: ") + OtherStratumName(read.stratum);
            break;
        case SoilReadingStatus::NotOneOfTheSoils: {
            // The "not a soil" words are cut from the user-facing message between " reads as " and
            // ", which". For example, "\"x\" reads as sandy sand, which …" yields "sandy sand".
            const QString why = SoilReadingText(read, QStringLiteral("\"x\""));
            got = QStringLiteral("not a soil: ") + why.section(QStringLiteral(" reads as "), 1)
                                                       .section(QStringLiteral(", which"), 0, 0);
            break;
        }
        }
        QCOMPARE(got, reading);
        // The message text must be empty exactly when the reading is a soil, so the message
        // doubles as the test for whether the reading succeeded.
        QCOMPARE(SoilReadingText(read, QStringLiteral("\"x\"")).isEmpty(), read.isSoil());
    }

    // What the joined soils and the heading become: flagged as read from a
    // description, as any soil a description gives.
    void joinedAndHeadedDescriptionsAssigned()
    {
        // AssignSoil on joined soils that read alike gives the soil code, and only the
        // SoilFromDescription flag, with no extra mark.
        const SoilAssignment sand = AssignSoil(u"Dense brown SAND and GRAVEL", SoilMap{});
        QCOMPARE(sand.status, SoilAssignment::Status::Soil);
        QCOMPARE(sand.soilCode, 100);
        QCOMPARE(sand.flags, unsigned(SoilFromDescription));
        const SoilAssignment made =
            AssignSoil(u"MADE GROUND: Loose to Medium Dense, dark brown sand", SoilMap{});
        // A made-ground heading gives the Inert status. Its flags add NoResistance to
        // SoilFromDescription, and that is what describeRead shows as "no_resistance".
        QCOMPARE(made.status, SoilAssignment::Status::Inert);
        QCOMPARE(made.flags, unsigned(SoilFromDescription | NoResistance));
    }

    void everySoilByCodeAndBothNames()
    {
        // Walks every row of SoilCodeTable. Each code must be valid, must have the English name as
        // SoilName, and must be found again from its number, its English name and its Portuguese
        // name.
        for (std::size_t i = 0; i < kSoilCount; ++i) {
            const SoilCodeRow& row = SoilCodeTable[i];
            QVERIFY(IsSoilCode(row.code));
            QCOMPARE(SoilName(row.code), QString::fromUtf8(row.soil));
            QCOMPARE(SoilCodeFromText(QString::number(row.code)), std::optional<int>(row.code));
            QCOMPARE(SoilCodeFromText(QString::fromUtf8(row.soil)), std::optional<int>(row.code));
            QCOMPARE(SoilCodeFromText(QString::fromUtf8(row.soilPt)), std::optional<int>(row.code));
        }
        // 0 is neither a soil code nor a named soil, which is why the data tables use 0 for
        // "refused".
        QVERIFY(!IsSoilCode(0));
        QVERIFY(SoilName(0).isEmpty());
    }

    void csvGood_data()
    {
        // Each row is a whole CSV file and the expected describeRead text, optionally followed by
        // lines of the form "warning <line>: <part of message>".
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English, commas, LF")
            << QByteArray("borehole,depth,n,soil\nSP1,1,7,310\nSP1,2,8,Silty clay\n"
                          "SP1,3,8.5,silty sand\n")
            << QStringLiteral("SP1: 310/7 320/8 120/8.5");
        // Columns can come in any order under Portuguese names, separated by semicolons, with
        // decimal commas, CR LF line ends and a leading byte-order mark. Depth "2,0" is still
        // metre 2.
        QTest::newRow("Portuguese, any order, semicolons, decimal comma, CR LF, BOM")
            << QByteArray("\xEF\xBB\xBFSolo;NSPT;Furo;Profundidade\r\n"
                          "argila arenosa;7;SP 1;1\r\nareia siltosa;2,5;SP 1;2,0\r\n")
            << QStringLiteral("SP 1: 310/7 120/2.5");
        // Boreholes keep the order in which their names first appear (B before A), and each
        // borehole's layers are sorted by depth whatever the row order.
        QTest::newRow("interleaved boreholes, rows in any order")
            << QByteArray("borehole;depth;n;soil\nB;2;4;100\nA;1;1;300\nB;1;3;100\nA;2;2;300\n")
            << QStringLiteral("B: 100/3 100/4\nA: 300/1 300/2");
        // Shows blank lines, a row of empty fields, and a whitespace-only line being skipped; a
        // quoted name holding a comma; doubled quotes in a quoted field; an unused column; a final
        // line with no newline; and " 12 " read as 12.
        QTest::newRow("quotes, blank lines, empty rows, extra column")
            << QByteArray("borehole,notes,depth,n,soil\n\n\"SP, 1\",\"said \"\"soft\"\"\",1,0,"
                          "100\n,,,,\n  \n\"SP, 1\",,2, 12 ,\"Clay\"")
            << QStringLiteral("SP, 1: 100/0 300/12");
        QTest::newRow("descriptions in the soil column")
            << QByteArray("furo;profundidade;nspt;solo\nSP1;1;4;Stiff clay with sand\n"
                          "SP1;2;6;areia fina pouco argilosa\nSP1;3;9;silte argiloso com "
                          "pedregulhos\n")
            << QStringLiteral("SP1: 300/4 130/6 230/9");
        // A header with trailing empty columns (";;") and rows ending the same way is accepted,
        // and an office's own heading words are recognised as the four columns.
        QTest::newRow("headers as offices write them, trailing ;;")
            << QByteArray("Sondagem;Prof. (m);N SPT;Classifica\xC3\xA7\xC3\xA3o;;\n"
                          "SP-01;1;3;argila siltosa;;\nSP-01;2;5;Argila siltosa, mole;;\n")
            << QStringLiteral("SP-01: 320/3 320/5");
        // The elevation column ("cota") is ignored when a depth column is also present. Alone in
        // place of depth it is an error, as csvErrors shows.
        QTest::newRow("an elevation beside the depth is ignored")
            << QByteArray("furo;cota;prof;nspt;solo\nA;99,5;1;2;argila\n")
            << QStringLiteral("A: 300/2");
        // Depths at a metre plus 0.45, where a test ends, map to that metre: 1,45 → 1, 2 → 2, 3,45
        // → 3.
        QTest::newRow("depths where each test ends")
            << QByteArray("furo;prof;nspt;solo\nA;1,45;2;argila\nA;2;3;argila\nA;3,45;4;areia\n")
            << QStringLiteral("A: 300/2 300/3 100/4");
        QTest::newRow("tabs, as a spreadsheet copies")
            << QByteArray("Hole\tDepth (m)\tSPT\tDescription\nB1\t1\t4\tSoft grey CLAY\n"
                          "B1\t2\t6,5\tsand\n")
            << QStringLiteral("B1: 300/4 100/6.5");
        // The empty field between two tabs still counts as a field, so a field count off by one
        // would raise an error here.
        QTest::newRow("tabs around an empty field")
            << QByteArray("Hole\tNotes\tDepth (m)\tSPT\tDescription\nB1\t\t1\t4\tSoft grey CLAY\n"
                          "B1\tdry\t2\t6,5\t sand\n")
            << QStringLiteral("B1: 300/4 100/6.5");
        // A semicolon file may still use decimal points: 1.0 is metre 1 and 2.5 an N of 2.5.
        QTest::newRow("points under semicolons")
            << QByteArray("borehole;depth;n;soil\nX;1.0;2.5;100\n") << QStringLiteral("X: 100/2.5");
        // Lone CR line ends, including an empty line between two CRs, split rows just as LF does.
        QTest::newRow("CR line ends (old Mac files)")
            << QByteArray("borehole,depth,n,soil\rA,1,7,310\r\rA,2,8,320\r")
            << QStringLiteral("A: 310/7 320/8");
        QTest::newRow("LF, CR LF and CR mixed")
            << QByteArray("borehole,depth,n,soil\r\nA,1,7,310\rA,2,8,320\nA,3,9,120")
            << QStringLiteral("A: 310/7 320/8 120/9");
        // Extra columns are ignored up to the limit of fields on a line.
        QTest::newRow("1000 fields") << [] {
            // kMaxFields - 4 extra ",note" fields plus the four named columns make exactly
            // kMaxFields fields, which must still be accepted; csvErrors shows that one more is
            // refused.
            const QByteArray extra = QByteArray(",note").repeated(kMaxFields - 4);
            return "borehole,depth,n,soil" + extra + "\nA,1,7,310" + extra + '\n';
        }() << QStringLiteral("A: 310/7");
        QTest::newRow("a line of the longest length") << [] {
            // The ten bytes "A,1,7,310," plus kMaxLineBytes - 10 'x' bytes make a line of exactly
            // kMaxLineBytes before its CR LF, which must still be accepted.
            const QByteArray row = "A,1,7,310,";
            return "borehole,depth,n,soil,notes\n" + row +
                   QByteArray(kMaxLineBytes - row.size(), 'x') + "\r\n";
        }() << QStringLiteral("A: 310/7");
        // Drilling sheets as Brazilian offices type them.
        QTest::newRow("blow counts as sheets write them")
            << QByteArray("furo;prof;nspt;solo\nSP1;1,45;P;argila mole\nSP1;2,45;P/45;argila\n"
                          "SP1;3,45;0/45;argila\nSP1;4,45;3/30;argila\nSP1;5,45;30/15;areia\n"
                          "SP1;6,45;25/12,5 cm;areia\n")
            << QStringLiteral("SP1: 300/0[sampler_sank] 300/0[sampler_sank] 300/0[sampler_sank] "
                              "300/3 100/60[extrapolated] 100/60[extrapolated]");
        // Made ground, peat and organic clay get code 0 with no resistance, while keeping their N.
        // Gravel reads as sand (100) and is flagged stratum_as_soil.
        QTest::newRow("made ground, peat, organic clay: no resistance; gravel as sand")
            << QByteArray("furo;prof;nspt;solo\nSP1;1;3;aterro\nSP1;2;2;Turfa preta\n"
                          "SP1;3;5;argila org\xC3\xA2nica\nSP1;4;8;areia\nSP1;5;12;pedregulho\n")
            << QStringLiteral("SP1: 0/3[no_resistance] 0/2[no_resistance] 0/5[no_resistance] "
                              "100/8 100/12[stratum_as_soil]");
        // A metre with no row lying between tested metres gets an interpolated N, here (4 + 8) / 2
        // = 6, and the soil of the row above (300), so it is flagged soil_from_above.
        QTest::newRow("a missing metre: interpolated, the soil of the row above")
            << QByteArray("furo;prof;nspt;solo\nSP1;1;4;argila\nSP1;3;8;areia\n")
            << QStringLiteral("SP1: 300/4 300/6[interpolated,soil_from_above] 100/8");
        // Metre 1 has no row above it, and metres 3 and 5 are more than… only metre 4 lies within
        // 2 m of tests on both sides (2 and 6), giving 4 + (10 − 4)·2/4 = 7. The other gaps get
        // no_test with N 0.
        QTest::newRow("a gap over 2 m and no first metre: no test")
            << QByteArray("furo;prof;nspt;solo\nSP1;2;4;argila\nSP1;6;10;areia\n")
            << QStringLiteral(
                   "SP1: 0/0[no_test] 300/4 0/0[no_test] 300/7[interpolated,soil_from_above] "
                   "0/0[no_test] 100/10");
        // The interpolated metre copies code 0 and no_resistance from the made ground above it,
        // while its N is still (2 + 6) / 2 = 4.
        QTest::newRow("the metre above an interpolated one is made ground")
            << QByteArray("furo;prof;nspt;solo\nSP1;1;2;aterro\nSP1;3;6;argila\n")
            << QStringLiteral(
                   "SP1: 0/2[no_resistance] 0/4[interpolated,no_resistance,soil_from_above] "
                   "300/6");
        QTest::newRow("two rows for a metre: the lower N")
            << QByteArray("furo;prof;nspt;solo\nA;1;5;argila\nA;2;7;argila\nA;2,45;4;areia\n"
                          "A;3;6;argila\n")
            << QStringLiteral("A: 300/5 100/4[lower_of_two] 300/6\n"
                              "warning 4: borehole \"A\" has 2 rows for metre 2 (lines 3 and 4): "
                              "the lower N, 4 (line 4), is used");
        // The higher N of a metre gives none to the metre below either.
        QTest::newRow("two rows for a metre above a missing one")
            << QByteArray("furo;prof;nspt;solo\nA;2;60;argila\nA;2,45;3;argila\nA;4;12;areia\n")
            << QStringLiteral(
                   "A: 0/0[no_test] 300/3[lower_of_two] 300/7.5[interpolated,soil_from_above] "
                   "100/12\n"
                   "warning 3: 2 rows for metre 2");
        // Equal N on two rows still flags lower_of_two, and the first line (2) is named as the one
        // used.
        QTest::newRow("the same row twice")
            << QByteArray("furo;prof;nspt;solo\nA;1;5;argila\nA;1;5;argila\n")
            << QStringLiteral("A: 300/5[lower_of_two]\nwarning 3: 2 rows for metre 1 (lines 2 "
                              "and 3): the lower N, 5 (line 2)");
        // A rock stratum ends the log at the metre above it, and A's rows below, including the
        // unreadable N "impenetrável", are not read at all. B stops at 1 m, before its rock row.
        QTest::newRow("rock: the log stops above it, rows below unread")
            << QByteArray("furo;prof;nspt;solo\nA;1;5;argila\nA;2;12;areia\n"
                          "A;3;50/10;altera\xC3\xA7\xC3\xA3o de rocha\n"
                          "A;4;impenetr\xC3\xA1vel;?\nB;1;7;areia\nB;2;30/5;matac\xC3\xA3o\n")
            << QStringLiteral("A: 300/5 100/12\nB: 100/7\n"
                              "warning 4: the log of borehole \"A\" stops at 2 m, above "
                              "\"altera\u00E7\u00E3o de rocha\"\n"
                              "warning 7: the log of borehole \"B\" stops at 1 m");
        QTest::newRow("water level, coordinates and ground level")
            << QByteArray("Furo;Prof. (m);NSPT;Solo;Este;Norte;N.A. (m);Cota da boca\n"
                          "SP1;1;3;argila;331200,5;7395100;2,3;\n"
                          "SP1;2;5;argila;331200,5;7395100;;101,2\n"
                          "SP2;1;4;areia;;;seco;\nSP2;2;4;areia;;;;99\nSP2;3;4;areia;;;;98\n")
            << QStringLiteral("SP1: 300/3 300/5 (x 331200.5, y 7395100, water 2.3, ground 101.2)\n"
                              "SP2: 100/4 100/4 100/4 (x -, y -, water -, ground 99)\n"
                              "warning 4: the water level \"seco\" of borehole \"SP2\" is not "
                              "a depth in metres; it is not read\n"
                              "warning 6: the ground level of borehole \"SP2\" is \"98\" here but "
                              "99 on line 5; the first is kept");
        // A full sheet. Metre 1 is P (sampler sank) in made ground. 3/30 gives N 3. Metre 3 is
        // interpolated (3 + 7) / 2 = 5 with the soil from above. 30/15 gives 60. The rock row ends
        // the log at 5 m, and the water level becomes 2.3.
        QTest::newRow("the guide's drilling sheet")
            << QByteArray("Sondagem;Prof. (m);N SPT;Classifica\xC3\xA7\xC3\xA3o;N.A. (m);;\n"
                          "SP-01;1,45;P;aterro;2,30;;\n"
                          "SP-01;2,45;3/30;argila siltosa, mole, cinza escura;;;\n"
                          "SP-01;4,45;7;areia fina pouco argilosa;;;\n"
                          "SP-01;5,45;30/15;areia compacta;;;\n"
                          "SP-01;6,45;50/5;altera\xC3\xA7\xC3\xA3o de rocha;;;\n")
            << QStringLiteral("SP-01: 0/0[sampler_sank,no_resistance] 320/3 "
                              "320/5[interpolated,soil_from_above] "
                              "130/7 100/60[extrapolated] (x -, y -, water 2.3, ground -)\n"
                              "warning 6: stops at 5 m");
        // English site column names are read too, and a water level of 0 is kept as a value rather
        // than taken as absent.
        QTest::newRow("English site columns")
            << QByteArray("borehole,x,y,water level,ground level,depth,n,soil\n"
                          "B1,10.5,-20,0,5.25,1,3,clay\n")
            << QStringLiteral("B1: 300/3 (x 10.5, y -20, water 0, ground 5.25)");
        QTest::newRow("100 layers") << [] {
            QByteArray file("borehole,depth,n,soil\n");
            // Rows are written from depth 100 up to 1, giving 100 layers, the deepest allowed;
            // csvErrors refuses depth 101.
            for (int d = 100; d >= 1; --d)
                file += "deep," + QByteArray::number(d) + ",1,200\n";
            return file;
        }() << QStringLiteral("deep: ") + QStringList(100, QStringLiteral("200/1")).join(u' ');
    }

    void csvGood()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        // The file name passed in is what messages cite; this test only checks that nothing
        // failed.
        const ReadResult result = ReadCsv(file, QStringLiteral("in.csv"));
        QVERIFY2(!result.error, qPrintable(errorOf(result.error)));
        // errors lists every refused borehole, so a clean file must leave it empty as well as
        // leaving error unset.
        QVERIFY(result.errors.empty());
        // The boreholes, then "warning <line>: <a part of its message>" lines.
        QStringList lines = expected.split(u'\n');
        QStringList warnings;
        // Warning lines must come last in the expected text. They are taken off the end and
        // prepended, so they keep their own order.
        while (!lines.isEmpty() && lines.last().startsWith(u"warning "_s))
            warnings.prepend(lines.takeLast());
        QCOMPARE(describeRead(result.boreholes), lines.join(u'\n'));
        QCOMPARE(int(result.warnings.size()), int(warnings.size()));
        for (qsizetype i = 0; i < warnings.size(); ++i) {
            // From "warning 4: text", section 1 is "4:" and chopping the colon leaves the line
            // number. Section 2 onward is the part the warning's message must contain.
            const QString line = warnings[i].section(u' ', 1, 1).chopped(1);
            const QString what = warnings[i].section(u' ', 2);
            QCOMPARE(result.warnings[std::size_t(i)].line, line.toLongLong());
            QVERIFY2(result.warnings[std::size_t(i)].message.contains(what),
                     qPrintable(result.warnings[std::size_t(i)].message));
        }
    }

    // A spreadsheet in Windows saves "CSV" as Windows-1252: read as such,
    // with a warning; UTF-8 (and bytes that are neither) as before.
    void csvWindows1252()
    {
        const QByteArray file("Sondagem;Profundidade;NSPT;Classifica\xE7\xE3o\n"
                              "SP\x96"
                              "01;1;3;argila org\xE2nica\nSP\x96"
                              "01;1,45;3;areia\n");
        const ReadResult organic = ReadCsv(file, QStringLiteral("log.csv"));
        QVERIFY2(!organic.error, qPrintable(errorOf(organic.error)));
        // Both rows fall in metre 1 (depth 1 and 1,45) with equal N 3. The first row, with the
        // organic soil, is kept, which gives lower_of_two, no_resistance, and recoded for the
        // re-decoded text.
        QCOMPARE(describeRead(organic.boreholes),
                 QStringLiteral("SP\u201301: 0/3[lower_of_two,no_resistance,recoded]"));
        QCOMPARE(organic.boreholes[0].layers[0].soilText, QStringLiteral("argila org\u00E2nica"));
        // One warning is for the encoding and one for the metre with two rows, so the count is 2.
        QCOMPARE(organic.warnings.size(), size_t(2)); // the encoding, the metre twice

        const QByteArray sand("Sondagem;Profundidade;NSPT;Classifica\xE7\xE3o\n"
                              "SP\x96"
                              "01;1,45;3;areia\n");
        // With one row there is no duplicate metre, so the only warning is the encoding one, and
        // it must name Windows-1252.
        const ReadResult read = ReadCsv(sand, QStringLiteral("log.csv"));
        QVERIFY2(!read.error, qPrintable(errorOf(read.error)));
        QCOMPARE(describeRead(read.boreholes), QStringLiteral("SP\u201301: 100/3"));
        QCOMPARE(read.warnings.size(), size_t(1));
        QVERIFY(read.warnings[0].toString().contains(QStringLiteral("Windows-1252")));

        // IsUtf8 must accept well-formed UTF-8 and refuse each malformed sequence listed,
        // including the Windows-1252 bytes used above.
        QVERIFY(detail::IsUtf8("a\xC3\xA7\xF0\x9F\x98\x80"));
        for (const char* bad :
             {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE7\xE3o"})
            QVERIFY2(!detail::IsUtf8(bad), bad);
    }

    void csvErrors_data()
    {
        // Each row is a CSV that must be refused whole, the line the error names (0 for none), and
        // part of the message.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("what"); // a part of the message
        const QByteArray h = "borehole;depth;n;soil\n";
        QTest::newRow("empty") << QByteArray() << 0 << QStringLiteral("empty");
        QTest::newRow("no soil column")
            << QByteArray("\nborehole;depth;n\nA;1;1\n") << 2 << QStringLiteral("no column soil");
        QTest::newRow("an elevation for a depth")
            << QByteArray("furo;cota;nspt;solo\nA;99;1;100\n") << 1
            << QStringLiteral("\"cota\" is an elevation, not a depth");
        QTest::newRow("column twice")
            << QByteArray("borehole;depth;n;soil;solo\n") << 1 << QStringLiteral("twice");
        QTest::newRow("blows beyond a test drive") << h + "A;1;5;100\nA;2;5/45;100\n"
                                                   << 3 << QStringLiteral("N \"5/45\": 5 blows");
        QTest::newRow("N of no known notation")
            << h + "A;1;impenetr\xC3\xA1vel;100\n"
            << 2 << QStringLiteral("N \"impenetr\u00E1vel\" is not a number (nor blows");
        QTest::newRow("negative N") << h + "A;1;-1;100\n" << 2 << QStringLiteral("negative");
        // Exponent notation such as 1e3 and grouped thousands such as "1.000,5" are not accepted
        // as numbers.
        QTest::newRow("N not a number") << h + "A;1;1e3;100\n"
                                        << 2 << QStringLiteral("not a number");
        QTest::newRow("N missing") << h + "A;1;;100\n" << 2 << QStringLiteral("N is missing");
        QTest::newRow("grouped thousands") << h + "A;1;1.000,5;100\n"
                                           << 2 << QStringLiteral("not a number");
        // 3,5 is neither a whole metre nor a metre plus 0.45, so it maps to no metre.
        QTest::newRow("depth not whole")
            << h + "A;1;1;100\nA;3,5;1;100\n"
            << 3 << QStringLiteral("neither a whole metre nor the end of a test");
        // Depths must lie from 1 to 100 m: 0 is above 1 m and 101 below 100 m.
        QTest::newRow("depth 0") << h + "A;0;1;100\n" << 2 << QStringLiteral("above 1 m");
        QTest::newRow("depth 101") << h + "A;101;1;100\n" << 2 << QStringLiteral("below 100 m");
        QTest::newRow("code 0") << h + "A;1;1;0\n" << 2 << QStringLiteral("code 0");
        // Rock in the first row leaves the borehole without a single tested metre, so it is
        // refused, naming 0 m.
        QTest::newRow("rock from the first metre")
            << h + "A;1;1;rocha\nA;2;1;100\n"
            << 2
            << QStringLiteral("borehole \"A\" stops at 0 m, in \"rocha\", above its first test");
        QTest::newRow("description of two soils")
            << h + "A;1;1;100\nA;2;1;Soft clay and sand\n"
            << 3
            << QStringLiteral("\"Soft clay and sand\" names two soils (clay, sand): choose one");
        QTest::newRow("unknown soil")
            << h + "A;1;1;Firm brown\n"
            << 2 << QStringLiteral("\"Firm brown\" names none of the 15 soils");
        QTest::newRow("no name") << h + "A;1;1;100\n;2;1;100\n"
                                 << 3 << QStringLiteral("the row names no borehole");
        // A comma file whose row has five fields gets a hint about decimal commas, since "2,5"
        // unquoted splits into two fields.
        QTest::newRow("field count")
            << QByteArray("borehole,depth,n,soil\nA,1,2,5,100\n") << 2
            << QStringLiteral("5 fields where the header has 4 (a decimal comma");
        QTest::newRow("quoted decimal comma in a comma file")
            << QByteArray("borehole,depth,n,soil\nA,1,\"2,5\",100\n") << 2
            << QStringLiteral("N \"2,5\" is not a number");
        QTest::newRow("comma then point") << h + "A;1;2,5;100\nA;2;2.5;100\n"
                                          << 3 << QStringLiteral("line 2 writes a decimal comma");
        // The byte that is not UTF-8 sits inside a soil name that is refused anyway, so the file
        // is still decoded as Windows-1252 and the message shows the decoded accent.
        QTest::newRow("Windows-1252 read as such")
            << h + "A;1;1;S\xE3o Paulo\n"
            << 2 << QStringLiteral("\"S\u00E3o Paulo\" names none of the 15 soils");
        QTest::newRow("open quote") << h + "\"A;1;1;100\n" << 2 << QStringLiteral("not closed");
        QTest::newRow("header only") << h << 1 << QStringLiteral("no rows");
        QTest::newRow("a results CSV")
            << QByteArray("borehole,method,pile,tip_depth_m,Rl_kN,Rp_kN,R_kN,Pa_kN,Pa_partial_kN\n"
                          "\"'-A\",av,steel,1,24,257.1,281.1,140.6,\n")
            << 1 << QStringLiteral("the header has no column depth");

        // Hostile and damaged files: refused at once, with the limit named.
        QTest::newRow("a line longer than 64 KiB")
            << csvWithRow("A,1,1,100," + QByteArray(70 * 1024, 'x')) << 2
            << QStringLiteral("longer than 65536 bytes");
        QTest::newRow("a line one byte too long")
            << h + "A;1;1;100\n" + QByteArray(kMaxLineBytes + 1, ';') << 3
            << QStringLiteral("longer than 65536 bytes");
        // 10 MiB of commas with no line end is one overlong first line.
        QTest::newRow("10 MB of commas")
            << QByteArray(10 * 1024 * 1024, ',') << 1 << QStringLiteral("longer than 65536 bytes");
        // Four fields plus kMaxFields - 3 more commas give kMaxFields + 1 fields, one over the
        // limit.
        QTest::newRow("1001 fields") << csvWithRow("A,1,1,100" + QByteArray(kMaxFields - 3, ','))
                                     << 2 << QStringLiteral("more than 1000 fields");
        QTest::newRow("1001 fields in the header")
            << QByteArray("borehole,depth,n,soil" + QByteArray(kMaxFields - 3, ',') + "\n") << 1
            << QStringLiteral("more than 1000 fields");
        QTest::newRow("a NUL byte")
            << withNul(h + "A;1;1;100\nA;2;1@;100\n") << 3 << QStringLiteral("NUL byte");
        // Every ASCII byte is followed by a zero byte, the little-endian UTF-16 layout. The
        // expected error names UTF-16 rather than the NUL bytes.
        QTest::newRow("UTF-16") << [] {
            QByteArray utf16le;
            for (const char c : QByteArray("borehole,depth,n,soil\r\n"))
                utf16le.append(c).append('\0');
            return utf16le;
        }() << 1 << QStringLiteral("UTF-16");
        QTest::newRow("zero bytes")
            << QByteArray(1024 * 1024, '\0') << 1 << QStringLiteral("NUL byte");
        QTest::newRow("CR line ends: the line is counted")
            << QByteArray("borehole;depth;n;soil\rA;1;1;100\rA;2;x;100\r") << 3
            << QStringLiteral("N \"x\" is not a number");
        // A % in a name stays text in the message.
        QTest::newRow("name with %1") << h + "X%1;1;1;rocha\n"
                                      << 2 << QStringLiteral("borehole \"X%1\" stops at 0 m");
        // The ESC byte in the refused soil text is shown as U+FFFD in the message, so a terminal
        // never receives it.
        QTest::newRow("control characters in a refused value")
            << h + "A;1;1;\x1b[2Jpeat\n"
            << 2 << QStringLiteral("\"\uFFFD[2Jpeat\" names none of the 15 soils");
    }

    void csvErrors()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, what);
        // A file name with a directory checks that the message keeps the path exactly as given.
        const ReadResult result = ReadCsv(file, QStringLiteral("site/furos.csv"));
        QVERIFY(result.error);
        // A refused file yields no boreholes at all, not just the ones before the error.
        QVERIFY(result.boreholes.empty());
        const QString text = result.error->toString();
        QCOMPARE(result.error->line, line);
        QVERIFY2(!hasControlCharacter(text), qPrintable(text));
        QVERIFY2(text.startsWith(line ? QStringLiteral("site/furos.csv:%1: ").arg(line)
                                      : QStringLiteral("site/furos.csv: ")),
                 qPrintable(text));
        QVERIFY2(text.contains(what), qPrintable(text));
        QVERIFY(result.warnings.empty());
        // The single error reported is the first entry of errors, which is how callers that show
        // one message and callers that list them all stay in agreement.
        QCOMPARE(result.errors.front().message, result.error->message);
    }

    // The user's mapping comes before the rules: a description they read
    // cannot decide, a stratum taken otherwise, the log stopped.
    void csvSoilMap()
    {
        const QByteArray file("furo;prof;nspt;solo\nA;1;3;Soft clay and sand\nA;2;4;ATERRO\n"
                              "A;3;5;areia\nA;4;50/5;cascalho grosso\nA;5;9;Firm  brown\n"
                              "B;1;2;soft CLAY and sand\nB;2;3;argila e silte\n");
        // Unmapped: each text that needs a mapping once, in line order (not
        // the one below the stop the mapping sets).
        const ReadResult unmapped = ReadCsv(file, u"f.csv"_s);
        QVERIFY(unmapped.error);
        QCOMPARE(unmapped.error->line, 2);
        QCOMPARE(
            unmapped.unmappedSoils,
            (std::vector<QString>{u"Soft clay and sand"_s, u"Firm  brown"_s, u"argila e silte"_s}));

        SoilMap map;
        map.set(u"soft clay and sand"_s, SoilChoice{Treatment::Soil, 310});
        map.set(u"Aterro"_s, SoilChoice{Treatment::Soil, 300});
        map.set(u"Cascalho  grosso"_s, SoilChoice{Treatment::StopLog, 0});
        // A mapping comes before the rules: made ground mapped to soil 300 takes that code instead
        // of no resistance.
        const ReadResult mapped = ReadCsv(file, u"f.csv"_s, map);
        QVERIFY2(!mapped.error, qPrintable(errorOf(mapped.error)));
        // A reads three metres and then stops at the mapped stop on metre 4, so "Firm  brown"
        // below it is never reached and no longer counts as unmapped.
        QCOMPARE(describeRead(mapped.boreholes),
                 u"A: 310/3[soil_mapped] 300/4[soil_mapped] 100/5"_s);
        // B still has "argila e silte" unmapped, so only B is refused; A is read and the file as a
        // whole is not refused.
        QCOMPARE(mapped.errors.size(), std::size_t(1));
        QCOMPARE(mapped.errors[0].borehole, u"B"_s);
        QCOMPARE(mapped.unmappedSoils, std::vector<QString>{u"argila e silte"_s});
        QCOMPARE(mapped.warnings.size(), std::size_t(1));
        QVERIFY(mapped.warnings[0].message.contains(u"stops at 3 m"_s));
        // A mapped layer keeps the text as the file wrote it, not the mapping key, and keeps its
        // source line.
        const Layer& first = mapped.boreholes[0].layers[0];
        QCOMPARE(first.soilText, u"Soft clay and sand"_s);
        QCOMPARE(first.line, 2);
    }

    // Every bad line is reported in one pass: a bad row refuses its borehole
    // alone, and the others are read; a row that belongs to no borehole that
    // can be trusted refuses the file.
    void csvRefusedBoreholes_data()
    {
        // Each row is a file, the describeRead text of the boreholes read, the first expected
        // errors as "line|borehole|part of message", the total error count, and whether more were
        // found than kept.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("read"); // describeRead; empty: nothing read
        QTest::addColumn<QStringList>(
            "errors");                  // "line|borehole|a part of the message", the first ones
        QTest::addColumn<int>("count"); // of errors
        QTest::addColumn<bool>("more");
        const QByteArray h = "furo;prof;nspt;solo\n";
        QTest::newRow("bad lines of two boreholes, the third read")
            << h + "A;1;3;argila\nB;1;x;areia\nC;1;4;argila\nA;2;5/45;argila\n"
                   "B;2;2;Soft clay and sand\nA;3;4;Firm brown\nC;2;6;areia\nB;2,5;1;areia\n"
            << u"C: 300/4 100/6"_s
            << QStringList{u"3|B|N \"x\" is not a number"_s, u"5|A|N \"5/45\": 5 blows"_s,
                           u"6|B|names two soils (clay, sand)"_s,
                           u"7|A|\"Firm brown\" names none of the 15 soils"_s,
                           u"9|B|\"2,5\" is neither a whole metre"_s}
            << 5 << false;
        QTest::newRow("one row, two faults")
            << h + "A;1;-2;turfa e areia\nB;1;1;areia\n"
            << u"B: 100/1"_s << QStringList{u"2|A|N \"-2\" is negative"_s, u"2|A|names two soils"_s}
            << 2 << false;
        // With every borehole refused, nothing is read, and the expected empty read text makes
        // csvRefusedBoreholes require that error is set.
        QTest::newRow("every borehole refused")
            << h + "A;1;x;argila\nB;1;1;\n"
            << QString() << QStringList{u"2|A|N \"x\""_s, u"3|B|the soil is missing"_s} << 2
            << false;
        QTest::newRow("names alike but for control characters")
            << h + "A\x01;1;1;100\nA\x02;1;1;100\n"
            << u"A\uFFFD: 100/1"_s
            << QStringList{u"3|A\uFFFD|names of this line and line 2 differ only in control "
                           "characters"_s}
            << 1 << false;
        // Errors that belong to no borehole have an empty borehole field and refuse the whole
        // file, but the earlier error for A is still reported.
        QTest::newRow("a row of no borehole refuses the file, all reported")
            << h + "A;1;x;argila\n;2;1;argila\nB;1;1;argila\nB;2;1;areia;9\n"
            << QString()
            << QStringList{u"2|A|N \"x\""_s, u"3||the row names no borehole"_s,
                           u"5||5 fields where the header has 4"_s}
            << 3 << false;
        // Mixed decimal separators are an error of the whole file: both refusals carry no borehole
        // and nothing is read.
        QTest::newRow("separators mixed refuse the file")
            << h + "A;1;2,5;argila\nB;1;2.5;argila\nB;2;3.5;argila\n"
            << QString()
            << QStringList{u"3||\"2.5\" has a decimal point but line 2 writes a decimal comma"_s,
                           u"4||\"3.5\" has a decimal point"_s}
            << 2 << false;
        QTest::newRow("at most 100 errors") <<
            [&h] {
                QByteArray file = h;
                // 60 bad A rows and 60 bad B rows give 120 errors, more than kMaxReadErrors. The
                // count stops at the limit and moreErrors is set, while C on the last line is
                // still read.
                for (int i = 1; i <= 60; ++i)
                    file += "A;" + QByteArray::number(i) + ";x;argila\nB;" + QByteArray::number(i) +
                            ";1;?\n";
                return file + "C;1;1;argila\n";
            }() << u"C: 300/1"_s << QStringList{u"2|A|N \"x\""_s, u"3|B|\"?\" names none"_s}
                                            << int(kMaxReadErrors) << true;
    }

    void csvRefusedBoreholes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, read);
        QFETCH(QStringList, errors);
        QFETCH(int, count);
        QFETCH(bool, more);
        // With no mapping passed, every text needing one is a refusal.
        const ReadResult result = ReadCsv(file, u"f.csv"_s);
        QCOMPARE(describeRead(result.boreholes), read);
        QCOMPARE(int(result.errors.size()), count);
        QCOMPARE(result.moreErrors, more);
        for (qsizetype i = 0; i < errors.size(); ++i) {
            const ReadError& error = result.errors[std::size_t(i)];
            const QStringList expected = errors[i].split(u'|');
            QCOMPARE(error.line, expected[0].toLongLong());
            QCOMPARE(error.borehole, expected[1]);
            QCOMPARE(error.file, u"f.csv"_s);
            QVERIFY2(error.message.contains(expected[2]), qPrintable(error.message));
        }
        // The file counts as refused exactly when nothing was read. Then error is the first error
        // and no warnings are returned.
        QCOMPARE(bool(result.error), read.isEmpty());
        if (result.error) {
            QCOMPARE(result.error->message, result.errors.front().message);
            QVERIFY(result.warnings.empty());
        }
    }

    // The classification of GEOL_DESC, through a whole file.
    // SPT results written as text: N and flags, or why not.
    void blowCountTexts_data()
    {
        // n is the N expected from ReadBlowCountText. -1 means a refusal whose reason quotes the
        // text; -2 means the text is not this notation, with no reason given.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("n"); // -1: refused, -2: not this notation
        QTest::addColumn<unsigned>("flags");
        // P, P/45 and 0/45 all mean the sampler sank: N 0 with SamplerSank.
        QTest::newRow("P") << u"P"_s << 0.0 << unsigned(SamplerSank);
        QTest::newRow("P/45") << u"P/45"_s << 0.0 << unsigned(SamplerSank);
        QTest::newRow("0/45") << u"0/45"_s << 0.0 << unsigned(SamplerSank);
        QTest::newRow("3/30 is N 3") << u"3/30"_s << 3.0 << 0u;
        // Penetration without a unit is in centimetres: 30 blows over 15 cm gives 30·30/15 = 60.
        // 12,5 cm gives 30·30/12.5 = 72. With "mm", 50 over 125 mm gives 50·300/125 = 120, always
        // flagged extrapolated.
        QTest::newRow("30/15 cm") << u"30/15"_s << 60.0 << unsigned(NExtrapolated);
        QTest::newRow("decimal comma cm") << u"30/12,5"_s << 72.0 << unsigned(NExtrapolated);
        QTest::newRow("50/125mm") << u"50/125mm"_s << 120.0 << unsigned(NExtrapolated);
        QTest::newRow("50/125 mm") << u" 50/125 mm "_s << 120.0 << unsigned(NExtrapolated);
        // A full 300 mm drive gives N equal to its blows, with no extrapolation flag.
        QTest::newRow("25/300mm") << u"25/300mm"_s << 25.0 << 0u;
        QTest::newRow("beyond a test drive") << u"5/45"_s << -1.0 << 0u;
        QTest::newRow("no penetration") << u"3/0"_s << -1.0 << 0u;
        QTest::newRow("not blows") << u"x/30"_s << -1.0 << 0u;
        QTest::newRow("fractional blows") << u"2,5/30"_s << -1.0 << 0u;
        // A plain number or a word is left to other readers, so it must return nullopt with an
        // empty reason.
        QTest::newRow("a plain N") << u"12"_s << -2.0 << 0u;
        QTest::newRow("a word") << u"refusal"_s << -2.0 << 0u;
    }

    void blowCountTexts()
    {
        QFETCH(QString, text);
        QFETCH(double, n);
        QFETCH(unsigned, flags);
        QString why;
        // why receives the refusal reason; a -2 row requires it to stay empty.
        const std::optional<detail::BlowCount> count = detail::ReadBlowCountText(text, &why);
        if (n == -2) {
            QVERIFY(!count);
            QVERIFY(why.isEmpty());
        } else if (n == -1) {
            QVERIFY(!count);
            // The reason must quote the text without its outer blanks, which is how a user finds
            // the cell.
            QVERIFY2(why.contains(text.trimmed()), qPrintable(why));
        } else {
            QVERIFY2(count, qPrintable(why));
            QCOMPARE(count->n, n);
            QCOMPARE(count->flags, flags);
        }
    }

    // SPT results as contractors report them (AGS4 ISPT_REP): N from the test
    // drive's blows and penetration; the N written before them only when no
    // blows are written; a seating refusal is no test.
    void reportedSptTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("n"); // -1: refused, -2: not this notation
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<QString>("warning"); // a part of it; empty: none
        // x marks an N extrapolated from a short test drive. refusal is the pair of flags a
        // seating-drive refusal gives.
        const unsigned x = NExtrapolated;
        const unsigned refusal = NoTest | SeatingRefusal;
        const QString differs = u"reports N = "_s;
        const QString seating = u"refusal in its seating drive (75 blows for 76 mm)"_s;
        // The test drive is 50 blows over 290 mm, so N = 50·300/290 ≈ 51.72. That differs from the
        // written N=50, so the warning quotes both numbers with one decimal.
        QTest::newRow("seating, then 50 for 290mm")
            << u"N=50 (8,8/50 for 290mm)"_s << 50 * 300 / 290.0 << x
            << u"reports N = 50, but its test drive, 50 blows for 290 mm, gives N = 51.7"_s;
        QTest::newRow("11,18/50 for 255mm")
            << u"N=50 (11,18/50 for 255mm)"_s << 50 * 300 / 255.0 << x << differs;
        // A seating drive ended short, then 50 blows over 30 mm, gives 50·300/30 = 500. The second
        // row likewise gives 50·300/5 = 3000.
        QTest::newRow("seating ended short, then 50 for 30mm")
            << u"N=50 (25 for 75mm/50 for 30mm)"_s << 500.0 << x << differs;
        QTest::newRow("25 for 10mm/50 for 5mm")
            << u"N=50 (25 for 10mm/50 for 5mm)"_s << 3000.0 << x << differs;
        QTest::newRow("lone test drive") << u"50 BLOWS for 225mm"_s << 50 * 300 / 225.0 << x
                                         << QString();
        QTest::newRow("lone, no blows word") << u"50 for 225 mm"_s << 50 * 300 / 225.0 << x
                                             << QString();
        // "blow" singular over a full 300 mm gives N 50 exactly, with no flag.
        QTest::newRow("lone, a full drive") << u"50 blow for 300mm"_s << 50.0 << 0u << QString();
        QTest::newRow("lone, in brackets")
            << u"N=50 (50 for 225mm)"_s << 50 * 300 / 225.0 << x << differs;
        // 75 blows for 76 mm in the seating drive is a refusal. N is 0 with NoTest and
        // SeatingRefusal, and blanks and letter case around the parts do not matter (next row).
        QTest::newRow("refusal in the seating drive")
            << u"0 (75 for 76mm/,,,)"_s << 0.0 << refusal << seating;
        QTest::newRow("refusal, spaced, N= written")
            << u" n = 50 ( 75 BLOWS FOR 76 MM / ) "_s << 0.0 << refusal << seating;
        QTest::newRow("full test") << u"N=23 (3,4/5,6,6,6)"_s << 23.0 << 0u << QString();
        // With no N= the N is the sum of the four test-drive increments, 4 + 5 + 6 + 7 = 22.
        QTest::newRow("full test, no N=") << u"(2,3/4,5,6,7)"_s << 22.0 << 0u << QString();
        // A written N half a blow from the computed 23 gives no warning, while 24 does.
        QTest::newRow("a written N half a blow off") << u"N=23.5 (3,4/5,6,6,6)"_s << 23.0 << 0u
                                                     << QString();
        QTest::newRow("a written N that differs")
            << u"N=24 (3,4/5,6,6,6)"_s << 23.0 << 0u
            << u"reports N = 24, but its test drive, 23 blows for 300 mm, gives N = 23.0"_s;
        QTest::newRow("missing N=") << u"50 (8,8/50 for 290 MM)"_s << 50 * 300 / 290.0 << x
                                    << differs;
        // The last increment ended after 45 mm, so the test drive is 75 + 45 = 120 mm: 50·300/120
        // = 125.
        QTest::newRow("increments, the last ended short")
            << u"N=50 (10,12/20,30 for 45mm)"_s << 50 * 300 / 120.0 << x << differs;
        // A seating drive followed by four zero increments means the sampler sank: N 0.
        QTest::newRow("no test-drive blows after 0")
            << u"0 (3,4/0,0,0,0)"_s << 0.0 << unsigned(SamplerSank) << QString();
        QTest::newRow("N= alone") << u"N=12"_s << 12.0 << 0u << QString();
        // These forms are malformed reported results: a drive with no penetration, three seating
        // increments, a blank increment, nothing after seating, or words in brackets. Each is
        // refused.
        QTest::newRow("test drive without its penetration") << u"N=50 (8,8/50)"_s << -1.0 << 0u
                                                            << QString();
        QTest::newRow("three seating increments")
            << u"N=50 (8,8,8/50 for 290mm)"_s << -1.0 << 0u << QString();
        QTest::newRow("a blank between increments")
            << u"N=17 (8,8/5,,6,6)"_s << -1.0 << 0u << QString();
        QTest::newRow("full seating, then nothing") << u"N=0 (8,8/,,,)"_s << -1.0 << 0u
                                                    << QString();
        QTest::newRow("an increment beyond 75 mm among others")
            << u"N=50 (8,8/10,40 for 100mm)"_s << -1.0 << 0u << QString();
        QTest::newRow("beyond the test drive") << u"50 for 400mm"_s << -1.0 << 0u << QString();
        QTest::newRow("brackets of words") << u"N=50 (refused)"_s << -1.0 << 0u << QString();
        QTest::newRow("a plain N") << u"12"_s << -2.0 << 0u << QString();
        QTest::newRow("a word") << u"refusal"_s << -2.0 << 0u << QString();
    }

    void reportedSptTexts()
    {
        QFETCH(QString, text);
        QFETCH(double, n);
        QFETCH(unsigned, flags);
        QFETCH(QString, warning);
        QString why;
        const std::optional<detail::BlowCount> count = detail::ReadBlowCountText(text, &why);
        if (n == -2) {
            QVERIFY(!count);
            QVERIFY(why.isEmpty());
        } else if (n == -1) {
            QVERIFY(!count);
            QVERIFY2(why.contains(text.trimmed()), qPrintable(why));
        } else {
            QVERIFY2(count, qPrintable(why));
            // qFuzzyCompare cannot compare with 0, so both sides are shifted by 1. This keeps the
            // N 0 rows comparable while 51.72… is still checked to about twelve digits.
            QVERIFY2(qFuzzyCompare(count->n + 1, n + 1), qPrintable(QString::number(count->n)));
            QCOMPARE(count->flags, flags);
            // An empty expected warning requires the count's warning to be empty; otherwise it
            // must contain the expected part.
            QVERIFY2(warning.isEmpty() ? count->warning.isEmpty()
                                       : count->warning.contains(warning),
                     qPrintable(count->warning));
        }
    }

    // A borehole CSV reads the same texts: a seating refusal is a metre
    // without a test, with its warning.
    void csvReportedResults()
    {
        // Metres 2 and 4 hold a seating refusal. Metre 2 lies between tests, so it is interpolated
        // (4 + 8) / 2 = 6 and keeps the seating_refusal flag. Metre 4 is last and stays no_test
        // with N 0.
        const ReadResult read =
            ReadCsv("furo;prof;nspt;solo\nSP1;1;4;300\nSP1;2;0 (75 for 76mm/,,,);100\nSP1;3;8;300\n"
                    "SP1;4;0 (75 for 76mm/,,,);120\n",
                    u"f.csv"_s);
        QVERIFY2(!read.error, qPrintable(errorOf(read.error)));
        QCOMPARE(describeRead(read.boreholes),
                 u"SP1: 300/4 100/6[interpolated,seating_refusal] 300/8 "
                 u"120/0[no_test,seating_refusal]"_s);
        QCOMPARE(read.warnings.size(), std::size_t(2));
        QVERIFY2(read.warnings[0].toString().startsWith(
                     u"f.csv:3: warning: \"0 (75 for 76mm/,,,)\": the test met refusal"_s),
                 qPrintable(read.warnings[0].toString()));
    }

    // An AGS4 file of contractors' reported results with ISPT_NVAL empty: each
    // test reads as its form says; one that does not read leaves out only
    // itself; a location whose strata stop above its last tests stops at the
    // last metre they cover.
    void agsReportedResults()
    {
        // Builds an ISPT row with ISPT_NVAL empty and the reported result in ISPT_REP, matching
        // the three headings passed below.
        const auto rep = [](const char* id, const char* top, const char* result) {
            return QStringLiteral("\"DATA\",\"%1\",\"%2\",\"\",\"%3\"")
                .arg(QLatin1StringView(id), QLatin1StringView(top), QLatin1StringView(result));
        };
        const QByteArray file = agsFile(
            {rep("BH1", "1.00", "N=50 (8,8/50 for 290mm)"), rep("BH1", "2.00", "0 (75 for 76mm/,,,)"),
             rep("BH1", "3.00", "N=23 (3,4/5,6,6,6)"), rep("BH1", "4.00", "25*/75 refused"),
             rep("BH1", "5.00", "50 BLOWS for 225mm"), rep("BH2", "1.00", "N=10"),
             rep("BH2", "2.00", "N=12"), rep("BH2", "3.00", "14"), rep("BH2", "4.00", "N=16"),
             rep("BH3", "1.00", "N=5 (whatever)")},
            {u"\"DATA\",\"BH1\",\"0\",\"10\",\"CLAY\""_s, u"\"DATA\",\"BH2\",\"0\",\"1.2\",\"CLAY\""_s,
             u"\"DATA\",\"BH2\",\"1.2\",\"2.4\",\"SAND\""_s,
             u"\"DATA\",\"BH3\",\"0\",\"10\",\"CLAY\""_s},
            {u"\"DATA\",\"BH1\""_s, u"\"DATA\",\"BH2\""_s, u"\"DATA\",\"BH3\""_s},
            {u"ISPT_TOP"_s, u"ISPT_NVAL"_s, u"ISPT_REP"_s});
        const ReadResult result = ReadAgs(file, QStringLiteral("site.ags"));
        QVERIFY2(!result.error, qPrintable(errorOf(result.error)));
        // BH3 is refused, leaving BH1 and BH2.
        QCOMPARE(result.boreholes.size(), std::size_t(2));
        QStringList layers;
        for (const Borehole& borehole : result.boreholes)
            for (const Layer& layer : borehole.layers)
                layers << QStringLiteral("%1 %2 %3")
                              .arg(borehole.name, QString::number(layer.n, 'f', 2),
                                   LayerFlagKeys(layer.flags & kNFlags));
        const double first = 50 * 300 / 290.0, last = 50 * 300 / 225.0;
        QCOMPARE(layers,
                 (QStringList{
                     u"BH1 %1 extrapolated"_s.arg(first, 0, 'f', 2),
                     u"BH1 %1 extrapolated,interpolated,seating_refusal"_s.arg((first + 23) / 2,
                                                                               0, 'f', 2),
                     u"BH1 23.00 "_s,
                     u"BH1 %1 extrapolated,interpolated"_s.arg((23 + last) / 2, 0, 'f', 2),
                     u"BH1 %1 extrapolated"_s.arg(last, 0, 'f', 2),
                     u"BH2 10.00 "_s, u"BH2 12.00 "_s}));
        QStringList warnings;
        for (const ReadWarning& warning : result.warnings)
            warnings << warning.toString();
        const QString all = warnings.join(u'\n');
        // BH1's tests are on lines t to t + 4, so the refusal is t + 1 and the left-out test t +
        // 3.
        const int t = kFirstIsptLine + 2; // below two more LOCA rows
        for (const QString& expected :
             {u"site.ags:%1: warning: location \"BH1\": \"N=50 (8,8/50 for 290mm)\" reports N = 50"_s.arg(t),
              u"site.ags:%1: warning: location \"BH1\": \"0 (75 for 76mm/,,,)\": the test met refusal in its seating drive"_s.arg(t + 1),
              u"site.ags:%1: warning: location \"BH1\": ISPT_REP: \"25*/75 refused\" is neither an N"_s.arg(t + 3),
              u"; the test is left out and its metre read as without one"_s,
              u"location \"BH2\": no GEOL stratum below 2.4 m; the log stops at 2 m"_s})
            QVERIFY2(all.contains(expected), qPrintable(all));
        // BH3: its only test does not read, so nothing of it can be computed.
        QCOMPARE(result.errors.size(), std::size_t(1));
        QVERIFY2(result.errors[0].message.contains(u"location \"BH3\": ISPT_REP: \"N=5 (whatever)\": the blows in brackets"_s),
                 qPrintable(result.errors[0].message));
    }

    // Metres without a test: interpolated when a test lies within 2 m above
    // and below, else no N; two tests in a metre: the lower.
    void layersFromTests_data()
    {
        // Each row gives test depths, the metre being the ceiling of the depth, their N, and the
        // expected N per metre. "-" means no test, an "i" suffix interpolated, and ",2" the lower
        // of two tests.
        QTest::addColumn<QList<double>>("depths"); // the test depths (metre = ceil)
        QTest::addColumn<QList<double>>("ns");
        QTest::addColumn<QString>(
            "expected"); // per metre: N, "-" for no test, "i" interpolated, "2" lower of two
        QTest::newRow("every metre")
            << QList<double>{1, 2, 3} << QList<double>{5, 6, 7} << u"5 6 7"_s;
        // Interpolation is linear in depth between the tests either side. Metre 2 gets 4 + (10 −
        // 4)·(2 − 1)/(2.5 − 1) = 8, and metre 5 gets 16 + (10 − 16)·(5 − 4)/(5.5 − 4) = 12.
        QTest::newRow("every 1.5 m") << QList<double>{1, 2.5, 4, 5.5}
                                     << QList<double>{4, 10, 16, 10} << u"4 8i 10 16 12i 10"_s;
        // A first test at 1.2 m falls in metre 2, so metre 1 has no test.
        QTest::newRow("first test at 1.20 m")
            << QList<double>{1.2, 2.2} << QList<double>{3, 5} << u"- 3 5"_s;
        QTest::newRow("first test at 3 m")
            << QList<double>{3, 4} << QList<double>{8, 9} << u"- - 8 9"_s;
        // Only metre 3 lies within 2 m of both tests (1 and 5), giving 2 + 8·2/4 = 6. Metres 2 and
        // 4 are 3 m from one side and get no N.
        QTest::newRow("a gap of 4 m")
            << QList<double>{1, 5} << QList<double>{2, 10} << u"2 - 6i - 10"_s;
        // 1 and 1.5 both fall in metre 2 after the ceiling, so metre 2 keeps 3, the lower of 9 and
        // 3.
        QTest::newRow("two in a metre")
            << QList<double>{1, 1.5, 2, 3} << QList<double>{9, 3, 7, 8} << u"9 3,2 8"_s;
    }

    void layersFromTests()
    {
        QFETCH(QList<double>, depths);
        QFETCH(QList<double>, ns);
        QFETCH(QString, expected);
        std::vector<detail::TestAt> tests;
        for (qsizetype i = depths.size() - 1; i >= 0; --i) // in any order
            tests.push_back(detail::TestAt{int(std::ceil(depths[i])), depths[i], ns[i], 0, 10 + i});
        const std::vector<Layer> layers = detail::LayersFromTests(std::move(tests));
        QStringList got;
        for (const Layer& layer : layers) {
            // An untested metre must carry N 0, so code that reads n without checking NoTest still
            // sees 0.
            if (layer.flags & NoTest) {
                QCOMPARE(layer.n, 0.0);
                got << u"-"_s;
                continue;
            }
            QString cell = QString::number(layer.n);
            if (layer.flags & NInterpolated)
                cell += u'i';
            if (layer.flags & LowerOfTwoTests)
                cell += u",2"_s;
            got << cell;
        }
        QCOMPARE(got.join(u' '), expected);
    }

    // A metre between a test and an incomplete one is an estimate as well.
    void interpolatedTowardsAnIncompleteTest()
    {
        // Metre 2 is halfway between N 10 at metre 1 and the extrapolated 60 at metre 3: (10 + 60)
        // / 2 = 35. It inherits NExtrapolated as well as NInterpolated, while metre 1 keeps no
        // flags.
        const std::vector<Layer> layers = detail::LayersFromTests(
            {detail::TestAt{1, 1, 10, 0, 5}, detail::TestAt{3, 3, 60, NExtrapolated, 6}});
        QCOMPARE(layers.size(), 3u);
        QCOMPARE(layers[1].n, 35.0);
        QCOMPARE(layers[1].flags, unsigned(NInterpolated | NExtrapolated));
        QCOMPARE(layers[0].flags, 0u);
    }

    void agsClassification_data()
    {
        QTest::addColumn<QString>("description");
        // Code -1 means the file is refused because of the GEOL row; 0 means the layer reads with
        // no resistance.
        QTest::addColumn<int>("code"); // -1: refused, 0: no resistance (inert)
        QTest::newRow("sandy clay") << QStringLiteral("Firm brown sandy CLAY") << 310;
        QTest::newRow("silty sand") << QStringLiteral("Medium dense silty SAND") << 120;
        QTest::newRow("two modifiers")
            << QStringLiteral("Stiff grey clayey sandy SILT with rootlets") << 231;
        QTest::newRow("minor constituent first")
            << QStringLiteral("soft sand lenses in sandy silty clay") << 312;
        QTest::newRow("no capitals: the first soil noun")
            << QStringLiteral("Stiff clay with sand") << 300;
        QTest::newRow("second sentence")
            << QStringLiteral("Firm brown clay. Sand is fine to coarse.") << 300;
        QTest::newRow("Portuguese") << QStringLiteral("Argila siltosa, mole, cinza escura") << 320;
        QTest::newRow("two soils") << QStringLiteral("Soft clay and sand") << -1;
        QTest::newRow("modifier after the principal ignored")
            << QStringLiteral("Firm CLAY, locally silty") << 300;
        QTest::newRow("punctuation") << QStringLiteral("Dense, orange-brown, silty SAND.") << 120;
        QTest::newRow("all capitals") << QStringLiteral("SILTY SAND") << 120;
        QTest::newRow("gravel: as sand") << QStringLiteral("Dense sandy GRAVEL") << 100;
        QTest::newRow("made ground") << QStringLiteral("MADE GROUND") << 0;
        QTest::newRow("topsoil") << QStringLiteral("Topsoil") << 0;
        QTest::newRow("three modifiers") << QStringLiteral("silty sandy clayey SAND") << -1;
        QTest::newRow("modifier of itself") << QStringLiteral("sandy SAND") << -1;
        QTest::newRow("no soil word") << QStringLiteral("Firm brown, with rootlets") << -1;
        QTest::newRow("empty") << QString() << -1;
    }

    void agsClassification()
    {
        QFETCH(QString, description);
        QFETCH(int, code);
        // Doubles any quote in the description so it stays one AGS4 field.
        QString quoted = description;
        quoted.replace(u'"', QStringLiteral("\"\""));
        // One test at 1.00 m in one stratum from 0 to 3 m, so metre 1 takes this description's
        // soil.
        const QByteArray file =
            agsFile({QStringLiteral("\"DATA\",\"BH1\",\"1.00\",\"12\"")},
                    {QStringLiteral("\"DATA\",\"BH1\",\"0.00\",\"3.00\",\"%1\"").arg(quoted)});
        const ReadResult result = ReadAgs(file, QStringLiteral("site.ags"));
        if (code < 0) {
            QVERIFY(result.error);
            QCOMPARE(result.error->line, kFirstIsptLine + 6); // the GEOL row
            QCOMPARE(result.error->borehole, u"BH1"_s);
            QVERIFY2(result.error->toString().startsWith(QStringLiteral("site.ags:23: ")),
                     qPrintable(errorOf(result.error)));
        } else {
            QVERIFY2(!result.error, qPrintable(errorOf(result.error)));
            // A code of 0 must show the "r" mark for no resistance; a soil code shows no mark.
            QCOMPARE(describeFlags(result.boreholes),
                     QStringLiteral("BH1: %1/12%2").arg(code).arg(code ? u""_s : u"r"_s));
            // The layer keeps the description as written, for display.
            QCOMPARE(result.boreholes[0].layers[0].soilText, description);
        }
    }

    // A description that names no one soil is refused with the reason.
    void agsDescriptionRefusedWithItsReason()
    {
        // "Soft clay and sand" is Ambiguous, so the whole file is refused at the GEOL row with
        // that reading's message.
        const QByteArray file =
            agsFile({QStringLiteral("\"DATA\",\"BH1\",\"1.00\",\"12\"")},
                    {QStringLiteral("\"DATA\",\"BH1\",\"0.00\",\"3.00\",\"Soft clay and sand\"")});
        const ReadResult result = ReadAgs(file, QStringLiteral("site.ags"));
        QVERIFY(result.error);
        QCOMPARE(result.error->toString(),
                 QStringLiteral("site.ags:23: location \"BH1\": GEOL_DESC: \"Soft clay and sand\" "
                                "names two soils (clay, sand): choose one"));
    }

    void agsGood_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }

    void agsGood()
    {
        QFETCH(QByteArray, lineEnd);
        // Two locations, tests out of order; a metre's soil is the stratum at
        // its middle (metre 2, tested at 2.00 m in the stratum below, is
        // sandy clay); the deepest stratum takes a depth at its base; groups
        // not read.
        const QByteArray file = agsFile(
            {
                QStringLiteral("\"DATA\",\"BH1\",\"2.00\",\"8\""),
                QStringLiteral("\"DATA\",\"BH2\",\"0.55\",\"3\""),
                QStringLiteral("\"DATA\",\"BH1\",\"1.00\",\"7\""),
                QStringLiteral("\"DATA\",\"BH1\",\"2.45\",\"9\""),
                QStringLiteral("\"DATA\",\"BH1\",\"4.50\",\"25\""),
                QStringLiteral("\"DATA\",\"BH1\",\"3.5\",\"16\""),
            },
            {
                QStringLiteral("\"DATA\",\"BH1\",\"0.00\",\"0.30\",\"TOPSOIL\""),
                QStringLiteral("\"DATA\",\"BH1\",\"0.30\",\"2.00\",\"Firm brown sandy CLAY\""),
                QStringLiteral("\"DATA\",\"BH1\",\"2.00\",\"3.50\",\"Medium dense silty SAND\""),
                QStringLiteral("\"DATA\",\"BH1\",\"3.50\",\"4.50\",\"Stiff silty CLAY\""),
                QStringLiteral("\"DATA\",\"BH2\",\"0.00\",\"1.00\",\"Loose SAND, \"\"wet\"\"\""),
            },
            {QStringLiteral("\"DATA\",\"BH1\""), QStringLiteral("\"DATA\",\"BH2\"")});
        // The CR LF line ends from ags() are swapped for each row's line end, so the same
        // expectation checks LF and lone CR files.
        const ReadResult result =
            ReadAgs(QByteArray(file).replace("\r\n", lineEnd), QStringLiteral("site.ags"));
        QVERIFY2(!result.error, qPrintable(errorOf(result.error)));
        // Tests at 1, 2, 2.45, 3.5 and 4.5 m fall in metres 1 to 5 by ceiling. Metre 3's middle,
        // 2.5 m, is in the sand. Metre 4's middle, 3.5 m, is at a boundary and goes to the lower
        // stratum (clay). Metre 5's middle, 4.5 m, is the base of the deepest stratum and still
        // takes it.
        QCOMPARE(describe(result.boreholes),
                 QStringLiteral("BH1: 310/7 310/8 120/9 320/16 320/25\nBH2: 100/3"));
        QVERIFY(result.warnings.empty());
    }

    // Files as site investigations deliver them: incomplete tests, tests at
    // any depth, locations without tests, strata outside the soils, text
    // that is not UTF-8.
    void agsDeliveries_data()
    {
        // Each row is a whole AGS4 file, its describeFlags text, and part of the single expected
        // warning ("" for none).
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected"); // describeFlags()
        QTest::addColumn<QString>("warning");  // in the one warning; "" for none
        // The full ISPT heading list, so spt() rows can fill ISPT_MAIN, ISPT_NPEN, ISPT_PEN1,
        // ISPT_PEN2 and ISPT_REP.
        const QStringList full = {u"ISPT_TOP"_s,  u"ISPT_NVAL"_s, u"ISPT_MAIN"_s, u"ISPT_NPEN"_s,
                                  u"ISPT_PEN1"_s, u"ISPT_PEN2"_s, u"ISPT_REP"_s};
        // top, NVAL, MAIN, NPEN, PEN1, PEN2, REP
        const auto spt = [](const QString& top, const QString& nval, const QString& main = {},
                            const QString& npen = {}, const QString& pen1 = {},
                            const QString& pen2 = {}, const QString& rep = {}) {
            return QStringLiteral(
                       "\"DATA\",\"BH1\",\"%1\",\"%2\",\"%3\",\"%4\",\"%5\",\"%6\",\"%7\"")
                .arg(top, nval, main, npen, pen1, pen2, rep);
        };
        const QStringList bh1 = {u"\"DATA\",\"BH1\""_s};
        const QStringList clay = {u"\"DATA\",\"BH1\",\"0\",\"20\",\"Firm CLAY\""_s};
        // With ISPT_NVAL empty, MAIN 50 over NPEN 275 minus 150 mm of seating gives 50·300/125 =
        // 120, extrapolated. MAIN 12 over 450 − 150 = 300 mm gives 12.
        QTest::newRow("incomplete: MAIN over NPEN less 150 mm")
            << agsFile({spt(u"1"_s, {}, u"50"_s, u"275"_s), spt(u"2"_s, {}, u"12"_s, u"450"_s)},
                       clay, bh1, full)
            << u"BH1: 300/120x 300/12"_s << QString();
        // PEN1 75 + PEN2 75 is the seating, leaving 250 − 150 = 100 mm for 40 blows: 40·300/100 =
        // 120.
        QTest::newRow("incomplete: the seating from PEN1 and PEN2")
            << agsFile({spt(u"1"_s, {}, u"40"_s, u"250"_s, u"75"_s, u"75"_s)}, clay, bh1, full)
            << u"BH1: 300/120x"_s << QString();
        // ISPT_REP is in millimetres whether or not "mm" is written, so 50/125 gives 120 either
        // way.
        QTest::newRow("incomplete: REP in mm, with or without the unit")
            << agsFile({spt(u"1"_s, {}, {}, {}, {}, {}, u"50/125mm"_s),
                        spt(u"2"_s, {}, {}, {}, {}, {}, u"50/125"_s)},
                       clay, bh1, full)
            << u"BH1: 300/120x 300/120x"_s << QString();
        // An NVAL of 50/75mm gives 50·300/75 = 200, and 0/450 means the sampler sank (p).
        QTest::newRow("NVAL written as blows/penetration")
            << agsFile({spt(u"1"_s, u"50/75mm"_s), spt(u"2"_s, u"0/450"_s)}, clay, bh1, full)
            << u"BH1: 300/200x 300/0p"_s << QString();
        // A numeric NVAL wins over MAIN, NPEN and REP on the same row.
        QTest::newRow("a numeric NVAL comes first")
            << agsFile({spt(u"1"_s, u"17"_s, u"50"_s, u"275"_s, {}, {}, u"50/125mm"_s)}, clay, bh1,
                       full)
            << u"BH1: 300/17"_s << QString();
        QTest::newRow("every 1.5 m")
            << agsFile({spt(u"1.00"_s, u"4"_s), spt(u"2.50"_s, u"10"_s), spt(u"4.00"_s, u"16"_s),
                        spt(u"5.50"_s, u"10"_s)},
                       clay, bh1, full)
            << u"BH1: 300/4 300/8i 300/10 300/16 300/12i 300/10"_s << QString();
        // Both 1.20 and 1.65 fall in metre 2, which keeps 4 (the lower, marked 2), and metre 1 has
        // no test.
        QTest::newRow("first test at 1.20 m; two in a metre")
            << agsFile({spt(u"1.20"_s, u"6"_s), spt(u"1.65"_s, u"4"_s)}, clay, bh1, full)
            << u"BH1: 300/0- 300/42"_s << QString();
        // TP1 has no test and is left out with a warning, while BH1 is read.
        QTest::newRow("a location without tests is left out")
            << agsFile({spt(u"1"_s, u"5"_s)}, clay, {u"\"DATA\",\"TP1\""_s, u"\"DATA\",\"BH1\""_s},
                       full)
            << u"BH1: 300/5"_s << u"location \"TP1\" has no SPT test"_s;
        // The 0.50 to 0.50 stratum has no thickness and is skipped, so its ambiguous text never
        // causes a refusal.
        QTest::newRow("a stratum of no thickness is ignored")
            << agsFile({spt(u"1"_s, u"5"_s)},
                       {u"\"DATA\",\"BH1\",\"0.50\",\"0.50\",\"Soft clay and sand\""_s,
                        u"\"DATA\",\"BH1\",\"0\",\"2\",\"SAND\""_s},
                       bh1, full)
            << u"BH1: 100/5"_s << QString();
        // Bytes that are not UTF-8 in SAMP, a group not read, neither refuse the file nor trigger
        // the encoding warning.
        QTest::newRow("bytes not UTF-8 in a group not read")
            << agsFile({spt(u"1"_s, u"5"_s)}, clay, bh1, full,
                       {u"\"GROUP\",\"SAMP\""_s, u"\"HEADING\",\"LOCA_ID\",\"SAMP_REM\""_s,
                        u"\"DATA\",\"BH1\",\"Bearing 45<B0> <FF><FE>\""_s})
            << u"BH1: 300/5"_s << QString();
        // A byte that is not UTF-8 in a read description makes the file decode as Windows-1252, so
        // the layer carries the w mark and one warning names the encoding.
        QTest::newRow("a description in Windows-1252")
            << agsFile({spt(u"1"_s, u"5"_s)},
                       {u"\"DATA\",\"BH1\",\"0\",\"2\",\"Areia argilosa m<E9>dia\""_s}, bh1, full)
            << u"BH1: 130/5w"_s << u"Windows-1252"_s;
        QTest::newRow("made ground: no resistance")
            << agsFile({spt(u"1"_s, u"5"_s), spt(u"2"_s, u"7"_s)},
                       {u"\"DATA\",\"BH1\",\"0\",\"1.2\",\"MADE GROUND\""_s,
                        u"\"DATA\",\"BH1\",\"1.2\",\"5\",\"Soft CLAY\""_s},
                       bh1, full)
            << u"BH1: 0/5r 300/7"_s << QString();
        // The sandstone from 2.5 m ends the log at 2 m, the last whole metre above it, so tests at
        // 3 and 4 m are not used.
        QTest::newRow("rock: the log stops above it")
            << agsFile({spt(u"1"_s, u"5"_s), spt(u"2"_s, u"7"_s), spt(u"3"_s, u"50"_s),
                        spt(u"4"_s, u"60"_s)},
                       {u"\"DATA\",\"BH1\",\"0\",\"2.5\",\"Soft CLAY\""_s,
                        u"\"DATA\",\"BH1\",\"2.5\",\"9\",\"Weak grey SANDSTONE\""_s},
                       bh1, full)
            << u"BH1: 300/5 300/7"_s << u"the log stops at 2 m, above the stratum from 2.5 m"_s;
        // 7 at 1.00 m. At 2.50 m, MAIN 50 over 275 − 150 = 125 mm gives 120 in metre 3. Metre 2 is
        // 7 + (120 − 7)·1/1.5 ≈ 82.333, both extrapolated and interpolated. Metre 4 at 3.5 m gives
        // 9. Topsoil ends at 0.30, so metre 1's middle is in the sandy clay.
        QTest::newRow("the guide's example")
            << agsFile({spt(u"1.00"_s, u"7"_s), spt(u"2.50"_s, {}, u"50"_s, u"275"_s),
                        spt(u"3.50"_s, u"9"_s)},
                       {u"\"DATA\",\"BH1\",\"0.00\",\"0.30\",\"TOPSOIL\""_s,
                        u"\"DATA\",\"BH1\",\"0.30\",\"2.00\",\"Firm brown sandy CLAY\""_s,
                        u"\"DATA\",\"BH1\",\"2.00\",\"4.00\",\"Medium dense silty SAND\""_s},
                       bh1, full)
            << u"BH1: 310/7 310/82.3333xi 120/120x 120/9"_s << QString();
    }

    void agsDeliveries()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QFETCH(QString, warning);
        const ReadResult result = ReadAgs(file, QStringLiteral("site.ags"));
        QVERIFY2(!result.error, qPrintable(errorOf(result.error)));
        QVERIFY(result.errors.empty());
        QCOMPARE(describeFlags(result.boreholes), expected);
        // Zero or exactly one warning, as the row says.
        QCOMPARE(result.warnings.size(), std::size_t(warning.isEmpty() ? 0 : 1));
        if (!warning.isEmpty())
            QVERIFY2(result.warnings[0].toString().contains(warning),
                     qPrintable(result.warnings[0].toString()));
    }

    // One pass reports every error, each naming its location; the locations
    // without errors are read.
    void agsOnePass()
    {
        // An ISPT row with the default two headings, top and NVAL, for the given location.
        const auto test = [](const char* id, const char* top, const char* n) {
            return QStringLiteral("\"DATA\",\"%1\",\"%2\",\"%3\"")
                .arg(QLatin1StringView(id), QLatin1StringView(top), QLatin1StringView(n));
        };
        const QByteArray file = agsFile(
            {test("BH1", "1", "5"), test("BH2", "1", "x"), test("BH2", "2", "-3"),
             test("BH3", "1", "8")},
            {u"\"DATA\",\"BH1\",\"0\",\"5\",\"CLAY\""_s, u"\"DATA\",\"BH2\",\"0\",\"5\",\"CLAY\""_s,
             u"\"DATA\",\"BH3\",\"0\",\"5\",\"Soft clay and sand\""_s},
            {u"\"DATA\",\"BH1\""_s, u"\"DATA\",\"BH2\""_s, u"\"DATA\",\"BH3\""_s});
        const ReadResult result = ReadAgs(file, QStringLiteral("site.ags"));
        QVERIFY2(!result.error, qPrintable(errorOf(result.error)));
        // The refusals leave BH1 alone, and error stays unset because some location was read.
        QCOMPARE(describe(result.boreholes), u"BH1: 300/5"_s);
        QStringList got;
        for (const ReadError& error : result.errors)
            got << QStringLiteral("%1 %2 %3")
                       .arg(error.borehole)
                       .arg(error.line)
                       .arg(error.message.section(u':', 1, 1).trimmed());
        QCOMPARE(got,
                 (QStringList{u"BH2 20 ISPT_NVAL \"x\" is neither an N nor "
                              "blows/penetration (\"50/125mm\")"_s,
                              u"BH2 21 ISPT_NVAL \"-3\" is negative"_s, u"BH3 30 GEOL_DESC"_s}));
        QVERIFY(result.errors[2].message.contains(u"\"Soft clay and sand\" names two soils"_s));
        // The ambiguous description is also offered for a mapping, as in CSV.
        QCOMPARE(result.unmappedSoils, std::vector<QString>{u"Soft clay and sand"_s});
        QVERIFY(!result.moreErrors);

        // Beyond kMaxReadErrors: the first ones, and a word that there are more.
        QStringList many;
        for (int i = 1; i <= 150; ++i)
            many << test("BH1", QByteArray::number(i % 100 + 1).constData(), "bad");
        const ReadResult flood =
            ReadAgs(agsFile(many, {u"\"DATA\",\"BH1\",\"0\",\"5\",\"CLAY\""_s}),
                    QStringLiteral("site.ags"));
        QVERIFY(flood.error);
        QCOMPARE(flood.errors.size(), kMaxReadErrors);
        QVERIFY(flood.moreErrors);
        QCOMPARE(flood.error->line, kFirstIsptLine);
        QCOMPARE(flood.errors.back().line, kFirstIsptLine + qint64(kMaxReadErrors) - 1);
    }

    // What an AGS4 file says of the project and each location besides its
    // layers: none of it enters the methods.
    void agsSite()
    {
        // Written with ags() directly, so only the listed groups and headings exist; LOCA has no
        // TYPE row.
        const QByteArray file = ags({
            u"\"GROUP\",\"PROJ\""_s,
            u"\"HEADING\",\"PROJ_ID\",\"PROJ_NAME\",\"PROJ_CLNT\""_s,
            u"\"DATA\",\"P1\",\"Quay wall\",\"Port <authority>\""_s,
            u"\"GROUP\",\"LOCA\""_s,
            u"\"HEADING\",\"LOCA_ID\",\"LOCA_NATE\",\"LOCA_NATN\",\"LOCA_GL\",\"LOCA_FDEP\""_s,
            u"\"UNIT\",\"\",\"m\",\"m\",\"m\",\"m\""_s,
            u"\"DATA\",\"BH1\",\"523145.20\",\"181234.75\",\"12.35\",\"15.00\""_s,
            u"\"DATA\",\"BH2\",\"\",\"\",\"about 10\",\"\""_s,
            u"\"GROUP\",\"ISPT\""_s,
            u"\"HEADING\",\"LOCA_ID\",\"ISPT_TOP\",\"ISPT_NVAL\""_s,
            u"\"DATA\",\"BH1\",\"1\",\"5\""_s,
            u"\"DATA\",\"BH2\",\"1\",\"6\""_s,
            u"\"GROUP\",\"GEOL\""_s,
            u"\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\",\"GEOL_BASE\",\"GEOL_DESC\""_s,
            u"\"DATA\",\"BH1\",\"0\",\"3\",\"CLAY\""_s,
            u"\"DATA\",\"BH2\",\"0\",\"3\",\"CLAY\""_s,
            u"\"GROUP\",\"WSTG\""_s,
            u"\"HEADING\",\"LOCA_ID\",\"WSTG_DPTH\""_s,
            u"\"DATA\",\"BH1\",\"3.20\""_s,
            u"\"DATA\",\"BH1\",\"2.50\""_s,
            u"\"DATA\",\"BH2\",\"4.00\""_s,
            u"\"GROUP\",\"WSTD\""_s,
            u"\"HEADING\",\"LOCA_ID\",\"WSTG_DPTH\",\"WSTD_NMIN\",\"WSTD_POST\""_s,
            u"\"DATA\",\"BH1\",\"2.50\",\"20\",\"1.80\""_s,
        });
        const ReadResult result = ReadAgs(file, QStringLiteral("site.ags"));
        QVERIFY2(!result.error, qPrintable(errorOf(result.error)));
        QCOMPARE(result.project.name, u"Quay wall"_s);
        QCOMPARE(result.project.client, u"Port <authority>"_s);
        QCOMPARE(result.boreholes.size(), std::size_t(2));
        const BoreholeSite& one = result.boreholes[0].site;
        QCOMPARE(one.x, std::optional<double>(523145.20));
        QCOMPARE(one.y, std::optional<double>(181234.75));
        QCOMPARE(one.groundLevel, std::optional<double>(12.35));
        QCOMPARE(one.finalDepth, std::optional<double>(15.0));
        // Two strike rows (3.20 and 2.50) and a standing row for the 2.50 strike with WSTD_POST
        // 1.80: the standing level is taken.
        QCOMPARE(one.waterDepth, std::optional<double>(1.80)); // after standing, not the strike
        const BoreholeSite& two = result.boreholes[1].site;
        QVERIFY(!two.x && !two.y && !two.groundLevel && !two.finalDepth);
        // With no WSTD row, BH2's only strike, 4.00, is its water depth.
        QCOMPARE(two.waterDepth, std::optional<double>(4.0));
        QCOMPARE(result.warnings.size(), std::size_t(1));
        QVERIFY2(result.warnings[0].toString().startsWith(
                     u"site.ags:8: warning: LOCA_GL \"about 10\""_s),
                 qPrintable(result.warnings[0].toString()));
    }

    void agsErrors_data()
    {
        // Each row is an AGS4 file that must be refused, the line cited (0 for none), and part of
        // the message.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("what");
        const QString geol = QStringLiteral("\"DATA\",\"BH1\",\"0\",\"10\",\"silty CLAY\"");
        const auto test = [](const char* top, const char* n) {
            return QStringLiteral("\"DATA\",\"BH1\",\"%1\",\"%2\"")
                .arg(QLatin1StringView(top), QLatin1StringView(n));
        };
        const int t = kFirstIsptLine;
        // What one location's rows hold refuses that location (here the
        // only one): the message names it.
        QTest::newRow("N not read") << agsFile({test("1", "many")}, {geol}) << t
                                    << QStringLiteral("location \"BH1\": ISPT_NVAL \"many\" is "
                                                      "neither an N nor blows/penetration");
        QTest::newRow("blows beyond the test drive")
            << agsFile({test("1", "50/400mm")}, {geol}) << t
            << QStringLiteral("ISPT_NVAL: \"50/400mm\"");
        QTest::newRow("no N") << agsFile({test("1", "")}, {geol}) << t
                              << QStringLiteral("ISPT_NVAL is empty, and neither ISPT_MAIN");
        const QStringList full = {u"ISPT_TOP"_s, u"ISPT_NVAL"_s, u"ISPT_MAIN"_s, u"ISPT_NPEN"_s,
                                  u"ISPT_REP"_s};
        // NPEN 120 mm is less than the 150 mm seating drive, so no test drive remains.
        QTest::newRow("no test drive")
            << agsFile({u"\"DATA\",\"BH1\",\"1\",\"\",\"0\",\"120\",\"\""_s}, {geol},
                       {u"\"DATA\",\"BH1\""_s}, full)
            << t << QStringLiteral("ISPT_NPEN 120 mm less the seating drive's 150 mm");
        QTest::newRow("reported result not read")
            << agsFile({u"\"DATA\",\"BH1\",\"1\",\"\",\"\",\"\",\"25*/75 refused\""_s}, {geol},
                       {u"\"DATA\",\"BH1\""_s}, full)
            << t << QStringLiteral("ISPT_REP: \"25*/75 refused");
        QTest::newRow("penetration in m")
            << QByteArray(agsFile({test("1", "3")}, {geol}, {u"\"DATA\",\"BH1\""_s},
                                  {u"ISPT_TOP"_s, u"ISPT_NVAL"_s, u"ISPT_NPEN"_s})
                              .replace("\"mm\"", "\"m\""))
            << 15 << QStringLiteral("the unit of ISPT_NPEN is \"m\"; it must be mm");
        QTest::newRow("test at the surface")
            << agsFile({test("0", "3")}, {geol}) << t << QStringLiteral("outside 0 to 100 m");
        // The stratum ends at 0.4 m, so neither metre 1's middle (0.5 m) nor the test's 1 m depth
        // lies in any stratum.
        QTest::newRow("test below any stratum")
            << agsFile({test("1", "3")},
                       {QStringLiteral("\"DATA\",\"BH1\",\"0\",\"0.4\",\"CLAY\"")})
            << t << QStringLiteral("no GEOL stratum at 0.5 m nor at the test's depth, 1 m");
        // Rock from 0.5 m leaves no whole metre above it, so the error cites the GEOL row, t + 6.
        QTest::newRow("rock from the surface")
            << agsFile({test("1", "3")},
                       {QStringLiteral("\"DATA\",\"BH1\",\"0.5\",\"10\",\"Weak grey SANDSTONE\"")})
            << t + 6 << QStringLiteral("no SPT test lies in a whole metre above it");
        QTest::newRow("overlapping strata")
            << agsFile({test("1", "3")},
                       {geol, QStringLiteral("\"DATA\",\"BH1\",\"5\",\"6\",\"CLAY\"")})
            << t + 7 << QStringLiteral("overlaps the one on line 23");
        QTest::newRow("unknown location")
            << agsFile({QStringLiteral("\"DATA\",\"BH9\",\"1\",\"3\"")}, {geol}) << t
            << QStringLiteral("location \"BH9\": named in ISPT, but LOCA does not list it");
        QTest::newRow("no location with tests")
            << agsFile({}, {geol}, {u"\"DATA\",\"TP1\""_s, u"\"DATA\",\"TP2\""_s}) << 0
            << QStringLiteral("no location in LOCA has an SPT test");
        QTest::newRow("field count") << agsFile({QStringLiteral("\"DATA\",\"BH1\",\"1\"")}, {geol})
                                     << t << QStringLiteral("3 fields where the HEADING line");
        QTest::newRow("depth in feet")
            << QByteArray(agsFile({test("1", "3")}, {geol})
                              .replace("\"UNIT\",\"\",\"m\",\"\"", "\"UNIT\",\"\",\"ft\",\"\""))
            << 15 << QStringLiteral("the unit of ISPT_TOP is \"ft\"");
        QTest::newRow("missing heading")
            << QByteArray(agsFile({test("1", "3")}, {geol}).replace("\"ISPT_NVAL\"", "\"ISPT_N\""))
            << 14 << QStringLiteral("group ISPT has no heading ISPT_NVAL");
        QTest::newRow("missing group")
            << ags({QStringLiteral("\"GROUP\",\"LOCA\""), QStringLiteral("\"HEADING\",\"LOCA_ID\""),
                    QStringLiteral("\"DATA\",\"BH1\"")})
            << 0 << QStringLiteral("no group ISPT, GEOL");
        QTest::newRow("not AGS4") << QByteArray("borehole,depth,n,soil\nA,1,1,100\n") << 1
                                  << QStringLiteral("not with GROUP, HEADING, UNIT, TYPE or DATA");
        QTest::newRow("data before heading")
            << ags({QStringLiteral("\"GROUP\",\"LOCA\""), QStringLiteral("\"DATA\",\"BH1\"")}) << 2
            << QStringLiteral("before its HEADING line");
        QTest::newRow("unclosed quote")
            << ags({QStringLiteral("\"GROUP\",\"LOCA\""), QStringLiteral("\"HEADING\",\"LOCA_ID")})
            << 2 << QStringLiteral("not closed");
        // An empty file has no LOCA group, with no line to cite.
        QTest::newRow("empty") << QByteArray() << 0 << QStringLiteral("no group LOCA");

        QTest::newRow("a line longer than 64 KiB")
            << agsFile({test("1", "3")},
                       {QStringLiteral("\"DATA\",\"BH1\",\"0\",\"10\",\"%1 CLAY\"")
                            .arg(QString(70 * 1024, u'x'))})
            << t + 6 << QStringLiteral("longer than 65536 bytes");
        QTest::newRow("1001 fields")
            << ags({QStringLiteral("\"GROUP\",\"WIDE\""),
                    QStringLiteral("\"HEADING\"") + QStringLiteral(",\"H\"").repeated(kMaxFields)})
            << 2 << QStringLiteral("more than 1000 fields");
        QTest::newRow("CR line ends: the line is counted")
            << QByteArray(agsFile({test("1", "x")}, {geol}).replace("\r\n", "\r")) << t
            << QStringLiteral("\"x\" is neither an N");
        // The NUL goes into GEOL's HEADING row, t + 3 (blank, GROUP, HEADING after the ISPT row).
        QTest::newRow("a NUL byte")
            << withNul(agsFile({test("1", "3")}, {geol}).replace("\"GEOL_DESC\"", "\"GEOL@DESC\""))
            << t + 3 << QStringLiteral("NUL byte");
        // "%1" in a group name must stay literal in the message rather than be treated as an
        // argument marker.
        QTest::newRow("group name with %1")
            << ags({QStringLiteral("\"GROUP\",\"G%1\""), QStringLiteral("\"HEADING\",\"A\""),
                    QStringLiteral("\"DATA\",\"1\",\"2\"")})
            << 3 << QStringLiteral("3 fields where the HEADING line of group G%1 has 2");
    }

    void agsErrors()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, what);
        const ReadResult result = ReadAgs(file, QStringLiteral("site.ags"));
        QVERIFY(result.error);
        QVERIFY(result.boreholes.empty());
        const QString text = result.error->toString();
        QCOMPARE(result.error->line, line);
        QVERIFY2(!hasControlCharacter(text), qPrintable(text));
        // Same prefix rule as csvErrors: a line number only when the error has one.
        QVERIFY2(text.startsWith(line ? QStringLiteral("site.ags:%1: ").arg(line)
                                      : QStringLiteral("site.ags: ")),
                 qPrintable(text));
        QVERIFY2(text.contains(what), qPrintable(text));
    }

    // A control character in a name is no reason to refuse a file: it is
    // replaced, and a warning names the file, the line and the character.
    void controlCharactersInNames_data()
    {
        // reader is "csv", "ags" or "project". character is the code point the warning must name.
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("character");
        const QString r = QStringLiteral("\uFFFD");
        const QByteArray h = "borehole;depth;n;soil\n";
        QTest::newRow("ESC") << QStringLiteral("csv") << h + "B;1;1;100\nSP\x1b[31m1;1;2;300\n"
                             << QStringLiteral("SP%1[31m1").arg(r) << 3 << QStringLiteral("U+001B");
        QTest::newRow("BEL and DEL")
            << QStringLiteral("csv")
            << h + "\"\x07"
                   "bell\x7f\";1;1;100\n"
            << QStringLiteral("%1bell%1").arg(r) << 2 << QStringLiteral("U+0007");
        QTest::newRow("C1 CSI") << QStringLiteral("csv")
                                << h + "csi\xC2\x9B"
                                       "2J;1;1;100\n"
                                << QStringLiteral("csi") + r + QStringLiteral("2J") << 2
                                << QStringLiteral("U+009B");
        QTest::newRow("TAB inside a name")
            << QStringLiteral("csv") << h + "\"a\tb\";1;1;100\n"
            << QStringLiteral("a%1b").arg(r) << 2 << QStringLiteral("U+0009");
        // The same name quoted and unquoted is one borehole and gives one warning, on its first
        // line, 2.
        QTest::newRow("one borehole on two rows, one warning")
            << QStringLiteral("csv") << h + "\"A\x1b\";1;1;100\nA\x1b;2;1;100\n"
            << QStringLiteral("A%1").arg(r) << 2 << QStringLiteral("U+001B");
        QTest::newRow("AGS4 LOCA_ID")
            << QStringLiteral("ags")
            << agsFile({QStringLiteral("\"DATA\",\"B\x1bH\",\"1\",\"3\"")},
                       {QStringLiteral("\"DATA\",\"B\x1bH\",\"0\",\"2\",\"CLAY\"")},
                       {QStringLiteral("\"DATA\",\"B\x1bH\"")})
            << QStringLiteral("B%1H").arg(r) << 11 << QStringLiteral("U+001B");
        QTest::newRow("project name")
            << QStringLiteral("project")
            << QByteArray("{\"format\": \"tarvik-project\", \"version\": 1, \"pile\": "
                          "{\"type\": \"steel\", \"shape\": \"square\", \"size\": 0.3}, "
                          "\"boreholes\": [{\"name\": \"SP\\u001b]0;x\\u0007\", "
                          "\"layers\": [{\"soil\": 100, \"n\": 4}]}]}")
            << QStringLiteral("SP%1]0;x%1").arg(r) << 0 << QStringLiteral("U+001B");
    }

    void controlCharactersInNames()
    {
        QFETCH(QString, reader);
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(int, line);
        QFETCH(QString, character);
        std::vector<Borehole> boreholes;
        std::vector<ReadWarning> warnings;
        QString error;
        if (reader == u"project") {
            ProjectReadResult result = ReadProject(file, QStringLiteral("f"));
            error = errorOf(result.error);
            for (const BoreholeRows& rows : result.project.boreholes)
                boreholes.push_back(ComputableBorehole(rows).value_or(Borehole{rows.name, {}}));
            warnings = result.warnings;
        } else {
            ReadResult result = reader == u"csv" ? ReadCsv(file, QStringLiteral("f"))
                                                 : ReadAgs(file, QStringLiteral("f"));
            error = errorOf(result.error);
            boreholes = result.boreholes;
            warnings = result.warnings;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(boreholes.back().name, name);
        QCOMPARE(warnings.size(), std::size_t(1));
        const QString text = warnings.front().toString();
        QCOMPARE(warnings.front().line, line);
        QVERIFY2(text.startsWith(line ? QStringLiteral("f:%1: warning: ").arg(line)
                                      : QStringLiteral("f: warning: ")),
                 qPrintable(text));
        // The warning quotes the name as read, with U+FFFD in place of each control character.
        QVERIFY2(text.contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(text));
        QVERIFY2(text.contains(character), qPrintable(text));
        QVERIFY2(!hasControlCharacter(text), qPrintable(text));
    }

    void projectRoundTrip()
    {
        const Project project = sampleProject();
        const QByteArray json = ProjectToJson(project);
        // The sample needs only version 1, so it is written as version 1.
        QVERIFY(json.contains("\"format\": \"tarvik-project\""));
        QVERIFY(json.contains("\"version\": 1"));
        const ProjectReadResult back = ReadProject(json, QStringLiteral("p.tarvik"));
        QVERIFY2(!back.error, qPrintable(errorOf(back.error)));
        QVERIFY(sameProject(back.project, project));

        Project plain; // the defaults, with a circle
        // 0.1 + 0.2 is a double just above 0.3, so the size reads back equal only if written at
        // full precision.
        plain.pile.section.size = 0.1 + 0.2;
        const ProjectReadResult plainBack = ReadProject(ProjectToJson(plain), QString());
        QVERIFY(!plainBack.error);
        QVERIFY(sameProject(plainBack.project, plain));

        // The newer pile types and the third method, by their keys.
        for (const PileType type :
             {PileType::Strauss, PileType::BoredBentonite, PileType::Injected}) {
            Project newer = plain;
            newer.pile.type = type;
            // AokiVelloso and Teixeira are written by keys; the test requires the Teixeira key
            // "tx" to appear.
            newer.settings.methods = MethodSet{Method::AokiVelloso, Method::Teixeira};
            const QByteArray text = ProjectToJson(newer);
            QVERIFY(text.contains(QByteArray("\"") + PileTypeKey(type) + '"'));
            QVERIFY(text.contains("\"tx\""));
            const ProjectReadResult newerBack = ReadProject(text, QString());
            QVERIFY(!newerBack.error);
            QVERIFY(sameProject(newerBack.project, newer));
        }
    }

    void projectDefaults()
    {
        // A minimal version 1 file: everything missing takes its default, with only pile and one
        // borehole given.
        const ProjectReadResult result = ReadProject(
            R"({"format": "tarvik-project", "version": 1,
                "pile": {"type": "steel", "shape": "square", "size": 0.3},
                "boreholes": [{"name": "A", "layers": [{"soil": 100, "n": 4}]}]})",
            QStringLiteral("p.tarvik"));
        QVERIFY(!result.error);
        QCOMPARE(result.project.pile.type, PileType::Steel);
        QCOMPARE(result.project.pile.section.shape, SectionShape::Square);
        QVERIFY(sameProject(result.project, [] {
            Project p;
            // The two section values after the size, both 0, are what the reader leaves for a
            // square given only a size.
            p.pile = Pile{PileType::Steel, PileSection{SectionShape::Square, 0.3, 0, 0}, {}};
            p.boreholes.push_back(RowsOfBorehole(Borehole{QStringLiteral("A"), {{100, 4}}}));
            return p;
        }()));
    }

    // The report's title block: each field alone raises the version to the
    // one that added it and reads back; an older file keeps the fields of
    // its version (version 5: all but the CREA registration and the ART
    // number; version 3: name and client).
    void titleBlockFields()
    {
        Project project = sampleProject();
        // Each ProjectInfoKeys entry gives a JSON key, a member pointer into ProjectInfo and the
        // version that added it. Setting that member alone must need exactly that version.
        for (const ProjectInfoKey& key : ProjectInfoKeys) {
            Project one = sampleProject();
            // .* applies the member pointer, so the loop sets a different field each time without
            // naming it.
            one.info.*key.field = QStringLiteral("x ") + QString::fromLatin1(key.key);
            QCOMPARE(ProjectVersionNeeded(one), key.version);
            project.info.*key.field =
                QStringLiteral("Valor é %1").arg(QString::fromLatin1(key.key));
        }
        const QByteArray json = ProjectToJson(project);
        // With every field set, the file needs the highest of their versions, 6.
        QVERIFY(json.contains("\"version\": 6"));
        QVERIFY(json.contains("\"job_number\": \"Valor é job_number\""));
        QVERIFY(json.contains("\"crea_registration\": \"Valor é crea_registration\""));
        QVERIFY(json.contains("\"art_number\": \"Valor é art_number\""));
        const ProjectReadResult back = ReadProject(json, QStringLiteral("p.tarvik"));
        QVERIFY2(!back.error, qPrintable(errorOf(back.error)));
        QCOMPARE(back.project.info, project.info);

        ProjectInfo five = project.info;
        five.creaRegistration.clear();
        five.artNumber.clear();
        // The same JSON relabelled as version 5 keeps all but the two fields version 6 added.
        // Relabelled as version 3, it keeps only name and client.
        for (const auto& [version, expected] :
             {std::pair{"\"version\": 5", five},
              std::pair{"\"version\": 3", ProjectInfo{project.info.name, project.info.client}}}) {
            const ProjectReadResult oldBack =
                ReadProject(QByteArray(json).replace("\"version\": 6", version), u"p.tarvik"_s);
            QVERIFY2(!oldBack.error, qPrintable(errorOf(oldBack.error)));
            QCOMPARE(oldBack.project.info, expected);
        }
        // Without them the title block needs version 4, as before.
        Project older = sampleProject();
        older.info = five;
        // Without the two version 6 fields, the other title-block fields need version 4.
        QCOMPARE(ProjectVersionNeeded(older), 4);
    }

    void projectErrors_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("what");
        // Each row edits the sample project's JSON, which is version 1 unless the row changes it,
        // so each refusal comes from one edit.
        const QByteArray good = ProjectToJson(sampleProject());
        // One above kProjectFileVersion must be refused, naming both versions.
        QTest::newRow("newer version")
            << QByteArray(good).replace(
                   "\"version\": 1", "\"version\": " + QByteArray::number(kProjectFileVersion + 1))
            << 0
            << QStringLiteral("newer version of Tarvik (file version %1; this version reads "
                              "version %2)")
                   .arg(kProjectFileVersion + 1)
                   .arg(kProjectFileVersion);
        // The replaced text is the second borehole's only layer as the writer indents it. Both
        // depend on the writer's exact layout.
        QTest::newRow("version 1 without layers")
            << QByteArray(good).replace("[\n                {\n                    \"n\": 0,\n"
                                        "                    \"soil\": 100\n                }\n"
                                        "            ]",
                                        "[]")
            << 0 << QStringLiteral("boreholes[1].layers has 0 layers; a borehole has 1 to 100");
        // soil_text is not a version 1 key, so the layer has no soil code.
        QTest::newRow("version 1 with text in a cell")
            << QByteArray(good).replace("\"soil\": 100", "\"soil_text\": \"peat\"") << 0
            << QStringLiteral("boreholes[1].layers[0].soil is not one of the 15 soil codes");
        // Half the file is cut off; the error line is one more than the count of newlines kept.
        QTest::newRow("damaged") << good.left(good.size() / 2)
                                 << int(good.left(good.size() / 2).count('\n')) + 1
                                 << QStringLiteral("damaged");
        QTest::newRow("damaged on line 3")
            << QByteArray("{\n\"format\": \"tarvik-project\",\n\"version\": 1 x\n}") << 3
            << QStringLiteral("damaged");
        QTest::newRow("another format") << QByteArray(good).replace("tarvik-project", "something")
                                        << 0 << QStringLiteral("not a Tarvik project file");
        QTest::newRow("not an object")
            << QByteArray("[1]") << 0 << QStringLiteral("not a Tarvik project file");
        // A version given as a string is not a valid version.
        QTest::newRow("no version")
            << QByteArray(good).replace("\"version\": 1", "\"version\": \"1\"") << 0
            << QStringLiteral("no valid version");
        QTest::newRow("soil code 0")
            << QByteArray(good).replace("\"soil\": 100", "\"soil\": 0") << 0
            << QStringLiteral("boreholes[1].layers[0].soil is not one of the 15 soil codes");
        QTest::newRow("negative N")
            << QByteArray(good).replace("\"n\": 7", "\"n\": -7") << 0
            << QStringLiteral("boreholes[0].layers[0].n is -7; it must be 0 or above");
        QTest::newRow("unknown pile type")
            << QByteArray(good).replace("\"bored\"", "\"timber\"") << 0
            << QStringLiteral("pile.type \"timber\" is no pile type");
        QTest::newRow("zero safety factor")
            << QByteArray(good).replace("\"fs\": 2.5", "\"fs\": 0") << 0
            << QStringLiteral("settings.fs is 0; it must be above 0");
        QTest::newRow("no pile") << QByteArray(good).replace("\"pile\"", "\"stake\"") << 0
                                 << QStringLiteral("\"pile\" is missing");
        QTest::newRow("no method") << QByteArray(good).replace("\"dq\"", "\"xx\"") << 0
                                   << QStringLiteral("settings.methods holds [\"xx\"]");
        // The NUL replaces a letter of "bored". The expected line is one plus the newlines before
        // it.
        QTest::newRow("a NUL byte") << withNul(QByteArray(good).replace("\"bored\"", "\"bo@red\""))
                                    << int(good.left(good.indexOf("\"bored\"")).count('\n')) + 1
                                    << QStringLiteral("NUL byte");
        // v3 files may carry flags, site and soil_map, so the errors below are about their values,
        // not their presence.
        const QByteArray v3 = QByteArray(good).replace("\"version\": 1", "\"version\": 3");
        QTest::newRow("unknown layer flag")
            << QByteArray(v3).replace("\"n\": 7", "\"n\": 7, \"flags\": \"interpolated,guessed\"")
            << 0
            << QStringLiteral("boreholes[0].layers[0].flags holds \"guessed\", which is no layer "
                              "flag; the flags are extrapolated, interpolated,");
        // The second borehole's name as written, with escaped quotes, is replaced to add a site.
        QTest::newRow("negative final depth")
            << QByteArray(v3).replace("\"name\": \"SP \\\"2\\\"\"",
                                      "\"name\": \"B\", \"site\": {\"final_depth\": -2}")
            << 0 << QStringLiteral("boreholes[1].site.final_depth is -2; it must be 0 or above");
        QTest::newRow("site coordinate as text")
            << QByteArray(v3).replace("\"name\": \"SP \\\"2\\\"\"",
                                      "\"name\": \"B\", \"site\": {\"x\": \"12\"}")
            << 0 << QStringLiteral("boreholes[1].site.x is not a number");
        QTest::newRow("mapping to no soil")
            << QByteArray(v3).replace("\"pile\":",
                                      "\"soil_map\": [{\"text\": \"aterro\", \"as\": \"999\"}], "
                                      "\"pile\":")
            << 0 << QStringLiteral("soil_map[0].as \"999\" is not a soil code (");
        // "Aterro" and "ATERRO " are the same text once case and blanks are ignored, so the second
        // is a repeat.
        QTest::newRow("a text mapped twice")
            << QByteArray(v3).replace("\"pile\":",
                                      "\"soil_map\": [{\"text\": \"Aterro\", \"as\": \"stop\"}, "
                                      "{\"text\": \"ATERRO \", \"as\": \"100\"}], \"pile\":")
            << 0 << QStringLiteral("soil_map[1].text \"ATERRO");
        // v4 files may carry structural_load, base_cleaning and hold_depth.
        const QByteArray v4 = QByteArray(good).replace("\"version\": 1", "\"version\": 4");
        QTest::newRow("zero structural load")
            << QByteArray(v4).replace("\"shape\"", "\"structural_load\": 0, \"shape\"") << 0
            << QStringLiteral("pile.structural_load is 0; it must be above 0");
        QTest::newRow("base cleaning as text")
            << QByteArray(v4).replace("\"fs\": 2.5", "\"fs\": 2.5, \"base_cleaning\": \"yes\"") << 0
            << QStringLiteral("settings.base_cleaning is not true or false");
        QTest::newRow("hold depth in part metres")
            << QByteArray(v4).replace("\"pile\":", "\"hold_depth\": 1.5, \"pile\":") << 0
            << QStringLiteral("hold_depth is 1.5; it must be a whole number of metres from 0 "
                              "to 100");
        QTest::newRow("control characters in a refused value")
            << QByteArray(good).replace("\"bored\"", "\"\\u001b[2J\"") << 0
            << QStringLiteral("pile.type \"\uFFFD[2J\" is no pile type");
    }

    void projectErrors()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, what);
        const ProjectReadResult result = ReadProject(file, QStringLiteral("p.tarvik"));
        QVERIFY(result.error);
        // A refused project has no boreholes.
        QVERIFY(result.project.boreholes.empty());
        QCOMPARE(result.error->line, line);
        // A control character from a refused value must not appear in the message.
        QVERIFY2(!hasControlCharacter(result.error->toString()),
                 qPrintable(result.error->toString()));
        const QString text = result.error->toString();
        QVERIFY2(text.startsWith(QStringLiteral("p.tarvik:")), qPrintable(text));
        QVERIFY2(text.contains(what), qPrintable(text));
    }

    // The table of file formats, which the window and tarvik-cli both read
    // by: the extension first, else the contents.
    void fileFormatChosen_data()
    {
        // boreholes is the count read. -1 means the file is refused; -2 means one borehole is
        // refused while the rest are read.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<FileFormat>("format");
        QTest::addColumn<int>("boreholes"); // -1: refused, -2: one borehole refused
        const QByteArray csv = csvWithRow("B,1,5,100");
        const QByteArray project = ProjectToJson(sampleProject());
        // A LOCA group alone, with no ISPT or GEOL, is enough to be detected as AGS4 but not
        // enough to read.
        const QByteArray agsData =
            ags({QStringLiteral("\"GROUP\",\"LOCA\""), QStringLiteral("\"HEADING\",\"LOCA_ID\""),
                 QStringLiteral("\"DATA\",\"BH1\"")});
        QTest::newRow("csv") << QStringLiteral("a.CSV") << csv << FileFormat::Csv << 1;
        QTest::newRow("txt is csv") << QStringLiteral("a.txt") << csv << FileFormat::Csv << 1;
        // The extension decides over the contents, so project JSON named .csv is read as CSV and
        // refused.
        QTest::newRow("extension first")
            << QStringLiteral("a.csv") << project << FileFormat::Csv << -1;
        // With an unknown extension, a byte-order mark, blanks and CR LF before the "{" still
        // leave it detected as a project.
        QTest::newRow("project by contents")
            << QStringLiteral("a.json") << "\xEF\xBB\xBF \r\n" + project << FileFormat::Project
            << 2;
        // The ".ags" is on the directory, not the file, so the contents decide.
        QTest::newRow("ags by contents")
            << QStringLiteral("dir.ags/a") << agsData << FileFormat::Ags << -1;
        // An unknown extension with contents that match nothing is taken as CSV.
        QTest::newRow("csv by default") << QStringLiteral("a.dat") << csv << FileFormat::Csv << 1;
        // A borehole refused leaves the others, and its error is kept.
        QTest::newRow("csv with a borehole refused")
            << QStringLiteral("a.csv") << csvWithRow("B,1,5,100\nC,1,x,100") << FileFormat::Csv
            << -2;
    }
    void fileFormatChosen()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(FileFormat, format);
        QFETCH(int, boreholes);
        QCOMPARE(ChooseFileFormat(name, data), format);
        const FileReadResult read = ReadFile(format, data, name);
        // error is set only for a whole refusal; a single refused borehole leaves it unset.
        QCOMPARE(read.error.has_value(), boreholes == -1);
        if (boreholes >= 0)
            QCOMPARE(int(read.project.boreholes.size()), boreholes);
        if (boreholes == -2) {
            QCOMPARE(read.errors.size(), 1u);
            QCOMPARE(read.errors[0].borehole, u"C"_s);
            QVERIFY(!read.project.boreholes.empty());
        }
        // Only a project file holds a pile.
        QCOMPARE(FileFormatInfo(format).holdsPile, format == FileFormat::Project);
    }

    void fileFormatKeysAndFilters()
    {
        for (const FileFormatRow& row : FileFormats()) {
            QCOMPARE(FileFormatFromKey(QString::fromLatin1(row.key)), row.format);
            // FileFormatInfo must return a reference to the table row itself, so the addresses
            // compare equal.
            QCOMPARE(&FileFormatInfo(row.format), &row);
        }
        QCOMPARE(FileFormatFromKey(u"xls"), std::nullopt);
        QCOMPARE(NamePatterns(FileFormat::Csv), QStringLiteral("*.csv *.txt"));
        // The first filter lists the patterns of all formats.
        QCOMPARE(FileDialogFilter(QStringLiteral("Boreholes"), FileFormat::Ags),
                 QStringLiteral("Boreholes (*.ags *.csv *.txt *.tarvik *.xlsx);;AGS4 (*.ags);;"
                                "Borehole CSV (*.csv *.txt);;Tarvik projects (*.tarvik);;"
                                "Spreadsheets (*.xlsx);;All files (*)"));
    }

    // Work in progress: cells that do not read keep their text, a borehole
    // may have no layers, and the target load is kept; such a project needs
    // version 2, and one without them is still written as version 1.
    void workInProgressRoundTrip()
    {
        Project project = sampleProject();
        // The sample needs only version 1 before these edits.
        QCOMPARE(ProjectVersionNeeded(project), 1);
        // LayerCell's first four fields are the soil code, the soil text, the N and the N text.
        // Row 1 keeps text instead of a code, row 2 keeps text instead of an N, and row 3 is
        // empty.
        project.boreholes[0].rows[1] = LayerCell{std::nullopt, QStringLiteral("peat"), 8, {}};
        project.boreholes[0].rows[2] = LayerCell{120, {}, std::nullopt, QStringLiteral("30/45")};
        project.boreholes[0].rows[3] = LayerCell{std::nullopt, {}, std::nullopt, {}};
        // A borehole with no rows at all, allowed in work in progress.
        project.boreholes.push_back(BoreholeRows{QStringLiteral("empty"), {}, {}});
        project.targetLoad = 600;
        const QByteArray json = ProjectToJson(project);
        QVERIFY(json.contains("\"version\": 2"));
        QVERIFY(json.contains("\"soil_text\": \"peat\""));
        QVERIFY(json.contains("\"n_text\": \"30/45\""));
        QVERIFY(json.contains("\"target_load\": 600"));
        const ProjectReadResult back = ReadProject(json, QStringLiteral("p.tarvik"));
        QVERIFY2(!back.error, qPrintable(errorOf(back.error)));
        QVERIFY(back.warnings.empty());
        QVERIFY(sameProject(back.project, project));

        // What the engine can compute, and why not.
        QString why;
        // The computable check stops at the first cell that does not read; row index 1 is "layer
        // 2".
        QVERIFY(!ComputableBorehole(back.project.boreholes[0], &why));
        QCOMPARE(why, QStringLiteral("layer 2: soil \"peat\" is none of the 15 soils"));
        // The second sample borehole is untouched and computes.
        QVERIFY(ComputableBorehole(back.project.boreholes[1]));
        QVERIFY(!ComputableBorehole(back.project.boreholes[2], &why));
        QCOMPARE(why, QStringLiteral("the borehole has no layers"));

        // Only the target needs version 2 too; none is no key at all.
        Project target = sampleProject();
        target.targetLoad = 450.5;
        // A target load alone needs version 2, and without one no target_load key is written.
        QCOMPARE(ProjectVersionNeeded(target), 2);
        QVERIFY(sameProject(ReadProject(ProjectToJson(target), QString()).project, target));
        QVERIFY(!ProjectToJson(sampleProject()).contains("target_load"));
    }

    // An n_text that is a blow count, as an earlier window kept "3/30" typed
    // into a cell, reads as the borehole files and the window read it now;
    // any other text stays as typed: blows for more than a test drive
    // ("30/45"), a number in another locale's notation ("12.5").
    void nTextReadsBlowCounts()
    {
        // Each case gives the typed N text, the N it should read as (none for text kept as typed),
        // and the flags expected.
        const struct {
            const char* nText;
            std::optional<double> n;
            unsigned flags;
        } cases[] = {
            {"3/30", 3.0, 0},           {"30/15", 60.0, NExtrapolated}, {" p ", 0.0, SamplerSank},
            {"0/45", 0.0, SamplerSank}, {"30/45", std::nullopt, 0},     {"12.5", std::nullopt, 0},
            {"", std::nullopt, NoTest},
        };
        Project project = sampleProject();
        BoreholeRows& typed = project.boreholes[1];
        typed.rows.clear();
        for (const auto& c : cases)
            typed.rows.push_back(
                LayerCell{100, {}, std::nullopt, QString::fromLatin1(c.nText), c.flags & NoTest});
        const ProjectReadResult read = ReadProject(ProjectToJson(project), u"p.tarvik"_s);
        QVERIFY2(!read.error, qPrintable(errorOf(read.error)));
        const std::vector<LayerCell>& rows = read.project.boreholes.at(1).rows;
        for (size_t i = 0; i < std::size(cases); ++i) {
            const QString what = QString::fromLatin1(cases[i].nText);
            // A text that reads as a blow count must become an N with an empty n_text; any other
            // text stays in n_text. The soil code 100 must survive either way.
            QVERIFY2(rows[i].n == cases[i].n && rows[i].flags == cases[i].flags &&
                         rows[i].nText == (cases[i].n ? QString() : what) &&
                         rows[i].soil == std::optional<int>(100),
                     qPrintable(what));
        }
    }

    // How each layer was read, where the borehole is and the user's soil
    // mapping: version 3, written only when a project holds one of them.
    void readingsRoundTrip()
    {
        // A borehole as a reader gives it: flags, lines, descriptions, a
        // metre without a test and made ground, whose code is no soil.
        Layer madeGround{0, 3, NoResistance | SoilFromDescription, 12};
        madeGround.soilText = QStringLiteral("MADE GROUND");
        Layer clay{300, 4, SoilFromDescription | NExtrapolated, 13};
        clay.soilText = QStringLiteral("Soft grey CLAY");
        const Borehole read{QStringLiteral("BH1"),
                            {madeGround, clay, Layer{300, 0, NoTest, 0}, Layer{300, 6, 0, 14}},
                            BoreholeSite{12.5, 512000.25, 7400000.5, 4.45, 1.2}};
        const BoreholeRows rows = RowsOfBorehole(read);
        QCOMPARE(rows.site, read.site);
        // Code 0 is no soil code, so the row holds no code, only the text.
        QCOMPARE(rows.rows[0].soil, std::nullopt);
        QCOMPARE(rows.rows[0].soilText, QStringLiteral("MADE GROUND"));
        QCOMPARE(rows.rows[0].n, std::optional<double>(3));
        QCOMPARE(rows.rows[1].soilText, QStringLiteral("Soft grey CLAY"));
        // An untested metre holds no N and no N text, yet it still reads because of its NoTest
        // flag.
        QCOMPARE(rows.rows[2].n, std::nullopt);
        QCOMPARE(rows.rows[2].nText, QString());
        QCOMPARE(rows.rows[3].line, 14);
        QVERIFY(rows.rows[2].soilReads() && rows.rows[2].nReads());
        // Turning the rows back into a borehole must give back every layer field, line and text
        // included.
        const std::optional<Borehole> again = ComputableBorehole(rows);
        QVERIFY(again);
        QCOMPARE(again->site, read.site);
        QCOMPARE(again->layers.size(), read.layers.size());
        for (size_t i = 0; i < read.layers.size(); ++i) {
            const Layer& a = again->layers[i];
            const Layer& b = read.layers[i];
            QCOMPARE(a.soilCode, b.soilCode);
            QCOMPARE(a.n, b.n);
            QCOMPARE(a.flags, b.flags);
            QCOMPARE(a.line, b.line);
            QCOMPARE(a.soilText, b.soilText);
        }

        // An inert cell needs no value, but a typed N that does not read is
        // still refused; without the flag, the untested metre does not read.
        BoreholeRows wrong = rows;
        // Typed text that is not an N fails even on a NoTest row.
        wrong.rows[2].nText = QStringLiteral("x");
        QString why;
        QVERIFY(!ComputableBorehole(wrong, &why));
        QCOMPARE(why, QStringLiteral("layer 3: N \"x\" is not a number of 0 or more"));
        wrong = rows;
        // Without NoTest, the empty N no longer reads.
        wrong.rows[2].flags = 0;
        QVERIFY(!ComputableBorehole(wrong, &why));
        wrong = rows;
        // Without NoResistance, made ground's code 0 is refused as no soil.
        wrong.rows[0].flags = SoilFromDescription;
        QVERIFY(!ComputableBorehole(wrong, &why));
        QCOMPARE(why, QStringLiteral("layer 1: soil \"MADE GROUND\" is none of the 15 soils"));

        // The project file keeps all of it but the lines.
        Project project = sampleProject();
        project.boreholes.push_back(rows);
        project.soilMap.set(QStringLiteral("LONDON CLAY"), SoilChoice{Treatment::Soil, 300});
        project.soilMap.set(QStringLiteral("aterro"), SoilChoice{Treatment::NoResistance, 0});
        project.soilMap.set(QStringLiteral("Rocha sã"), SoilChoice{Treatment::StopLog, 0});
        project.info = ProjectInfo{QStringLiteral("Ponte do Rio"), QStringLiteral("DNIT")};
        QCOMPARE(ProjectVersionNeeded(project), 3);
        const QByteArray json = ProjectToJson(project);
        QVERIFY(json.contains("\"version\": 3"));
        QVERIFY(json.contains("\"flags\": \"extrapolated,soil_from_description\""));
        QVERIFY(json.contains("\"as\": \"no_resistance\""));
        QVERIFY(json.contains("\"ground_level\": 12.5"));
        const ProjectReadResult back = ReadProject(json, QStringLiteral("p.tarvik"));
        QVERIFY2(!back.error, qPrintable(errorOf(back.error)));
        QVERIFY(back.warnings.empty());
        // Lines are not written to the file, so they are cleared before comparing.
        for (LayerCell& cell : project.boreholes.back().rows)
            cell.line = 0;
        QVERIFY(sameProject(back.project, project));
        QCOMPARE(ProjectToJson(back.project), json);

        // Each addition alone needs version 3; an older file reads as before.
        QCOMPARE(versionWith([](Project& p) { p.boreholes[0].rows[0].flags = NInterpolated; }), 3);
        QCOMPARE(versionWith([](Project& p) { p.boreholes[1].site.waterDepth = 0; }), 3);
        QCOMPARE(versionWith([](Project& p) {
                     p.soilMap.set(QStringLiteral("fill"), SoilChoice{Treatment::NoResistance, 0});
                 }),
                 3);
        QCOMPARE(versionWith([](Project& p) { p.info.client = QStringLiteral("DNIT"); }), 3);
        // A line number alone does not raise the version, since it is not written.
        QCOMPARE(versionWith([](Project& p) { p.boreholes[0].rows[0].line = 9; }), 1);
        QByteArray old = ProjectToJson(sampleProject());
        // In a version 1 file, an unknown flags value and a soil_map that is not a list are
        // ignored, so it reads as the plain sample.
        old.replace("\"n\": 7", "\"n\": 7, \"flags\": \"whatever\"");
        old.replace("\"pile\":", "\"soil_map\": 5, \"pile\":");
        const ProjectReadResult oldBack = ReadProject(old, QString());
        QVERIFY2(!oldBack.error, qPrintable(errorOf(oldBack.error)));
        QVERIFY(sameProject(oldBack.project, sampleProject()));
    }

    // The criteria of the governing allowable load: version 4, written only
    // when a project holds one of them; an older file reads as before, its
    // keys of a later version unread.
    void criteriaRoundTrip()
    {
        Project project = sampleProject();
        // Each of these four settings appears in the version 4 JSON, and all must read back
        // unchanged.
        project.pile.structuralLoad = 1250.5;
        project.settings.baseCleaningDeclared = true;
        project.holdDepth = 3;
        project.targetLoad = 900;
        QCOMPARE(ProjectVersionNeeded(project), 4);
        const QByteArray json = ProjectToJson(project);
        QVERIFY(json.contains("\"version\": 4"));
        QVERIFY(json.contains("\"structural_load\": 1250.5"));
        QVERIFY(json.contains("\"base_cleaning\": true"));
        QVERIFY(json.contains("\"hold_depth\": 3"));
        const QString problem = readBackProblem(project, json);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        QCOMPARE(versionWith([](Project& p) { p.pile.structuralLoad = 300; }), 4);
        QCOMPARE(versionWith([](Project& p) { p.settings.baseCleaningDeclared = true; }), 4);
        // A hold depth of 0 differs from the default and needs version 4. The default alone needs
        // version 1 and writes no key.
        QCOMPARE(versionWith([](Project& p) { p.holdDepth = 0; }), 4);
        QCOMPARE(versionWith([](Project& p) { p.holdDepth = kDefaultHoldDepth; }), 1);
        QVERIFY(!ProjectToJson(sampleProject()).contains("hold_depth"));
        QVERIFY(!ProjectToJson(sampleProject()).contains("base_cleaning"));

        // A version 3 file with these keys was not written by a build that
        // knew them: they are not read, and the file reads as it always did.
        QByteArray old = json;
        old.replace("\"version\": 4", "\"version\": 3");
        const ProjectReadResult oldBack = ReadProject(old, QString());
        QVERIFY2(!oldBack.error, qPrintable(errorOf(oldBack.error)));
        QVERIFY(!oldBack.project.pile.structuralLoad);
        QVERIFY(!oldBack.project.settings.baseCleaningDeclared);
        QCOMPARE(oldBack.project.holdDepth, kDefaultHoldDepth);
        // target_load comes from version 2 and is still read from a version 3 file, unlike the
        // version 4 keys.
        QCOMPARE(oldBack.project.targetLoad, std::optional<double>(900));
    }

    // A soil taken from the metre above: a flag of version 5, which a CSV
    // metre without a row carries and a project keeps; a file of an earlier
    // version that holds it is refused as that version refuses it.
    void soilFromAboveNeedsVersion5()
    {
        // The missing metre 2 gets soil_from_above; that flag's presence is what raises the
        // version to 5.
        const ReadResult read =
            ReadCsv("furo;prof;nspt;solo\nSP1;1;4;300\nSP1;3;8;100\n", u"f.csv"_s);
        QCOMPARE(read.boreholes.size(), 1u);
        Project project = sampleProject();
        project.boreholes.push_back(RowsOfBorehole(read.boreholes.front()));
        for (LayerCell& cell : project.boreholes.back().rows)
            cell.line = 0; // not saved
        // This is the third borehole (index 2), after the sample's two, which the refusal below
        // names.
        QCOMPARE(project.boreholes.back().rows[1].flags, NInterpolated | SoilFromAbove);
        QCOMPARE(ProjectVersionNeeded(project), 5);
        const QByteArray json = ProjectToJson(project);
        QVERIFY(json.contains("\"version\": 5"));
        QVERIFY(json.contains("\"flags\": \"interpolated,soil_from_above\""));
        const QString problem = readBackProblem(project, json);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(versionWith([](Project& p) { p.boreholes[0].rows[0].flags = SoilFromAbove; }), 5);
        QCOMPARE(versionWith([](Project& p) {
                     // Every other soil flag together still needs only version 3.
                     p.boreholes[0].rows[0].flags = kSoilFlags & ~SoilFromAbove;
                 }),
                 3);

        for (const char* older : {"\"version\": 4", "\"version\": 3"}) {
            const ProjectReadResult refused =
                ReadProject(QByteArray(json).replace("\"version\": 5", older), u"p.tarvik"_s);
            QVERIFY(refused.error);
            // Versions 3 and 4 both refuse the flag, and the message lists the flags those
            // versions know, ending with "no_resistance, recoded".
            QVERIFY2(refused.error->message.contains(u"boreholes[2].layers[1].flags holds "
                                                     u"\"soil_from_above\", which is no layer "
                                                     u"flag; the flags are extrapolated,"_s) &&
                         refused.error->message.endsWith(u"no_resistance, recoded"_s),
                     qPrintable(refused.error->message));
        }
    }

    // A refusal in the seating drive: a flag of version 7, which a blow count
    // typed or read gives and a project keeps; a file of an earlier version
    // that holds it is refused as that version refuses it, and a project
    // without it is written as the older version still.
    void seatingRefusalNeedsVersion7()
    {
        Project project = sampleProject();
        LayerCell& cell = project.boreholes[0].rows[1];
        // SetNFromBlowCount reads the text into the cell: a seating refusal leaves no N and no
        // text, with NoTest and SeatingRefusal.
        QVERIFY(SetNFromBlowCount(cell, u"0 (75 for 76mm/,,,)"));
        QCOMPARE(cell.flags, unsigned(NoTest | SeatingRefusal));
        QVERIFY(!cell.n && cell.nText.isEmpty() && cell.nReads());
        QCOMPARE(ProjectVersionNeeded(project), 7);
        QVERIFY(ProjectVersionNeeded(sampleProject()) < 7);
        const QByteArray json = ProjectToJson(project);
        QVERIFY(json.contains("\"version\": 7"));
        QVERIFY(json.contains("\"flags\": \"no_test,seating_refusal\""));
        const QString problem = readBackProblem(project, json);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        const ProjectReadResult refused =
            ReadProject(QByteArray(json).replace("\"version\": 7", "\"version\": 6"), u"p.tarvik"_s);
        QVERIFY(refused.error);
        QVERIFY2(refused.error->message.contains(u"boreholes[0].layers[1].flags holds "
                                                 u"\"seating_refusal\", which is no layer flag"_s),
                 qPrintable(refused.error->message));
        // A version 6 file's n_text written as a contractor's result reads as
        // that result now.
        QByteArray older = ProjectToJson(sampleProject());
        // The sample's third row of the first borehole (N 8.5) becomes a reported result, and the
        // file is labelled version 6.
        older.replace("\"n\": 8.5", "\"n_text\": \"N=50 (8,8/50 for 290mm)\"");
        older.replace(QByteArray("\"version\": ") + QByteArray::number(ProjectVersionNeeded(sampleProject())),
                      "\"version\": 6");
        const ProjectReadResult read = ReadProject(older, u"p.tarvik"_s);
        QVERIFY2(!read.error, qPrintable(errorOf(read.error)));
        const LayerCell& reported = read.project.boreholes[0].rows[2];
        // It reads as N 50·300/290 ≈ 51.72, extrapolated, as current readers do.
        QVERIFY(reported.n && qFuzzyCompare(*reported.n, 50 * 300 / 290.0));
        QCOMPARE(reported.flags & kNFlags, unsigned(NExtrapolated));
    }

    // A foundation plan: version 8, written only when the project holds
    // one; it saves and reopens as it was, and a file of an earlier version
    // is read without it, as that version's reader reads it.
    void planRoundTrip()
    {
        const Project project = planProject();
        QCOMPARE(ProjectVersionNeeded(project), 8);
        QVERIFY(ProjectVersionNeeded(sampleProject()) < 8);
        const QByteArray json = ProjectToJson(project);
        QVERIFY(json.contains("\"version\": 8"));
        // Only the spacing factor raised above its type's minimum.
        QVERIFY(json.contains("\"spacing_factors\": {\n                \"cfa\": 3.5\n"));
        const QString problem = readBackProblem(project, json);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        QTemporaryDir dir;
        const QString file = dir.filePath(u"plan.tarvik"_s);
        QString error;
        QVERIFY2(SaveProject(project, file, &error), qPrintable(error));
        const ProjectReadResult reopened = ReadProject(contentsOf(file), u"plan.tarvik"_s);
        QVERIFY2(!reopened.error, qPrintable(errorOf(reopened.error)));
        QCOMPARE(reopened.project.plan, project.plan);
        // A plan the file would refuse is not saved; the earlier file stays.
        Project repeated = project;
        // Two columns named "P1" make the plan invalid, so SaveProject refuses before writing.
        repeated.plan.columns[1].name = u"P1"_s;
        QVERIFY(!SaveProject(repeated, file, &error));
        QVERIFY2(error.contains(u"plan.columns[1].name \"P1\" is also the name"_s),
                 qPrintable(error));
        // The earlier save's bytes are still there after the refused save.
        QCOMPARE(contentsOf(file), json);

        // Any one part makes a plan; its defaults are written and read back.
        for (const auto& change : std::initializer_list<std::function<void(ProjectPlan&)>>{
                 [](ProjectPlan& p) {
                     // Each lambda sets one part: a column, a candidate, a cap-weight setting or a
                     // spacing factor. Any one of them must make the plan non-empty, need version
                     // 8 and read back whole.
                     p.columns = {{u"A"_s, 0, 0, 10}};
                 },
                 [](ProjectPlan& p) {
                     p.candidates = {{}};
                     p.candidates[0].size = 0.2;
                     p.candidates[0].structuralLoad = 300;
                 },
                 [](ProjectPlan& p) { p.settings.capWeight = false; },
                 [](ProjectPlan& p) {
                     p.settings.spacingFactors[std::size_t(PileType::Bored)] = 4;
                 }}) {
            Project one = sampleProject();
            change(one.plan);
            QVERIFY(!one.plan.isEmpty());
            QCOMPARE(ProjectVersionNeeded(one), 8);
            const QString again = readBackProblem(one, ProjectToJson(one));
            QVERIFY2(again.isEmpty(), qPrintable(again));
        }

        // A version 7 reader does not know plans, so the plan is dropped while boreholes are kept.
        const ProjectReadResult older =
            ReadProject(QByteArray(json).replace("\"version\": 8", "\"version\": 7"), u"p"_s);
        QVERIFY2(!older.error, qPrintable(errorOf(older.error)));
        QVERIFY(older.project.plan.isEmpty());
        QCOMPARE(older.project.boreholes, project.boreholes);
    }

    // A file without a plan keeps its version and its bytes: a version 7
    // file as the build before plans wrote it is written again as it was.
    void fileWithoutAPlanKeepsItsBytes()
    {
        // Written as the writer does: keys in alphabetical order, 4-space indentation and a
        // trailing newline, so bytes can match exactly.
        const QByteArray seven = R"({
    "boreholes": [
        {
            "layers": [
                {
                    "n": 7,
                    "soil": 310
                },
                {
                    "flags": "no_test,seating_refusal",
                    "n_text": "",
                    "soil": 320
                }
            ],
            "name": "SP-01"
        }
    ],
    "format": "tarvik-project",
    "pile": {
        "shape": "circle",
        "size": 0.4,
        "type": "precast"
    },
    "settings": {
        "factors": "current",
        "fs": 2,
        "methods": [
            "av",
            "dq"
        ],
        "n_cap": 50,
        "point_n": "tip"
    },
    "version": 7
}
)";
        const ProjectReadResult read = ReadProject(seven, u"seven.tarvik"_s);
        QVERIFY2(!read.error, qPrintable(errorOf(read.error)));
        QVERIFY(read.project.plan.isEmpty());
        QCOMPARE(ProjectVersionNeeded(read.project), 7);
        // Writing the read project again must give the same bytes, so files without plans are not
        // rewritten as version 8.
        QCOMPARE(ProjectToJson(read.project), seven);
    }

    // A plan's value out of its range, of the wrong kind or repeated refuses
    // the file, naming where.
    void planErrors_data()
    {
        // where and index pick the place in the plan JSON; key and value are the edit (an empty
        // value removes the key); message is part of the expected error.
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, const char* where, int index, const char* key,
                            const char* value, const QString& message) {
            QTest::newRow(name) << QString::fromLatin1(where) << index << QString::fromLatin1(key)
                                << QByteArray(value) << message;
        };
        row("repeated column", "columns", 1, "name", "\"P1\"",
            u"plan.columns[1].name \"P1\" is also the name of plan.columns[0]"_s);
        row("blank column", "columns", 0, "name", "\"  \"", u"plan.columns[0].name is blank"_s);
        row("column x text", "columns", 0, "x", "\"10\"",
            u"plan.columns[0].x is missing or not a number"_s);
        // An empty value removes "N" from column 1.
        row("column without N", "columns", 1, "N", "",
            u"plan.columns[1].N is missing or not a number"_s);
        row("no pile type", "candidates", 0, "pile", "\"timber\"",
            u"plan.candidates[0].pile \"timber\" is no pile type; the types are precast, "_s);
        row("direct shape", "candidates", 2, "shape", "\"direct\"",
            u"plan.candidates[2].shape \"direct\" is not circle or square"_s);
        row("size 0", "candidates", 1, "size", "0",
            u"plan.candidates[1].size is 0; it must be above 0"_s);
        row("structural load below 0", "candidates", 0, "structural_load", "-700",
            u"plan.candidates[0].structural_load is -700; it must be above 0"_s);
        row("negative price", "candidates", 0, "price_per_m", "-1",
            u"plan.candidates[0].price_per_m is -1; it must be 0 or above"_s);
        // Candidate 1's size set to 0.3 repeats candidate 0's precast, circle and 0.3.
        row("repeated candidate", "candidates", 1, "size", "0.3",
            u"plan.candidates[1] has the pile, shape and size of plan.candidates[0]"_s);
        row("efficiency above 1", "settings", 0, "efficiency", "1.5",
            u"plan.settings.efficiency is 1.5. The group efficiency must be above 0 and at "
            u"most 1."_s);
        row("efficiency 0", "settings", 0, "efficiency", "0", u"plan.settings.efficiency is 0."_s);
        row("cut-off below 0", "settings", 0, "cutoff", "-1",
            u"plan.settings.cutoff is -1. The cut-off depth must be 0 or more."_s);
        row("cap height below 0", "settings", 0, "cap_height", "-0.5",
            u"plan.settings.cap_height is -0.5. The cap height must be 0"_s);
        row("cap price below 0", "settings", 0, "cap_price", "-2",
            u"plan.settings.cap_price is -2. Prices and costs must be 0 or more."_s);
        row("pile cost text", "settings", 0, "pile_cost", "\"30\"",
            u"plan.settings.pile_cost is missing or not a number"_s);
        row("hold depth not whole", "settings", 0, "hold_depth", "2.5",
            u"plan.settings.hold_depth is 2.5; it must be a whole number of metres"_s);
        row("cap weight text", "settings", 0, "cap_weight", "\"yes\"",
            u"plan.settings.cap_weight is not true or false"_s);
        row("basis", "settings", 0, "basis", "\"average\"",
            u"plan.settings.basis \"average\" is not site or nearest"_s);
        // Precast's minimum spacing factor, 2.5, is named in the message.
        row("spacing below the minimum", "spacing_factors", 0, "precast", "2",
            u"plan.settings.spacing_factors.precast is 2. The spacing factor of Precast "
            u"concrete piles must be at least 2.5."_s);
        row("spacing of no type", "spacing_factors", 0, "timber", "3",
            u"plan.settings.spacing_factors holds \"timber\", which is no pile type"_s);
        // The top-level "columns" replaced by an object is not a list.
        row("columns not a list", "plan", 0, "columns", "{}",
            u"plan.\"columns\" is missing or not a list"_s);
        row("settings not an object", "plan", 0, "settings", "[]",
            u"plan.settings is missing or not an object"_s);
    }
    void planErrors()
    {
        QFETCH(QString, where);
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, message);
        const ProjectReadResult read =
            ReadProject(planJsonWith(where, index, key, value), u"p.tarvik"_s);
        QVERIFY2(read.error, qPrintable(message));
        QVERIFY2(read.error->message.contains(message), qPrintable(read.error->message));
        // A refused file gives no plan.
        QVERIFY(read.project.plan.isEmpty());
    }

    // The boreholes chosen for the site: version 4, written only when some
    // are chosen; a name of no borehole is left out with a warning.
    void siteSelectionRoundTrip()
    {
        Project project = sampleProject();
        project.boreholes.push_back(RowsOfBorehole(Borehole{u"SP-03"_s, {{100, 4}}}));
        QVERIFY(!ProjectToJson(project).contains("site_boreholes"));
        // Two of three boreholes are chosen, so site_boreholes is written and version 4 is needed.
        project.siteBoreholes = QStringList{u"SP-01 São José"_s, u"SP-03"_s};
        QCOMPARE(ProjectVersionNeeded(project), 4);
        const QByteArray json = ProjectToJson(project);
        QVERIFY(json.contains("\"version\": 4"));
        const ProjectReadResult back = ReadProject(json, u"p.tarvik"_s);
        QVERIFY2(!back.error, qPrintable(errorOf(back.error)));
        QVERIFY(back.warnings.empty());
        QVERIFY(sameProject(back.project, project));

        QTemporaryDir dir;
        QString error;
        QVERIFY2(SaveProject(project, dir.filePath(u"site.tarvik"_s), &error), qPrintable(error));

        // Out of order, repeated and unknown names.
        QByteArray edited = json;
        // Prepends a repeat, an unknown name and another repeat to the list.
        edited.replace("\"site_boreholes\": [",
                       "\"site_boreholes\": [\"SP-03\", \"nowhere\", \"SP-03\", ");
        const ProjectReadResult mended = ReadProject(edited, u"p.tarvik"_s);
        QVERIFY2(!mended.error, qPrintable(errorOf(mended.error)));
        // The read list equals the original, following the boreholes' order, with repeats dropped
        // and only the unknown name warned about.
        QCOMPARE(mended.project.siteBoreholes, project.siteBoreholes);
        QCOMPARE(mended.warnings.size(), 1u);
        QVERIFY2(mended.warnings.front().message.contains(u"\"nowhere\" is no borehole"_s),
                 qPrintable(mended.warnings.front().message));

        // A version 3 file knows no site key: every borehole.
        QByteArray older = json;
        older.replace("\"version\": 4", "\"version\": 3");
        // A version 3 file ignores site_boreholes, which means every borehole.
        QVERIFY(ReadProject(older, QString()).project.siteBoreholes.isEmpty());
    }

    // Names the program can mend are mended, not refused: a repeated or
    // blank name gets a free one, and a warning says so.
    void namesAreMended_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<int>("warnings");
        // Builds a list from UTF-8 literals so the rows stay short.
        const auto list = [](std::initializer_list<const char*> names) {
            QStringList out;
            for (const char* name : names)
                out << QString::fromUtf8(name);
            return out;
        };
        QTest::newRow("unique") << list({"BH1", "BH2"}) << list({"BH1", "BH2"}) << 0;
        // A repeated "BHn" name gets the next free number, BH3.
        QTest::newRow("BHn repeated")
            << list({"BH1", "BH2", "BH1"}) << list({"BH1", "BH2", "BH3"}) << 1;
        // Names are compared after trimming. "SP 1 (2)" is taken by a later row, so the repeats
        // get (3) and (4).
        QTest::newRow("other name repeated, after trimming")
            << list({"SP 1", " SP 1 ", "SP 1 (2)", "SP 1"})
            << list({"SP 1", "SP 1 (3)", "SP 1 (2)", "SP 1 (4)"}) << 2;
        // Upper and lower case differ, so "a" and "A" are two names.
        QTest::newRow("case counts") << list({"a", "A"}) << list({"a", "A"}) << 0;
        // A blank name gets a BH name not in use; BH1 exists, so it gets BH2.
        QTest::newRow("blank") << list({"  ", "BH1"}) << list({"BH2", "BH1"}) << 1;
        // "%1" in a name stays literal, and the repeat becomes "X%1 (2)".
        QTest::newRow("%1 in a name") << list({"X%1", "X%1"}) << list({"X%1", "X%1 (2)"}) << 1;
    }
    void namesAreMended()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, opened);
        QFETCH(int, warnings);
        QJsonArray boreholes;
        for (const QString& name : names)
            boreholes.append(QJsonObject{
                {QStringLiteral("name"), name},
                {QStringLiteral("layers"), QJsonArray{QJsonObject{{QStringLiteral("soil"), 100},
                                                                  {QStringLiteral("n"), 3}}}}});
        // A version 1 file built from the names, each borehole with one layer.
        const QJsonObject root{{QStringLiteral("format"), QStringLiteral("tarvik-project")},
                               {QStringLiteral("version"), 1},
                               {QStringLiteral("pile"),
                                QJsonObject{{QStringLiteral("type"), QStringLiteral("steel")},
                                            {QStringLiteral("shape"), QStringLiteral("square")},
                                            {QStringLiteral("size"), 0.3}}},
                               {QStringLiteral("boreholes"), boreholes}};
        const ProjectReadResult result =
            ReadProject(QJsonDocument(root).toJson(), QStringLiteral("old.tarvik"));
        QVERIFY2(!result.error, qPrintable(errorOf(result.error)));
        QStringList got;
        for (const BoreholeRows& rows : result.project.boreholes)
            got << rows.name;
        QCOMPARE(got, opened);
        QCOMPARE(int(result.warnings.size()), warnings);
        // Each warning names the borehole by its index.
        for (const ReadWarning& warning : result.warnings)
            QVERIFY2(
                warning.toString().startsWith(QStringLiteral("old.tarvik: warning: boreholes[")),
                qPrintable(warning.toString()));
    }

    void saveAndOpen()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A file name with accents and blanks must save and read back.
        const QString path = dir.filePath(QStringLiteral("obra à beira.tarvik"));
        QString error;
        QVERIFY2(SaveProject(sampleProject(), path, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const ProjectReadResult back = ReadProject(file.readAll(), path);
        QVERIFY(!back.error);
        QVERIFY(sameProject(back.project, sampleProject()));
    }

    // A save that fails leaves the old file byte for byte as it was and says
    // why; a project that could not be opened again is not saved at all.
    void failedSaveKeepsOldFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("site.tarvik"));
        const QByteArray old = "the old project\n";
        // writeBytes puts a known old file in place, so the failed save can be compared with it.
        QVERIFY(writeBytes(path, old));
        QString error;
        {
            // While limit is active, writes beyond 100 bytes fail. The block ends the limit before
            // the checks below.
            FileSizeLimit limit(100);
            QVERIFY(limit.isActive());
            QVERIFY(!SaveProject(sampleProject(), path, &error));
        }
        QCOMPARE(error, path + QStringLiteral(": the project was not saved (File too large); "
                                              "any earlier file there is unchanged"));
        QCOMPARE(contentsOf(path), old);
        // Only the old file remains, so the save leaves nothing behind in the folder.
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("site.tarvik")});

        Project blank = sampleProject();
        // A blank name would be refused on reading, so saving is refused before any writing.
        blank.boreholes[0].name = QStringLiteral("  ");
        QVERIFY(!SaveProject(blank, path, &error));
        QVERIFY2(error.contains(QStringLiteral("boreholes[0] has no name")), qPrintable(error));
        QCOMPARE(contentsOf(path), old);

        const QString missing = dir.filePath(QStringLiteral("no such folder/p.tarvik"));
        QVERIFY(!SaveProject(sampleProject(), missing, &error));
        // A save into a missing folder fails, and the error starts with the path.
        QVERIFY2(error.startsWith(missing), qPrintable(error));
    }

    // The readers and the project file read and write numbers with a point
    // whatever the user's locale.
    void localeIndependent()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // setlocale returns null when the locale is missing, and the C locale then stays in force.
        // The test still checks Qt's default locale.
        std::setlocale(LC_ALL, "pt_BR.UTF-8"); // may be missing; then C stays
        const ReadResult csv =
            ReadCsv("borehole,depth,n,soil\nA,1,2.5,100\nA,2.0,12,200\n", QStringLiteral("a.csv"));
        QVERIFY(!csv.error);
        // The CSV uses decimal points, which must read as such whatever the locale.
        QCOMPARE(describe(csv.boreholes), QStringLiteral("A: 100/2.5 200/12"));
        const ReadResult ags =
            ReadAgs(agsFile({QStringLiteral("\"DATA\",\"BH1\",\"0.5\",\"7.5\"")},
                            {QStringLiteral("\"DATA\",\"BH1\",\"0.25\",\"1.5\",\"CLAY\"")}),
                    QStringLiteral("a.ags"));
        QVERIFY(!ags.error);
        // The test at 0.5 m is in metre 1, whose middle is inside the stratum from 0.25 to 1.5 m.
        QCOMPARE(describe(ags.boreholes), QStringLiteral("BH1: 300/7.5"));
        const QByteArray json = ProjectToJson(sampleProject());
        // The writer must write "2.5", never a decimal comma.
        QVERIFY(json.contains("\"fs\": 2.5"));
        const ProjectReadResult back = ReadProject(json, QStringLiteral("p.tarvik"));
        QVERIFY(!back.error);
        QVERIFY(sameProject(back.project, sampleProject()));
    }

    // A reader's error and a project file's error, with their file and line,
    // read in the installed language; English reads the source texts. A soil
    // that is none of the soils is named with its adjectives in the order and
    // gender of the language.
    void messagesInTheInstalledLanguage_data()
    {
        QTest::addColumn<bool>("portuguese");
        QTest::addColumn<FileFormat>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        // A header with no soil column, a project of version 99, and a soil the rules cannot name.
        const QByteArray header = "borehole;depth;n\n";
        const QByteArray project = R"({"format": "tarvik-project", "version": 99})";
        const QByteArray soil = "furo;prof;nspt;solo\nSP1;1;5;silty sandy silt\n";
        const QString version = QString::number(kProjectFileVersion);
        QTest::newRow("CSV header, English")
            << false << FileFormat::Csv << header
            << u"f:1: the header has no column soil (or solo); the first line must name the "
               u"columns borehole, depth, n and soil"_s;
        QTest::newRow("CSV header, Portuguese")
            << true << FileFormat::Csv << header
            << u"f:1: o cabeçalho não tem a coluna solo (ou soil); a primeira linha deve "
               u"nomear as colunas furo, profundidade, nspt e solo"_s;
        QTest::newRow("project, English")
            << false << FileFormat::Project << project
            << u"f: the project file was written by a newer version of Tarvik (file version "
               u"99; this version reads version %1); update Tarvik to open it"_s.arg(version);
        QTest::newRow("project, Portuguese")
            << true << FileFormat::Project << project
            << u"f: o arquivo de projeto foi gravado por uma versão mais nova do Tarvik "
               u"(versão do arquivo 99; esta versão lê a versão %1); atualize o Tarvik para "
               u"abri-lo"_s.arg(version);
        // The soil message keeps the file's text and translates the reading into the language's
        // word order.
        QTest::newRow("soil, English")
            << false << FileFormat::Csv << soil
            << u"f:2: borehole \"SP1\": \"silty sandy silt\" reads as silty sandy silt, which "
               u"is not one of the 15 soils"_s;
        QTest::newRow("soil, Portuguese")
            << true << FileFormat::Csv << soil
            << u"f:2: sondagem \"SP1\": \"silty sandy silt\" é lido como silte siltoso "
               u"arenoso, que não é um dos 15 solos"_s;
    }

    void messagesInTheInstalledLanguage()
    {
        QFETCH(bool, portuguese);
        QFETCH(FileFormat, format);
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        // The destructor reinstalls English at the end of the test, even if a check fails and
        // returns early, so later tests read English messages.
        struct English {
            ~English() { InstallLanguage(QLocale(QLocale::English, QLocale::UnitedStates)); }
        } english;
        QVERIFY(InstallLanguage(portuguese ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                                           : QLocale(QLocale::English, QLocale::UnitedStates)));
        // ReadFile with an empty soil map, as a user opening the file would.
        const FileReadResult read = ReadFile(format, data, u"f"_s, SoilMap());
        QVERIFY(read.error);
        QCOMPARE(read.error->toString(), message);
    }
};

// Runs the tests without a GUI application. The moc include supplies the Q_OBJECT code for a class
// defined in this .cpp file.
QTEST_GUILESS_MAIN(TestDepthFiles)
#include "tst_depthfiles.moc"
