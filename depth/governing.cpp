// SPDX-License-Identifier: GPL-3.0-or-later
#include "depth/governing.h"

#include <algorithm>

namespace tarvik::depth {

GoverningLoad Governing(const ResultRow& row)
{
    if (row.PaPartial && *row.PaPartial < row.Pa)
        return {*row.PaPartial, GoverningCriterion::PartialFactors};
    return {row.Pa, GoverningCriterion::GlobalFactor};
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
