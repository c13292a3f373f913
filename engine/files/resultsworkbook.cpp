// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/resultsworkbook.h"

#include "engine/capacitytext.h"
#include "engine/files/resultscsv.h"
#include "engine/files/workbookwriter.h"
#include "engine/layerflags.h"
#include "engine/soils.h"
#include "platform/version.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <vector>

namespace tarvik::depth {
namespace {

// The context of the workbook's texts in the catalogue.
struct Workbook {
    // Gives Workbook a tr() whose translation context is tarvik::depth::Workbook.
    Q_DECLARE_TR_FUNCTIONS(tarvik::depth::Workbook)
};

// The row count of a spreadsheet sheet, checked by WriteResultsWorkbook before anything is
// written.
constexpr std::size_t kMaxSheetRows = 1048576;

using workbook::Cell;
using workbook::HeaderRow;
using workbook::Number;
using workbook::Row;
using workbook::Sheet;
using workbook::Shown;
using workbook::Text;

// A row of result cells (ResultsRowCells or SiteRowCells) as the CSV writes
// them: keys as they are, numbers as numbers.
template <std::size_t N>
Row CsvCells(const std::array<ResultsCell, N>& cells, const QString& borehole,
             const QList<QByteArray>& keys = {})
{
    Row row;
    for (const ResultsCell& cell : cells) {
        switch (cell.kind) {
        case ResultsCell::Kind::Empty:
            row.push_back({});
            break;
        case ResultsCell::Kind::Borehole:
            row.push_back(Text(borehole));
            break;
        case ResultsCell::Kind::Key:
            row.push_back(Text(QString::fromLatin1(cell.key)));
            break;
        case ResultsCell::Kind::Number:
        case ResultsCell::Kind::Whole:
            row.push_back(Number(cell.number));
            // keys.value returns an empty key when keys are not given or run out, so only a column
            // whose header key ends in "_kN" is shown as a load. "R_kN" is one, while
            // "tip_depth_m" and "xi1" are not.
            if (keys.value(qsizetype(row.size() - 1)).endsWith("_kN"))
                row.back().shown = Shown::Load;
            break;
        }
    }
    return row;
}

QStringList Keys(const char* header)
{
    QStringList keys;
    for (const QByteArray& key : CsvHeaderKeys(header))
        keys << QString::fromLatin1(key);
    return keys;
}

Sheet ResultsSheet(const ProjectEvaluation& evaluation)
{
    Sheet sheet({HeaderRow(Keys(kResultsCsvHeader))});
    // The sheet yields its rows one at a time. b and r live in the lambda between calls, and
    // evaluation is captured by reference, so the evaluation must outlive the writing of the
    // sheet.
    sheet.more = [&evaluation, keys = CsvHeaderKeys(kResultsCsvHeader), b = std::size_t(0),
                  r = std::size_t(0)](Row& out) mutable {
        // Moving to the next borehole resets r to 0. A borehole that was not computed, or has no
        // rows left, is skipped until one yields a row or all are used up.
        for (; b < evaluation.boreholes.size(); ++b, r = 0) {
            const BoreholeEvaluation& borehole = evaluation.boreholes[b];
            if (borehole.computed() && r < borehole.result.rows.size()) {
                out =
                    CsvCells(ResultsRowCells(evaluation.setup.pile.type, borehole.result.rows[r++]),
                             borehole.name, keys);
                return true;
            }
        }
        return false;
    };
    return sheet;
}

// The headings of a borehole sheet: its log, then its results.
QStringList LogHeadings()
{
    return {Workbook::tr("Depth (m)"),  Workbook::tr("Soil code"), Workbook::tr("Soil"),
            Workbook::tr("N (blows)"),  Workbook::tr("Line"),      Workbook::tr("Flags"),
            Workbook::tr("Description")};
}

QStringList ResultHeadings()
{
    return {Workbook::tr("Method"),
            Workbook::tr("Tip depth (m)"),
            Workbook::tr("Rl (kN)"),
            Workbook::tr("Rp (kN)"),
            Workbook::tr("R (kN)"),
            Workbook::tr("Pa, R/FS (kN)"),
            Workbook::tr("Pa, partial factors (kN)"),
            Workbook::tr("Pa, 1.25·Rl (kN)"),
            Workbook::tr("Pa, structural (kN)"),
            Workbook::tr("Governing Pa (kN)"),
            Workbook::tr("Governing criterion")};
}

Row LogRow(const Layer& layer, int depth)
{
    // The soil code and name are left empty for a code that is not a soil. N is left empty for a
    // layer flagged NoTest, and the line is left empty when it is 0.
    const bool soil = IsSoilCode(layer.soilCode);
    const bool test = !(layer.flags & NoTest);
    return {Number(depth),
            soil ? Number(layer.soilCode) : Cell{},
            soil ? Text(SoilName(layer.soilCode)) : Cell{},
            test ? Number(layer.n) : Cell{},
            layer.line > 0 ? Number(double(layer.line)) : Cell{},
            Text(LayerFlagMarks(layer.flags).join(QStringLiteral(", "))),
            Text(layer.soilText)};
}

// A result row by every criterion, the governing one in bold.
Row ResultRowCells(const ResultRow& row, PileType pile)
{
    // The numbers come from the CSV's own cells, so the workbook and the CSV cannot disagree.
    const ResultsCells cells = ResultsRowCells(pile, row);
    const GoverningLoad governing = Governing(row);
    Row out{Text(QString::fromUtf8(MethodInfo(row.method).name))};
    // The numbers from the tip depth to the governing load, as the CSV has them.
    for (std::size_t i = kResultsTipColumn; i <= kResultsGoverningColumn; ++i) {
        // Without keys, CsvCells marks nothing as a load; the load is set just below.
        Cell cell = CsvCells(std::array<ResultsCell, 1>{cells[i]}, {}).front();
        // Only the column of the governing criterion is bold. For Structural that is column 10,
        // the Pa_structural_kN cell.
        cell.bold = i == ResultsCriterionColumn(governing.criterion);
        // Every cell but the tip depth, from Rl to the governing load, is a load in kN.
        if (i != kResultsTipColumn)
            cell.shown = Shown::Load;
        out.push_back(cell);
    }
    out.push_back(Text(GoverningCriterionWord(governing.criterion)));
    return out;
}

Sheet BoreholeSheet(const BoreholeEvaluation& borehole, const EvaluationSetup& setup,
                    const std::vector<Layer>& log)
{
    const QStringList logHeadings = LogHeadings();
    const int gap = 1;
    // The results start one column after the log's seven headings, at index 8, so column 7 is left
    // blank between them.
    const std::size_t resultsAt = std::size_t(logHeadings.size() + gap);
    Row titles(resultsAt + 1);
    titles.front() = Text(Workbook::tr("Log as read"), true);
    titles.back() = Text(Workbook::tr("Results"), true);
    Row headings = HeaderRow(logHeadings);
    headings.resize(resultsAt);
    for (const Cell& heading : HeaderRow(ResultHeadings()))
        headings.push_back(heading);
    Sheet sheet({titles, headings}, 2);

    std::vector<Row> results;
    if (borehole.computed()) {
        for (const ResultRow& row : borehole.result.rows)
            results.push_back(ResultRowCells(row, setup.pile.type));
    } else if (const std::optional<LeftOutBorehole> leftOut = borehole.leftOut()) {
        results.push_back({Text(
            Workbook::tr("No results: %1").arg(LeftOutText(*leftOut, setup.pile, QLocale::c())))});
    }
    // The sheet is as long as the longer of the log and the results. A row past the log's end
    // starts empty and is padded up to the results' column.
    const std::size_t count = std::max(log.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The depth written is the layer's place in the log, counted from 1: the third layer is
        // written at 3 m.
        Row row = i < log.size() ? LogRow(log[i], int(i + 1)) : Row{};
        if (i < results.size()) {
            // Padding the seven log cells to resultsAt adds the blank gap column before the
            // results are appended.
            row.resize(resultsAt);
            row.insert(row.end(), results[i].begin(), results[i].end());
        }
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

Sheet SiteSheet(const SiteEvaluation& site)
{
    Sheet sheet({HeaderRow(Keys(kSiteCsvHeader))});
    for (const SiteRow& row : site.result.rows)
        sheet.rows.push_back(CsvCells(SiteRowCells(row), {}, CsvHeaderKeys(kSiteCsvHeader)));
    return sheet;
}

QString Yes(bool yes)
{
    return yes ? Workbook::tr("yes") : Workbook::tr("no");
}

Sheet PileSheet(const ProjectEvaluation& evaluation, const ProjectInfo& project)
{
    const EvaluationSetup& setup = evaluation.setup;
    const Pile& pile = setup.pile;
    const Settings& settings = setup.settings;
    Sheet sheet({HeaderRow({Workbook::tr("Setting"), Workbook::tr("Value")})});
    const auto add = [&](const QString& label, const Cell& value) {
        sheet.rows.push_back({Text(label), value});
    };
    if (!project.name.isEmpty())
        add(Workbook::tr("Project"), Text(project.name));
    add(Workbook::tr("Pile type"), Text(PileTypeName(pile.type)));
    switch (pile.section.shape) {
    case SectionShape::Circle:
        add(Workbook::tr("Diameter (m)"), Number(pile.section.size));
        break;
    case SectionShape::Square:
        add(Workbook::tr("Side (m)"), Number(pile.section.size));
        break;
    case SectionShape::Direct:
        // A section given directly shows its size only when one was given, that is when it is
        // positive.
        if (pile.section.size > 0)
            add(Workbook::tr("Diameter or side (m)"), Number(pile.section.size));
        break;
    }
    add(Workbook::tr("Shaft perimeter (m)"), Number(Perimeter(pile.section)));
    add(Workbook::tr("Point area (m²)"), Number(PointArea(pile.section)));
    add(Workbook::tr("Structural working load (kN)"),
        pile.structuralLoad ? Number(*pile.structuralLoad) : Text(Workbook::tr("not known")));
    QStringList methods;
    // Methods are listed in MethodTable's order, not in the order of the settings.
    for (const MethodRow& method : MethodTable)
        if (settings.methods.contains(method.method))
            methods << QString::fromUtf8(method.name);
    add(Workbook::tr("Methods"), Text(methods.join(QStringLiteral(", "))));
    add(Workbook::tr("Aoki-Velloso point N"),
        Text(QString::fromLatin1(KeyIn(PointNKeys, settings.pointN))));
    add(Workbook::tr("Aoki-Velloso factors"),
        Text(QString::fromLatin1(KeyIn(FactorSetKeys, settings.factors))));
    add(Workbook::tr("Aoki-Velloso cap on N"),
        settings.nCap ? Number(*settings.nCap) : Text(Workbook::tr("none")));
    add(Workbook::tr("Factor of safety FS"), Number(settings.fs));
    add(Workbook::tr("Base cleaning specified and checked"),
        Text(Yes(settings.baseCleaningDeclared)));
    // The target load and the hold depth are shown only when a target was set.
    if (setup.target) {
        add(Workbook::tr("Target load (kN)"), Number(*setup.target));
        add(Workbook::tr("Hold depth (m)"), Number(setup.holdDepth));
    }
    add(Workbook::tr("Boreholes of the site"),
        Text(evaluation.site.boreholes.join(QStringLiteral(", "))));
    add(Workbook::tr("Written by"),
        Text(QStringLiteral("Tarvik ") + QString::fromLatin1(kVersion)));
    return sheet;
}

// The sheets of a project, named as a spreadsheet takes them, each made
// when it is written, so that a batch of thousands of boreholes is never held
// as cells all at once.
class ProjectSheets {
  public:
    ProjectSheets(const ProjectEvaluation& evaluation, const ProjectInfo& project)
        : m_evaluation(evaluation), m_project(project)
    {
        // Sheets are wanted in the order that make() builds them: results, one sheet per borehole,
        // site, then pile and settings.
        QStringList wanted{QStringLiteral("Results")};
        for (const BoreholeEvaluation& borehole : evaluation.boreholes)
            wanted << borehole.name;
        wanted << Workbook::tr("Site") << Workbook::tr("Pile and settings");
        m_names = WorkbookSheetNames(wanted);
    }

    qsizetype count() const { return m_names.size(); }

    Sheet make(qsizetype index) const
    {
        const qsizetype boreholes = qsizetype(m_evaluation.boreholes.size());
        Sheet sheet;
        // With three boreholes, index 0 is Results, 1 to 3 are the boreholes, 4 is Site, and 5 is
        // Pile and settings.
        if (index == 0)
            sheet = ResultsSheet(m_evaluation);
        else if (index <= boreholes)
            sheet =
                BoreholeSheet(m_evaluation.boreholes[std::size_t(index - 1)], m_evaluation.setup,
                              m_evaluation.boreholes[std::size_t(index - 1)].borehole.layers);
        else if (index == boreholes + 1)
            sheet = SiteSheet(m_evaluation.site);
        else
            sheet = PileSheet(m_evaluation, m_project);
        // Takes the name in the same position as the sheet's entry in the wanted list.
        sheet.name = m_names[index];
        return sheet;
    }

  private:
    // Held by reference, so the ProjectSheets must not outlive the evaluation or the project.
    const ProjectEvaluation& m_evaluation;
    const ProjectInfo& m_project;
    QStringList m_names;
};

} // namespace

bool WriteResultsWorkbook(const ProjectEvaluation& evaluation, const ProjectInfo& project,
                          const QString& path, QString* reason)
{
    // A sheet holds 1,048,576 rows: the header and the results must fit.
    std::size_t rows = 1;
    // Only the Results sheet is counted: its header plus every computed row. A borehole that was
    // not computed adds no rows.
    for (const BoreholeEvaluation& borehole : evaluation.boreholes)
        rows += borehole.computed() ? borehole.result.rows.size() : 0;
    // In this case reason is written without a check, so the caller must pass a string.
    if (rows > kMaxSheetRows) {
        *reason = Workbook::tr("the results have %1 rows, more than a sheet holds (%2): write "
                               "them as CSV")
                      .arg(rows)
                      .arg(kMaxSheetRows);
        return false;
    }
    const ProjectSheets sheets(evaluation, project);
    // Each sheet is made only when the writer asks for its index, through the sheets held by
    // reference.
    return workbook::WriteWorkbook(
        sheets.count(), [&sheets](qsizetype index) { return sheets.make(index); },
        QStringLiteral("results.xlsx"), path, reason);
}

} // namespace tarvik::depth
