// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depth/capacity.h"

#include <optional>
#include <vector>

namespace tarvik::depth {

// Which allowable load of a result row governs. Words for each belong to the
// user interface.
enum class GoverningCriterion {
    GlobalFactor,   // Pa = R / FS
    PartialFactors, // the method's partial factors (PartialFactorsOf)
    BoredLimit,     // bored piles: Pa <= 1.25 Rl (NBR 6122)
    Structural,     // the pile's structural working load
};

// A method's partial factors on the point and the shaft: Pa = Rp / point +
// Rl / shaft.
struct PartialFactors {
    double point;
    double shaft;
};
// The partial factors a method gives for a pile type, if any: Decourt (1996)
// Rp/4 + Rl/1.3 for every type.
std::optional<PartialFactors> PartialFactorsOf(Method method, PileType type);

// NBR 6122 (ABNT 2010, item 8.2.1.2; kept in the 2019 edition): the allowable
// load of a bored pile is at most 1.25 times its shaft resistance at failure
// (at most 20 % of it on the point), unless the base cleaning is specified and
// checked.
inline constexpr double kBoredLimitPerRl = 1.25;

// Fills the allowable loads of a row from its Rl, Rp and R, one per criterion
// that applies: Pa = R / FS, PaPartial, PaBoredLimit and PaStructural.
void ApplyLoadCriteria(ResultRow& row, const Pile& pile, const Settings& settings);

struct GoverningLoad {
    double allowable = 0; // kN
    GoverningCriterion criterion = GoverningCriterion::GlobalFactor;
};

// The allowable load of a row that governs: the smallest of the criteria the
// row has; on a tie, the first in GoverningCriterion order.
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
