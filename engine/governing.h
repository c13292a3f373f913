// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/capacity.h"
#include "platform/language.h"

#include <QCoreApplication>
#include <QString>

#include <array>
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

// Each criterion with its key (results CSV, JSON; stable, English) and the
// short word a table names it by (translatable, context
// "tarvik::depth::Governing"), in GoverningCriterion order.
struct GoverningCriterionRow {
    GoverningCriterion criterion;
    const char* key;
    const char* word;
};
inline constexpr auto GoverningCriterionTable = std::to_array<GoverningCriterionRow>({
    {GoverningCriterion::GlobalFactor, "global",
     QT_TRANSLATE_NOOP("tarvik::depth::Governing", "R/FS")},
    {GoverningCriterion::PartialFactors, "partial",
     QT_TRANSLATE_NOOP("tarvik::depth::Governing", "Partial factors")},
    {GoverningCriterion::BoredLimit, "bored_limit",
     QT_TRANSLATE_NOOP("tarvik::depth::Governing", "1.25·Rl")},
    {GoverningCriterion::Structural, "structural",
     QT_TRANSLATE_NOOP("tarvik::depth::Governing", "Structural")},
});
static_assert(GoverningCriterionTable.back().criterion == GoverningCriterion::Structural);

// "global", "partial", "bored_limit", "structural".
const char* GoverningCriterionKey(GoverningCriterion criterion);
// The criterion's word in the catalogue's language: "R/FS", "Partial
// factors", "1.25·Rl", "Structural".
QString GoverningCriterionWord(GoverningCriterion criterion,
                               const Catalogue& catalogue = Catalogue::installed());

// A method's partial factors on the point and the shaft: Pa = Rp / point +
// Rl / shaft.
struct PartialFactors {
    double point;
    double shaft;
};
// The partial factors a method gives for a pile type, if any: Decourt (1996)
// Rp/4 + Rl/1.3 for every type; Teixeira (1996) Rp/4 + Rl/1.5 for bored
// piles (family III) only.
std::optional<PartialFactors> PartialFactorsOf(Method method, PileType type);
// Whether a method gives partial factors for any pile type of the catalogue
// (a column for them in the results).
bool HasPartialFactors(Method method);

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

// The governing allowable load at one tip depth over several methods: the
// smallest of the values the methods give there, and which method and
// criterion give it.
struct DepthGoverning {
    int tipDepth = 0;
    double load = 0; // kN
    Method method = Method::AokiVelloso;
    GoverningCriterion criterion = GoverningCriterion::GlobalFactor;
};
// By depth, over the rows of any methods. A method that gives no row at a
// depth (a tip its rules exclude) leaves the others to govern there: a depth
// is never left out while one method has a value for it, so a weak tip
// cannot drop out of the curve a recommended length is read from.
std::vector<DepthGoverning> GoverningOverMethods(const std::vector<ResultRow>& rows);

// The hold depth of the recommended length (m): by default the governing
// load must stay at or above the target for every tip down to 2 m below.
inline constexpr int kDefaultHoldDepth = 2;

// Where a method's governing allowable load meets a target: the shortest tip
// depth that reaches it; the recommended depth, the shortest one that reaches
// it and stays at or above it for every deeper tip down to hold metres below
// (or the deepest tip there is); and the deeper runs of depths where it falls
// below the target again ({from, to} in m, inclusive).
struct TargetReach {
    std::optional<int> first;
    std::optional<int> recommended;
    std::vector<std::pair<int, int>> fallsBack;
};
// One tip depth (m) and its governing allowable load (kN).
struct DepthLoad {
    int tipDepth;
    double load;
};
// loads in any order, one per depth.
TargetReach ReachOfTarget(std::vector<DepthLoad> loads, double target,
                          int hold = kDefaultHoldDepth);
TargetReach ReachOfTarget(const std::vector<ResultRow>& rows, Method method, double target,
                          int hold = kDefaultHoldDepth);

} // namespace tarvik::depth
