// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/governing.h"

#include <algorithm>
#include <map>

namespace tarvik::depth {

// The criterion's value indexes GoverningCriterionTable directly. This relies on the table rows
// being in GoverningCriterion order; the static_assert in the header checks only the last row.
const char* GoverningCriterionKey(GoverningCriterion criterion)
{
    return GoverningCriterionTable[std::size_t(criterion)].key;
}

// The word is translated under "tarvik::depth::Governing", the same context QT_TRANSLATE_NOOP
// marks it with in the table.
QString GoverningCriterionWord(GoverningCriterion criterion, const Catalogue& catalogue)
{
    return catalogue.translate("tarvik::depth::Governing",
                               GoverningCriterionTable[std::size_t(criterion)].word);
}

// This is the same test ApplyLoadCriteria uses before filling PaBoredLimit. So the legend is
// non-empty exactly when that load can appear.
QString BoredLimitLegend(const Pile& pile, const Settings& settings, const Catalogue& catalogue)
{
    if (!PileTypeInfo(pile.type).boredLimit || settings.baseCleaningDeclared)
        return QString();
    return catalogue
        .translate("tarvik::depth::Governing",
                   "1.25·Rl: NBR 6122 (ABNT 2010, item 8.2.1.2) limits the allowable load of bored "
                   "piles to 1.25 times the shaft friction; it applies to this pile (%1) as a "
                   "bored pile.")
        .arg(PileTypeName(pile.type, catalogue));
}

// Aoki–Velloso, and Teixeira for any pile outside the bored family, reach the nullopt at the end.
std::optional<PartialFactors> PartialFactorsOf(Method method, PileType type)
{
    switch (method) {
    case Method::DecourtQuaresma:
        return PartialFactors{4.0, 1.3}; // Decourt (1996)
    case Method::Teixeira:
        // Teixeira (1996), bored piles (family III): Pa = Rp/4 + Rl/1.5.
        if (PileTypeInfo(type).txFamily == TeixeiraFamily::Bored)
            return PartialFactors{4.0, 1.5};
        break;
    case Method::AokiVelloso:
        break;
    }
    return std::nullopt;
}

// True when at least one catalogue type gets factors: Decourt–Quaresma always, Teixeira only if
// the catalogue has a bored type, Aoki–Velloso never.
bool HasPartialFactors(Method method)
{
    return std::any_of(PileCatalogue.begin(), PileCatalogue.end(),
                       [method](const PileTypeRow& row) {
                           return PartialFactorsOf(method, row.type).has_value();
                       });
}

// The optionals are reset on every call, so a row recomputed after a change of type or settings
// keeps no stale load. Example: R=1000, fs=2 gives Pa=500. With Decourt–Quaresma, Rp=400 and
// Rl=650 give PaPartial=100+500=600, and a bored limit gives 1.25·650=812.5.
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

// A later criterion replaces the current one only when strictly smaller, so a tie keeps the
// earlier one. With the numbers above, Pa=500 governs as GlobalFactor.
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

std::vector<DepthGoverning> GoverningOverMethods(const std::vector<ResultRow>& rows)
{
    // Keying a std::map by depth returns the result in ascending tip depth.
    std::map<int, DepthGoverning> byDepth;
    for (const ResultRow& row : rows) {
        const GoverningLoad g = Governing(row);
        const DepthGoverning here{row.tipDepth, g.allowable, row.method, g.criterion};
        const auto [it, added] = byDepth.try_emplace(row.tipDepth, here);
        // Replacement needs a strictly smaller load, so on a tie the method of the first row given
        // at that depth is kept.
        if (!added && here.load < it->second.load)
            it->second = here;
    }
    std::vector<DepthGoverning> out;
    out.reserve(byDepth.size());
    for (const auto& [depth, g] : byDepth)
        out.push_back(g);
    return out;
}

TargetReach ReachOfTarget(std::vector<DepthLoad> loads, double target, int hold)
{
    std::sort(loads.begin(), loads.end(),
              [](const DepthLoad& a, const DepthLoad& b) { return a.tipDepth < b.tipDepth; });
    TargetReach reach;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const DepthLoad& at = loads[i];
        const bool reaches = at.load >= target;
        // The inner loop looks only at tips present within hold metres below. When there are none
        // (the deepest tip), holds stays true. Example: target 500, hold 2, loads 5:480, 6:520,
        // 7:490, 8:530, 9:540, 10:560. Depth 6 fails on 7, so 8 is recommended.
        if (reaches && !reach.recommended) {
            bool holds = true;
            for (std::size_t k = i + 1;
                 holds && k < loads.size() && loads[k].tipDepth <= at.tipDepth + hold; ++k)
                holds = loads[k].load >= target;
            if (holds)
                reach.recommended = at.tipDepth;
        }
        // Depths that fail before the first reaching one are never recorded as falling back. In
        // the example, depth 5 is skipped and first is 6.
        if (!reach.first) {
            if (reaches)
                reach.first = at.tipDepth;
            continue;
        }
        if (reaches)
            continue;
        // A failing depth extends the last run only when it is exactly one metre deeper. In the
        // example, fallsBack is {{7,7}}; had 8 also failed it would be {7,8}.
        if (!reach.fallsBack.empty() && reach.fallsBack.back().second == at.tipDepth - 1)
            reach.fallsBack.back().second = at.tipDepth;
        else
            reach.fallsBack.push_back({at.tipDepth, at.tipDepth});
    }
    return reach;
}

TargetReach ReachOfTarget(const std::vector<ResultRow>& rows, Method method, double target,
                          int hold)
{
    // Only this method's rows are used, each reduced to its governing allowable load.
    std::vector<DepthLoad> loads;
    for (const ResultRow& row : rows) {
        if (row.method == method)
            loads.push_back({row.tipDepth, Governing(row).allowable});
    }
    return ReachOfTarget(std::move(loads), target, hold);
}

} // namespace tarvik::depth
