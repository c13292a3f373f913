// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/planworkbook.h"

#include "engine/files/planschedule.h"
#include "engine/files/resultscsv.h"
#include "engine/files/workbookwriter.h"
#include "platform/version.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvik::depth {
namespace {

// The context of the failures' reasons (the catalogue installed).
struct PlanWorkbook {
    // Gives PlanWorkbook a static tr() under the same context as the QT_TRANSLATE_NOOP markers
    // below; it goes through QCoreApplication's installed translators, not the catalogue handed to
    // WritePlanWorkbook, so only the row-limit reason is translated that way.
    Q_DECLARE_TR_FUNCTIONS(tarvik::depth::PlanWorkbook)
};

// 2^20 rows per sheet, the header row counted among them; WritePlanWorkbook checks the schedule
// and the piles against it before any sheet is built.
constexpr std::size_t kMaxSheetRows = 1048576;

using workbook::Cell;
using workbook::HeaderRow;
using workbook::Number;
using workbook::Row;
using workbook::Sheet;
using workbook::Shown;
using workbook::Text;

// The texts of the workbook, in the catalogue's language.
class Words {
  public:
    // Only a reference is kept: the catalogue must outlive every Words made from it, as the
    // catalogue parameter of WritePlanWorkbook does.
    explicit Words(const Catalogue& catalogue) : m_catalogue(catalogue) {}

    // Looks the text up under the same context the QT_TRANSLATE_NOOP markers name, so the texts
    // marked in this file are the ones found in the catalogue.
    QString operator()(const char* text) const
    {
        return m_catalogue.translate("tarvik::depth::PlanWorkbook", text);
    }
    const Catalogue& catalogue() const { return m_catalogue; }
    QLocale locale() const { return m_catalogue.locale(); }
    // Formats in the catalogue's locale with a fixed count of decimals.
    QString fixed(double value, int decimals = 2) const
    {
        // A value that would round to zero prints as plain zero, not a signed one: with 2 decimals
        // the threshold is 0.5 × 10^-2 = 0.005, so -0.004 shows as "0.00" rather than "-0.00",
        // while -0.006 shows as "-0.01".
        return locale().toString(std::abs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value,
                                 'f', decimals);
    }

  private:
    const Catalogue& m_catalogue;
};

// group.candidate is an index into plan.candidates; at() throws std::out_of_range rather than
// reading past the end.
const PlanCandidate& CandidateOf(const PlanEvaluation& plan, const PlanGroup& group)
{
    return plan.candidates.at(std::size_t(group.candidate));
}

QString Label(const PlanEvaluation& plan, const PlanGroup& group, const Words& words)
{
    return PlanCandidateLabel(CandidateOf(plan, group), words.locale(), words.catalogue());
}

// ---- Schedule ----

// What the schedule's row of a column does not say: why no candidate
// carries it, or its group's flags; and its nearest borehole.
QString Note(const PlanEvaluation& plan, const PlanColumnResult& result, const Words& words)
{
    QStringList notes;
    // On the nearest basis the borehole comes first, for every column, carried or not, so the
    // reader sees which log was used even when no candidate carries the column.
    if (plan.settings.basis == PlanBasis::Nearest)
        notes << words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                         "nearest borehole %1, %2 m away"))
                     .arg(result.borehole, words.fixed(result.distance));
    // With no chosen group, the notes end here: the later flags read *result.chosen and must not
    // be reached.
    if (!result.chosen) {
        QStringList why;
        // Each refusing group is named by its candidate's label and followed by the check that
        // refused it, e.g. "label: check; label: check".
        for (const PlanGroup& refusal : result.refusals)
            why << Label(plan, refusal, words) + QStringLiteral(": ") +
                       PlanCheckText(plan, refusal, words.locale(), words.catalogue());
        // An empty refusal list still gets a note, the plain wording without the colon and list.
        notes << (why.isEmpty() ? words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                                          "no candidate carries this column"))
                                : words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                                          "no candidate carries this column: %1"))
                                      .arg(why.join(QStringLiteral("; "))));
        return notes.join(QStringLiteral("; "));
    }
    const PlanGroup& g = *result.chosen;
    // The flag comes with the result; the note gives the cap's own pile count beside
    // kAdvisedMaxPiles, both in the locale's digits.
    if (result.tooManyPiles)
        notes << words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                         "%1 piles in one cap, more than the %2 advised"))
                     .arg(words.locale().toString(qsizetype(g.piles.size())),
                          words.locale().toString(kAdvisedMaxPiles));
    if (!result.overlaps.isEmpty())
        notes << words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                         "its cap overlaps that of %1"))
                     .arg(result.overlaps.join(QStringLiteral(", ")));
    // Any nonzero horizontal load per pile, in either direction, is only reported, with both
    // components shown.
    if (g.Hx != 0 || g.Hy != 0)
        notes << words(
                     QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                       "horizontal load per pile Hx %1 kN, Hy %2 kN: not checked"))
                     .arg(words.fixed(g.Hx), words.fixed(g.Hy));
    return notes.join(QStringLiteral("; "));
}

