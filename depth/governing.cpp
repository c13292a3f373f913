// SPDX-License-Identifier: GPL-3.0-or-later
#include "depth/governing.h"

#include <algorithm>

namespace tarvik::depth {

std::optional<PartialFactors> PartialFactorsOf(Method method, PileType /*type*/)
{
    switch (method) {
    case Method::DecourtQuaresma:
        return PartialFactors{4.0, 1.3}; // Decourt (1996)
    case Method::AokiVelloso:
        break;
    }
    return std::nullopt;
}

void ApplyLoadCriteria(ResultRow& row, const Pile& pile, const Settings& settings)
{
    row.Pa = row.R / settings.fs;
    row.PaPartial.reset();
    if (const std::optional<PartialFactors> f = PartialFactorsOf(row.method, pile.type))
        row.PaPartial = row.Rp / f->point + row.Rl / f->shaft;
    row.PaBoredLimit.reset();
    if (PileTypeInfo(pile.type).boredLimit && !settings.baseCleaningDeclared)
        row.PaBoredLimit = kBoredLimitPerRl * row.Rl;
    row.PaStructural = pile.structuralLoad;
}

GoverningLoad Governing(const ResultRow& row)
{
    GoverningLoad g{row.Pa, GoverningCriterion::GlobalFactor};
    const auto consider = [&g](const std::optional<double>& value, GoverningCriterion c) {
        if (value && *value < g.allowable)
            g = {*value, c};
    };
    consider(row.PaPartial, GoverningCriterion::PartialFactors);
    consider(row.PaBoredLimit, GoverningCriterion::BoredLimit);
    consider(row.PaStructural, GoverningCriterion::Structural);
    return g;
}

TargetReach ReachOfTarget(const std::vector<ResultRow>& rows, Method method, double target)
{
    std::vector<const ResultRow*> ofMethod;
    for (const ResultRow& row : rows) {
        if (row.method == method)
            ofMethod.push_back(&row);
    }
    std::sort(ofMethod.begin(), ofMethod.end(),
              [](const ResultRow* a, const ResultRow* b) { return a->tipDepth < b->tipDepth; });
    TargetReach reach;
    for (const ResultRow* row : ofMethod) {
        const bool reaches = Governing(*row).allowable >= target;
        if (!reach.first) {
            if (reaches)
                reach.first = row->tipDepth;
            continue;
        }
        if (reaches)
            continue;
        if (!reach.fallsBack.empty() && reach.fallsBack.back().second == row->tipDepth - 1)
            reach.fallsBack.back().second = row->tipDepth;
        else
            reach.fallsBack.push_back({row->tipDepth, row->tipDepth});
    }
    return reach;
}

} // namespace tarvik::depth
