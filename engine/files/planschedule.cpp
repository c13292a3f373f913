// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/planschedule.h"

#include <cstdlib>

namespace tarvik::depth {

// Returns an empty key when the group's layout index is outside PlanLayouts(), so that cell prints
// blank. Orientation counts quarter turns: 0 adds nothing, 1 gives "@90", 3 gives "@270".
QByteArray PlanLayoutKey(const PlanGroup& group)
{
    const std::vector<PlanLayout>& layouts = PlanLayouts();
    if (group.layout < 0 || std::size_t(group.layout) >= layouts.size())
        return {};
    QByteArray key(layouts[std::size_t(group.layout)].key);
    if (group.orientation != 0)
        key += '@' + QByteArray::number(group.orientation * 90);
    return key;
}

QByteArray PlanCostText(qint64 cents)
{
    // Whole cents, so no rounding of a double shows.
    const qint64 units = std::llabs(cents) / 100;
    const qint64 rest = std::llabs(cents) % 100;
    // The sign comes from cents, not from units, so -5 cents gives units 0, rest 5 and still
    // prints "-0.05". A rest below 10 is zero-padded, so 123450 becomes "1234.50".
    return (cents < 0 ? "-" : "") + QByteArray::number(units) + '.' + (rest < 10 ? "0" : "") +
           QByteArray::number(rest);
}

// Every cell starts as Empty. Only the name is filled before the early return, so an unassigned
// column keeps twelve cells, eleven of them blank.
PlanScheduleCells PlanScheduleRowCells(const PlanEvaluation& plan, const PlanColumnResult& result)
{
    static_assert(kPlanScheduleColumns == 12, "a cell for each of the header's columns");
    using Kind = PlanScheduleCell::Kind;
    PlanScheduleCells cells;
    // at() throws if result.column is not an index into plan.columns.
    cells[0] = {Kind::Text, plan.columns.at(std::size_t(result.column)).name};
    if (!result.chosen)
        return cells;
    const PlanGroup& g = *result.chosen;
    const PlanCandidate& c = plan.candidates.at(std::size_t(g.candidate));
    const auto key = [](const QByteArray& text) {
        return PlanScheduleCell{Kind::Key, QString::fromLatin1(text)};
    };
    const auto number = [](double value) { return PlanScheduleCell{Kind::Number, {}, value}; };
    const auto whole = [](double value) { return PlanScheduleCell{Kind::Whole, {}, value}; };
    cells[1] = key(PileTypeKey(c.type));
    cells[2] = key(SectionShapeKey(c.shape));
    cells[3] = number(c.size);
    cells[4] = whole(double(g.piles.size()));
    cells[5] = key(PlanLayoutKey(g));
    // Without a tip depth this cell stays Empty, while the length and loads are still written.
    if (g.tipDepth)
        cells[6] = whole(*g.tipDepth);
    cells[7] = number(g.length);
    cells[8] = number(g.loadMax);
    cells[9] = number(g.loadMin);
    cells[10] = number(g.allowable);
    // An unpriced plan leaves cost Empty, so the CSV field is blank rather than "0.00".
    if (plan.priced)
        cells[11] = {Kind::Cost, {}, 0, g.costCents};
    return cells;
}

namespace {

// Only Text goes through CsvField quoting. Keys are written as raw Latin-1 bytes, unquoted.
QByteArray CsvText(const PlanScheduleCell& cell)
{
    switch (cell.kind) {
    case PlanScheduleCell::Kind::Empty:
        return {};
    case PlanScheduleCell::Kind::Text:
        return CsvField(cell.text);
    case PlanScheduleCell::Kind::Key:
        return cell.text.toLatin1();
    case PlanScheduleCell::Kind::Number:
        return ShortestNumber(cell.number);
    case PlanScheduleCell::Kind::Whole:
        // The cast truncates toward zero, so 12.7 prints "12".
        return QByteArray::number(qint64(cell.number));
    case PlanScheduleCell::Kind::Cost:
        return PlanCostText(cell.cents);
    }
    return {};
}

} // namespace

QByteArray PlanScheduleCsv(const PlanEvaluation& plan)
{
    QByteArray out = kPlanScheduleCsvHeader;
    for (const PlanColumnResult& result : plan.results) {
        const PlanScheduleCells cells = PlanScheduleRowCells(plan, result);
        // A comma goes before every cell but the first, so each row has eleven commas even when
        // its cells are empty.
        for (std::size_t i = 0; i < cells.size(); ++i)
            out += (i ? "," : "") + CsvText(cells[i]);
        out += '\n';
    }
    return out;
}

} // namespace tarvik::depth