// The schedule CSV's cells as the workbook writes them: keys and names as
// text, numbers as numbers (loads with one decimal shown), the cost in
// currency units with two.
Row ScheduleRow(const PlanScheduleCells& cells, const QList<QByteArray>& keys)
{
    // Cell i belongs under header key i; the key decides the number format.
    Row row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const PlanScheduleCell& cell = cells[i];
        switch (cell.kind) {
        // An empty cell is still pushed so that every later cell stays under its own header.
        case PlanScheduleCell::Kind::Empty:
            row.push_back({});
            break;
        case PlanScheduleCell::Kind::Text:
        case PlanScheduleCell::Kind::Key:
            row.push_back(Text(cell.text));
            break;
        case PlanScheduleCell::Kind::Number:
        case PlanScheduleCell::Kind::Whole:
            // A key ending in "_kN" gets the load format; an index past the keys' end yields an
            // empty key from QList::value and so the general format.
            row.push_back(
                Number(cell.number, false,
                       keys.value(qsizetype(i)).endsWith("_kN") ? Shown::Load : Shown::General));
            break;
        case PlanScheduleCell::Kind::Cost:
            // Cents become currency units here, e.g. 123456 cents → 1234.56, shown with the cost
            // format.
            row.push_back(Number(double(cell.cents) / 100, false, Shown::Cost));
            break;
        }
    }
    return row;
}

Sheet ScheduleSheet(const PlanEvaluation& plan, const Words& words)
{
    // The headers are the schedule CSV's own keys, untranslated, so the sheet and the CSV share
    // their columns; "note" is added as one more header after them.
    const QList<QByteArray> keys = CsvHeaderKeys(kPlanScheduleCsvHeader);
    QStringList titles;
    for (const QByteArray& key : keys)
        titles << QString::fromLatin1(key);
    Sheet sheet({HeaderRow(titles << QStringLiteral("note"))});
    for (const PlanColumnResult& result : plan.results) {
        Row row = ScheduleRow(PlanScheduleRowCells(plan, result), keys);
        // A row gets a note cell only when Note returns text, so rows without one are a cell
        // shorter.
        if (const QString note = Note(plan, result, words); !note.isEmpty())
            row.push_back(Text(note));
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

// ---- Totals ----

void AddQuantities(Sheet& sheet, const PlanEvaluation& plan, const Words& words)
{
    const PlanTotals& t = plan.totals;
    double metres = 0;
    // The metres total is summed here from the candidate rows, while the piles total comes from
    // t.piles as given.
    for (const PlanTotals::Metres& m : t.byCandidate) {
        sheet.rows.push_back({Text(PlanCandidateLabel(plan.candidates.at(std::size_t(m.candidate)),
                                                      words.locale(), words.catalogue())),
                              Number(m.piles), Number(m.metres)});
        metres += m.metres;
    }
    sheet.rows.push_back(
        {Text(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "All piles")), true),
         Number(t.piles, true), Number(metres, true)});
    // An empty row separates the per-candidate block from the concrete and cost rows.
    sheet.rows.push_back({});
    const auto add = [&sheet](const QString& label, const Cell& value) {
        sheet.rows.push_back({Text(label), value});
    };
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Pile concrete (m³)")),
        Number(t.pileConcrete));
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Cap concrete (m³)")),
        Number(t.capConcrete));
    // When the plan is unpriced the cost cell holds text instead, stating the ranking used, the
    // same wording as the "Groups ranked by" setting.
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Cost")),
        plan.priced
            ? Number(double(t.costCents) / 100, false, Shown::Cost)
            : Text(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                           "not priced: the groups are ranked by total pile "
                                           "length, then cap concrete"))));
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Columns without a group")),
        Number(t.unplaced));
}

