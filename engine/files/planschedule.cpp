// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/planschedule.h"

#include <cstdlib>

namespace tarvik::depth {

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
    return (cents < 0 ? "-" : "") + QByteArray::number(units) + '.' + (rest < 10 ? "0" : "") +
           QByteArray::number(rest);
}

namespace {

// One row: the column's name, then its group's fields, or empty ones.
void AppendRow(QByteArray& out, const PlanEvaluation& plan, const PlanColumnResult& result)
{
    out += CsvField(plan.columns.at(std::size_t(result.column)).name);
    if (!result.chosen) {
        out += QByteArray(qsizetype(kPlanScheduleColumns - 1), ',') + '\n';
        return;
    }
    const PlanGroup& g = *result.chosen;
    const PlanCandidate& c = plan.candidates.at(std::size_t(g.candidate));
    out += ',' + QByteArray(PileTypeKey(c.type)) + ',' + SectionShapeKey(c.shape) + ',' +
           ShortestNumber(c.size) + ',' + QByteArray::number(qsizetype(g.piles.size())) + ',' +
           PlanLayoutKey(g) + ',' + (g.tipDepth ? QByteArray::number(*g.tipDepth) : QByteArray()) +
           ',' + ShortestNumber(g.length) + ',' + ShortestNumber(g.loadMax) + ',' +
           ShortestNumber(g.loadMin) + ',' + ShortestNumber(g.allowable) + ',' +
           (plan.priced ? PlanCostText(g.costCents) : QByteArray()) + '\n';
}

} // namespace

QByteArray PlanScheduleCsv(const PlanEvaluation& plan)
{
    QByteArray out = kPlanScheduleCsvHeader;
    for (const PlanColumnResult& result : plan.results)
        AppendRow(out, plan, result);
    return out;
}

} // namespace tarvik::depth
