// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depth/capacity.h"

#include <optional>
#include <vector>

namespace tarvik::depth {

// Which allowable load of a result row governs. Words for each belong to the
// user interface; later criteria are added here.
enum class GoverningCriterion {
    GlobalFactor,   // Pa = R / FS
    PartialFactors, // Décourt-Quaresma: Pa = Rl / 1.3 + Rp / 4 (capacity.cpp)
};

struct GoverningLoad {
    double allowable = 0; // kN
    GoverningCriterion criterion = GoverningCriterion::GlobalFactor;
};

// The allowable load of a row that governs: the smaller of R/FS and, where
// the method gives one, the partial-factor value (R/FS when they are equal).
GoverningLoad Governing(const ResultRow& row);

// Where a method's governing allowable load meets a target: the shortest tip
// depth that reaches it, and the deeper runs of depths where it falls below
// the target again ({from, to} in m, inclusive).
struct TargetReach {
    std::optional<int> first;
    std::vector<std::pair<int, int>> fallsBack;
};
TargetReach ReachOfTarget(const std::vector<ResultRow>& rows, Method method, double target);

} // namespace tarvik::depth