// The spacing factor of each pile type the candidates use, in their order.
std::vector<PileType> TypesUsed(const PlanEvaluation& plan)
{
    // Duplicates are dropped while the first-seen order is kept: candidates of types precast, cfa,
    // precast give precast, cfa.
    std::vector<PileType> types;
    for (const PlanCandidate& c : plan.candidates)
        if (std::find(types.begin(), types.end(), c.type) == types.end())
            types.push_back(c.type);
    return types;
}

void AddSettings(Sheet& sheet, const PlanEvaluation& plan, const Words& words)
{
    const PlanSettings& s = plan.settings;
    // Fetched once and reused as the source of every setting the engineer sets directly.
    const QString engineers =
        words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "the engineer's value"));
    sheet.rows.push_back(
        HeaderRow({words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Setting")),
                   words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Value")),
                   words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Source"))}));
    const auto add = [&sheet](const QString& label, const Cell& value, const QString& source) {
        sheet.rows.push_back({Text(label), value, Text(source)});
    };
    // An unset price shows "none" rather than a zero, which would read as a free item.
    const auto price = [&words](const std::optional<double>& value) {
        return value ? Number(*value)
                     : Text(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "none")));
    };
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                "Cut-off: the caps' base below ground (m)")),
        Number(s.cutOff), engineers);
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Cap height (m)")),
        Number(s.capHeight), engineers);
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                "Edge distance, from a pile's axis to the cap's face (m)")),
        Number(s.edgeDistance), engineers);
    // With cap weight on, the value is the concrete unit weight and its source the cited standard;
    // with it off, the cell says "left out" and the source is the engineer.
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                "Cap weight added to each column's load (kN/m³)")),
        s.capWeight ? Number(kConcreteUnitWeight)
                    : Text(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "left out"))),
        s.capWeight ? words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                              "NBR 6118 (ABNT 2014), item 8.2.2"))
                    : engineers);
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Cap concrete price (per m³)")),
        price(s.capPrice), engineers);
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Cost of each pile")),
        price(s.pileCost), engineers);
    // Only pile types that some candidate uses get a spacing row.
    for (const PileType type : TypesUsed(plan)) {
        // spacingFactors is indexed by pile type; at() throws if the type lies outside it.
        const double factor = s.spacingFactors.at(std::size_t(type));
        const double minimum = SpacingFactorMinimum(type);
        add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                    "Spacing of %1 piles, axis to axis (× D)"))
                .arg(PileTypeName(type, words.catalogue())),
            Number(factor),
            factor == minimum
                ? words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                          "NBR 6122, as Alva (2007) reproduces it; never under "
                                          "%1 m"))
                      .arg(words.locale().toString(kMinimumSpacing, 'f', 2))
                : words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                          "the engineer's value, above the least of NBR 6122 (%1)"))
                      .arg(words.locale().toString(minimum)));
    }
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Hold depth below each tip (m)")),
        Number(s.holdDepth), engineers);
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Group efficiency")),
        Number(s.efficiency), engineers);
    // The basis chooses which borehole list is shown: the site's boreholes, or those the
    // nearest-borehole search drew from.
    const bool site = s.basis == PlanBasis::Site;
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Capacity by depth")),
        Text(site ? words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                            "the site's characteristic values (NBR 6122) over %1"))
                        .arg(plan.siteBoreholes.join(QStringLiteral(", ")))
                  : words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                            "each column's nearest borehole, of %1"))
                        .arg(plan.nearestBoreholes.join(QStringLiteral(", ")))),
        words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "the engineer's choice")));
    add(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Groups ranked by")),
        Text(plan.priced ? words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "cost"))
                         : words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook",
                                                   "total pile length, then cap concrete"))),
        QString());
}

// Rows in order: header, quantities, blank, settings, blank, then the project's name when it has
// one and the writing program's version.
Sheet TotalsSheet(const PlanEvaluation& plan, const ProjectInfo& info, const Words& words)
{
    Sheet sheet(
        {HeaderRow({words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Candidate")),
                    words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Piles")),
                    words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Metres (m)"))})});
    AddQuantities(sheet, plan, words);
    sheet.rows.push_back({});
    AddSettings(sheet, plan, words);
    sheet.rows.push_back({});
    // A project without a name gets no row rather than an empty one.
    if (!info.name.isEmpty())
        sheet.rows.push_back(
            {Text(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Project"))),
             Text(info.name)});
    sheet.rows.push_back(
        {Text(words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Written by"))),
         Text(QStringLiteral("Tarvik ") + QString::fromLatin1(kVersion))});
    return sheet;
}

// ---- Piles ----

Sheet PilesSheet(const PlanEvaluation& plan, const Words& words)
{
    Sheet sheet({HeaderRow(
        {words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Column")),
         words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Pile")),
         words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "x from the column (m)")),
         words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "y from the column (m)")),
         words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Load (kN)"))})});
    for (const PlanColumnResult& result : plan.results) {
        // Columns without a chosen group contribute no rows to this sheet.
        if (!result.chosen)
            continue;
        // result.column indexes plan.columns; at() throws if it is outside them.
        const QString& name = plan.columns.at(std::size_t(result.column)).name;
        const std::vector<PlanPile>& piles = result.chosen->piles;
        // Piles are numbered from 1 within their group, so a four-pile cap gives rows 1 to 4, each
        // with its offset from the column and its load.
        for (std::size_t i = 0; i < piles.size(); ++i)
            sheet.rows.push_back({Text(name), Number(double(i + 1)), Number(piles[i].x),
                                  Number(piles[i].y), Number(piles[i].load, false, Shown::Load)});
    }
    return sheet;
}

} // namespace

bool WritePlanWorkbook(const PlanEvaluation& plan, const ProjectInfo& info, const QString& path,
                       QString* reason, const Catalogue& catalogue)
{
    // A sheet holds 1,048,576 rows: the header and every pile must fit.
    std::size_t rows = 1;
    // Counts the piles sheet's rows: one header plus every pile of every chosen group; columns
    // without a group add nothing.
    for (const PlanColumnResult& result : plan.results)
        rows += result.chosen ? result.chosen->piles.size() : 0;
    // The schedule needs one row per result plus its header and is checked too. E.g. 1,048,575
    // piles plus the header exactly fill a sheet; one pile more refuses the workbook before
    // anything is written.
    if (rows > kMaxSheetRows || plan.results.size() + 1 > kMaxSheetRows) {
        *reason = PlanWorkbook::tr("the plan has more rows than a sheet holds (%1): write it as "
                                   "CSV")
                      .arg(kMaxSheetRows);
        return false;
    }
    const Words words(catalogue);
    // "Schedule" stays untranslated, as its headers are the CSV keys; the other two sheet names
    // follow the catalogue.
    const QStringList names =
        WorkbookSheetNames({QStringLiteral("Schedule"),
                            words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Totals")),
                            words(QT_TRANSLATE_NOOP("tarvik::depth::PlanWorkbook", "Piles"))});
    // Builds one sheet per index when called: 0 the schedule, 1 the totals, any other the piles;
    // it captures by reference, so plan, info and words must stay alive for the whole
    // WriteWorkbook call, as they do here.
    const auto make = [&](qsizetype index) {
        Sheet sheet = index == 0   ? ScheduleSheet(plan, words)
                      : index == 1 ? TotalsSheet(plan, info, words)
                                   : PilesSheet(plan, words);
        sheet.name = names[index];
        return sheet;
    };
    return workbook::WriteWorkbook(names.size(), make, QStringLiteral("plan.xlsx"), path, reason);
}

} // namespace tarvik::depth
