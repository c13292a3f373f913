// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plan.h"

#include "engine/capacitytext.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <limits>
#include <numbers>
#include <thread>
#include <tuple>

namespace tarvik::depth {

namespace {


using Points = std::vector<std::pair<double, double>>;

// The layouts, in units of the spacing s, each centred on its centroid. 1 to
// 6 piles as the USP course notes PEF0522 draw them (3 on an equilateral
// triangle, 4 on a square) and as Alva (2007) does (5: a square with a centre
// pile, every corner s from it; 6: two rows of three). 7 to 9: no layout
// from a reachable source; the regular hexagon around a centre pile (every
// pile s from its neighbours) and the rectangular grids 2 x 4 and 3 x 3.
Points one()
{
    return {{0, 0}};
}
Points line2()
{
    return {{-0.5, 0}, {0.5, 0}};
}
Points triangle3()
{
    const double h = std::numbers::sqrt3 / 2; // the triangle's height
    return {{-0.5, -h / 3}, {0.5, -h / 3}, {0, 2 * h / 3}};
}
Points grid(int columns, int rows)
{
    Points points;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            points.push_back({i - (columns - 1) / 2.0, j - (rows - 1) / 2.0});
    return points;
}
Points square4()
{
    return grid(2, 2);
}
Points squareCentre5()
{
    const double a = std::numbers::sqrt2 / 2;
    return {{-a, -a}, {a, -a}, {0, 0}, {-a, a}, {a, a}};
}
Points grid6()
{
    return grid(3, 2);
}
Points hexagon7()
{
    Points points{{0, 0}};
    for (int k = 0; k < 6; ++k) {
        const double angle = k * std::numbers::pi / 3;
        points.push_back({std::cos(angle), std::sin(angle)});
    }
    return points;
}
Points grid8()
{
    return grid(4, 2);
}
Points grid9()
{
    return grid(3, 3);
}

// Two points this close are one; a sum of squares this small is none.
constexpr double kGeometryTolerance = 1e-9;

// The settings' values in a form the search compares: a length in whole
// millimetres, a volume in whole litres, a cost in whole cents.
qint64 Millimetres(double metres)
{
    return std::llround(metres * 1000);
}
qint64 Litres(double cubicMetres)
{
    return std::llround(cubicMetres * 1000);
}

// One candidate's capacity by depth at one basis (the site, or a borehole):
// at each tip that has a governing load, the efficiency times the smallest
// governing load from it down to the hold depth below (the tips that exist),
// and the largest such value at it or above, for the search.
struct Capacity {
    std::vector<int> depths;
    std::vector<double> held;                  // efficiency x min governing over [t, t + hold], kN
    std::vector<GoverningCriterion> criterion; // of the load that gives held
    std::vector<double> bestAbove;             // max of held over the tips at or above
    bool empty() const { return depths.empty(); }
};

Capacity CapacityOf(const std::vector<DepthGoverning>& governing, double efficiency, int hold)
{
    std::vector<DepthGoverning> curve = governing;
    std::sort(curve.begin(), curve.end(), [](const DepthGoverning& a, const DepthGoverning& b) {
        return a.tipDepth < b.tipDepth;
    });
    Capacity capacity;
    double best = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < curve.size(); ++i) {
        std::size_t smallest = i;
        for (std::size_t k = i + 1;
             k < curve.size() && curve[k].tipDepth <= curve[i].tipDepth + hold; ++k)
            if (curve[k].load < curve[smallest].load)
                smallest = k;
        const double held = efficiency * curve[smallest].load;
        best = std::max(best, held);
        capacity.depths.push_back(curve[i].tipDepth);
        capacity.held.push_back(held);
        capacity.criterion.push_back(curve[smallest].criterion);
        capacity.bestAbove.push_back(best);
    }
    return capacity;
}

// The shallowest tip that carries load, by its index; nullopt: none does.
// bestAbove never decreases, so the first tip whose bestAbove reaches the
// load is the first whose own held value does.
std::optional<std::size_t> ShallowestTip(const Capacity& capacity, double load)
{
    const auto it = std::lower_bound(capacity.bestAbove.begin(), capacity.bestAbove.end(), load);
    if (it == capacity.bestAbove.end())
        return std::nullopt;
    return std::size_t(it - capacity.bestAbove.begin());
}

double SectionArea(const PlanCandidate& candidate)
{
    return candidate.shape == SectionShape::Square
               ? candidate.size * candidate.size
               : std::numbers::pi * candidate.size * candidate.size / 4;
}

// The order of groups: cost (or, unpriced, total pile length then cap
// concrete), then fewer piles, shorter, smaller, the candidates' order, the
// layout and the orientation.
using GroupKey = std::tuple<qint64, qint64, int, qint64, qint64, int, int, int>;

GroupKey OrderOf(const PlanGroup& group, const PlanEvaluation& plan)
{
    const int n = int(group.piles.size());
    const PlanCandidate& candidate = plan.candidates[std::size_t(group.candidate)];
    const qint64 first = plan.priced ? group.costCents : Millimetres(n * group.length);
    const qint64 second = plan.priced ? 0 : Litres(group.capVolume);
    return {first,
            second,
            n,
            Millimetres(group.length),
            Millimetres(candidate.size),
            group.candidate,
            group.layout,
            group.orientation};
}

// How bad a failing group is, to choose the one that explains a refusal: the
// one nearest to carrying the column.
int Severity(PlanCheck check)
{
    switch (check) {
    case PlanCheck::None:
        return 0;
    case PlanCheck::Capacity:
    case PlanCheck::Structural:
        return 1;
    case PlanCheck::Tension:
        return 2;
    case PlanCheck::Moment:
        return 3;
    case PlanCheck::NoCapacity:
        return 4;
    }
    return 4;
}

// Each layout's points, made once (the search arranges every layout for
// every column and candidate).
const Points& LayoutPoints(std::size_t layout)
{
    static const std::vector<Points> points = [] {
        std::vector<Points> all;
        for (const PlanLayout& each : PlanLayouts())
            all.push_back(each.points());
        return all;
    }();
    return points[layout];
}

// The geometry and loads of a group, before its tip.
PlanGroup Arrange(const PlanColumn& column, const PlanCandidate& candidate, int candidateIndex,
                  int layoutIndex, int orientation, const PlanSettings& settings)
{
    PlanGroup group;
    group.candidate = candidateIndex;
    group.layout = layoutIndex;
    group.orientation = orientation;
    group.spacing = PlanSpacing(settings, candidate);
    double minX = 0, maxX = 0, minY = 0, maxY = 0, sxx = 0, syy = 0;
    const Points& points = LayoutPoints(std::size_t(layoutIndex));
    group.piles.reserve(points.size());
    for (auto [x, y] : points) {
        for (int turn = 0; turn < orientation; ++turn)
            std::tie(x, y) = std::pair(-y, x);
        PlanPile pile{x * group.spacing, y * group.spacing, 0};
        if (std::abs(pile.x) < kGeometryTolerance)
            pile.x = 0;
        if (std::abs(pile.y) < kGeometryTolerance)
            pile.y = 0;
        minX = std::min(minX, pile.x);
        maxX = std::max(maxX, pile.x);
        minY = std::min(minY, pile.y);
        maxY = std::max(maxY, pile.y);
        sxx += pile.x * pile.x;
        syy += pile.y * pile.y;
        group.piles.push_back(pile);
    }
    group.capX = maxX - minX + 2 * settings.edgeDistance;
    group.capY = maxY - minY + 2 * settings.edgeDistance;
    group.capVolume = group.capX * group.capY * settings.capHeight;
    group.capWeight = settings.capWeight ? kConcreteUnitWeight * group.capVolume : 0;
    const double n = double(group.piles.size());
    group.Hx = column.Hx / n;
    group.Hy = column.Hy / n;
    if ((column.My != 0 && sxx < kGeometryTolerance) ||
        (column.Mx != 0 && syy < kGeometryTolerance)) {
        group.fails = PlanCheck::Moment;
        return group;
    }
    group.loadMax = -std::numeric_limits<double>::infinity();
    group.loadMin = std::numeric_limits<double>::infinity();
    for (PlanPile& pile : group.piles) {
        pile.load = (column.N + group.capWeight) / n;
        if (column.My != 0)
            pile.load += column.My * pile.x / sxx;
        if (column.Mx != 0)
            pile.load += column.Mx * pile.y / syy;
        group.loadMax = std::max(group.loadMax, pile.load);
        group.loadMin = std::min(group.loadMin, pile.load);
    }
    if (group.loadMin < 0)
        group.fails = PlanCheck::Tension;
    else if (group.loadMax > candidate.structuralLoad)
        group.fails = PlanCheck::Structural;
    return group;
}

// The group's tip: the shallowest that carries its most loaded pile, and
// its cost.
void PlaceTip(PlanGroup& group, const PlanCandidate& candidate, const Capacity& capacity,
              const PlanEvaluation& plan)
{
    if (group.fails != PlanCheck::None)
        return;
    if (capacity.empty()) {
        group.fails = PlanCheck::NoCapacity;
        return;
    }
    const std::optional<std::size_t> tip = ShallowestTip(capacity, group.loadMax);
    if (!tip) {
        group.fails = PlanCheck::Capacity;
        group.deepestAllowable = capacity.bestAbove.back();
        return;
    }
    const PlanSettings& settings = plan.settings;
    group.tipDepth = capacity.depths[*tip];
    group.length = *group.tipDepth - settings.cutOff;
    if (candidate.structuralLoad < capacity.held[*tip]) {
        group.allowable = candidate.structuralLoad;
        group.criterion = GoverningCriterion::Structural;
    } else {
        group.allowable = capacity.held[*tip];
        group.criterion = capacity.criterion[*tip];
    }
    const double n = double(group.piles.size());
    const double cost = n * group.length * candidate.pricePerMetre.value_or(0) +
                        group.capVolume * settings.capPrice.value_or(0) +
                        n * settings.pileCost.value_or(0);
    group.costCents = std::llround(cost * 100);
}

// Each (candidate, layout): its best orientation, or the one nearest to
// carrying the column when none does.
std::vector<PlanGroup> BestByLayout(const PlanColumn& column, const PlanEvaluation& plan,
                                    const std::vector<const Capacity*>& capacities)
{
    std::vector<PlanGroup> best;
    for (std::size_t c = 0; c < plan.candidates.size(); ++c) {
        if (!capacities[c])
            continue; // a candidate no chosen method computes for
        const PlanCandidate& candidate = plan.candidates[c];
        for (std::size_t l = 0; l < PlanLayouts().size(); ++l) {
            std::optional<PlanGroup> chosen;
            GroupKey chosenKey{};
            for (int o = 0; o < PlanLayouts()[l].orientations; ++o) {
                PlanGroup group = Arrange(column, candidate, int(c), int(l), o, plan.settings);
                PlaceTip(group, candidate, *capacities[c], plan);
                const bool carries = group.fails == PlanCheck::None;
                const GroupKey key = carries ? OrderOf(group, plan) : GroupKey{};
                const bool better =
                    !chosen ||
                    (carries ? chosen->fails != PlanCheck::None || key < chosenKey
                             : chosen->fails != PlanCheck::None &&
                                   std::pair(Severity(group.fails), group.loadMax) <
                                       std::pair(Severity(chosen->fails), chosen->loadMax));
                if (better) {
                    chosen = std::move(group);
                    chosenKey = key;
                }
            }
            best.push_back(std::move(*chosen));
        }
    }
    return best;
}

// The winner, the runner-up and the refusals of one column.
void Choose(PlanColumnResult& result, std::vector<PlanGroup> groups, const PlanEvaluation& plan)
{
    // The two first in order of those that carry it (each key once: it
    // holds the candidate, layout and orientation).
    std::vector<std::pair<GroupKey, const PlanGroup*>> carrying;
    for (const PlanGroup& g : groups)
        if (g.fails == PlanCheck::None)
            carrying.emplace_back(OrderOf(g, plan), &g);
    const auto first = carrying.begin() + std::min<std::ptrdiff_t>(2, std::ssize(carrying));
    std::partial_sort(carrying.begin(), first, carrying.end());
    if (!carrying.empty()) {
        result.chosen = *carrying.front().second;
        if (carrying.size() > 1)
            result.runnerUp = *carrying[1].second;
        else
            for (const PlanGroup& g : groups)
                if (g.candidate == result.chosen->candidate &&
                    g.layout == result.chosen->layout - 1)
                    result.runnerUp = g;
        result.tooManyPiles = int(result.chosen->piles.size()) > kAdvisedMaxPiles;
        return;
    }
    // Nothing carries it: each candidate's largest layout says why.
    for (const PlanGroup& g : groups)
        if (g.layout == int(PlanLayouts().size()) - 1)
            result.refusals.push_back(g);
}

// Whether two columns' caps overlap (touching is not overlapping).
bool CapsOverlap(const PlanColumn& a, const PlanGroup& ga, const PlanColumn& b, const PlanGroup& gb)
{
    return std::abs(a.x - b.x) < (ga.capX + gb.capX) / 2 - kGeometryTolerance &&
           std::abs(a.y - b.y) < (ga.capY + gb.capY) / 2 - kGeometryTolerance;
}

void FlagOverlaps(PlanEvaluation& plan)
{
    for (std::size_t i = 0; i < plan.results.size(); ++i) {
        PlanColumnResult& a = plan.results[i];
        if (!a.chosen)
            continue;
        for (std::size_t j = i + 1; j < plan.results.size(); ++j) {
            PlanColumnResult& b = plan.results[j];
            if (b.chosen && CapsOverlap(plan.columns[i], *a.chosen, plan.columns[j], *b.chosen)) {
                a.overlaps << plan.columns[j].name;
                b.overlaps << plan.columns[i].name;
            }
        }
    }
}

PlanTotals TotalsOf(const PlanEvaluation& plan)
{
    PlanTotals totals;
    std::vector<PlanTotals::Metres> byCandidate;
    for (std::size_t c = 0; c < plan.candidates.size(); ++c)
        byCandidate.push_back({int(c), 0, 0});
    for (const PlanColumnResult& result : plan.results) {
        if (!result.chosen) {
            ++totals.unplaced;
            continue;
        }
        const PlanGroup& g = *result.chosen;
        const int n = int(g.piles.size());
        PlanTotals::Metres& metres = byCandidate[std::size_t(g.candidate)];
        metres.piles += n;
        metres.metres += n * g.length;
        totals.piles += n;
        totals.pileConcrete +=
            n * g.length * SectionArea(plan.candidates[std::size_t(g.candidate)]);
        totals.capConcrete += g.capVolume;
        totals.costCents += g.costCents;
    }
    for (const PlanTotals::Metres& metres : byCandidate)
        if (metres.piles > 0)
            totals.byCandidate.push_back(metres);
    return totals;
}

PlanOutcome Failure(PlanError error, QString message)
{
    PlanOutcome outcome;
    outcome.error = error;
    outcome.message = std::move(message);
    return outcome;
}

QString Tr(const char* text)
{
    return Catalogue::installed().translate("tarvik::depth::Plan", text);
}

// The pile of a candidate: its structural load is checked by the plan, not
// taken into the governing load (the group efficiency multiplies only the
// soil's capacity).
Pile PileOf(const PlanCandidate& candidate)
{
    Pile pile;
    pile.type = candidate.type;
    pile.section.shape = candidate.shape;
    pile.section.size = candidate.size;
    return pile;
}

// Every candidate's evaluation of the project, once.
struct CandidateBasis {
    std::optional<ProjectEvaluation> evaluation; // nullopt: no chosen method computes
    Capacity site;
    std::vector<Capacity> boreholes; // project order
};

} // namespace

PlanSettings::PlanSettings()
{
    for (std::size_t i = 0; i < PileCatalogue.size(); ++i)
        spacingFactors[i] = SpacingFactorMinimum(PileCatalogue[i].type);
}

double SpacingFactorMinimum(PileType type)
{
    switch (type) {
    case PileType::Precast:
    case PileType::Steel:
        return kSpacingDriven;
    // Franki piles are driven but cast in place: the larger spacing.
    case PileType::Franki:
    case PileType::Bored:
    case PileType::Cfa:
    case PileType::Root:
    case PileType::Omega:
    case PileType::Strauss:
    case PileType::BoredBentonite:
    case PileType::Injected:
        return kSpacingCastInPlace;
    }
    return kSpacingCastInPlace;
}

const std::vector<PlanLayout>& PlanLayouts()
{
    static const std::vector<PlanLayout> layouts{
        {1, "1", 1, one},
        {2, "2-line", 2, line2},
        {3, "3-triangle", 4, triangle3},
        {4, "4-square", 1, square4},
        {5, "5-square-centre", 1, squareCentre5},
        {6, "6-grid-3x2", 2, grid6},
        {7, "7-hexagon-centre", 2, hexagon7},
        {8, "8-grid-4x2", 2, grid8},
        {9, "9-grid-3x3", 1, grid9},
    };
    return layouts;
}

double PlanSpacing(const PlanSettings& settings, const PlanCandidate& candidate)
{
    return std::max(settings.spacingFactors[std::size_t(candidate.type)] * candidate.size,
                    kMinimumSpacing);
}

QString PlanCandidateGapText(const PlanEvaluation& plan, const PlanEvaluation::CandidateGap& gap,
                             const Catalogue& c)
{
    return MethodGapTexts(gap.gaps, plan.candidates[std::size_t(gap.candidate)].type, c)
        .join(QStringLiteral("; "));
}

QString PlanRunnerUpText(const PlanEvaluation& plan, const PlanGroup& chosen,
                         const PlanGroup& runnerUp, const QLocale& locale, const Catalogue& c)
{
    if (runnerUp.fails != PlanCheck::None)
        return PlanCheckText(plan, runnerUp, locale, c);
    // Two decimals, never "-0.00".
    const auto fixed = [&locale](double value) {
        return locale.toString(std::abs(value) < 0.005 ? 0.0 : value, 'f', 2);
    };
    const QString tie = c.translate("tarvik::depth::Plan",
                                    "a tie, which goes to fewer piles, then shorter ones, then the "
                                    "smaller size, then the candidates' order");
    if (plan.priced)
        return runnerUp.costCents == chosen.costCents
                   ? c.translate("tarvik::depth::Plan", "the same cost: %1").arg(tie)
                   : c.translate("tarvik::depth::Plan", "costs %1 more")
                         .arg(fixed(double(runnerUp.costCents - chosen.costCents) / 100));
    const auto metres = [](const PlanGroup& g) { return g.length * double(g.piles.size()); };
    const qint64 moreMetres = Millimetres(metres(runnerUp)) - Millimetres(metres(chosen));
    const qint64 moreConcrete = Litres(runnerUp.capVolume) - Litres(chosen.capVolume);
    if (moreMetres != 0)
        return c.translate("tarvik::depth::Plan", "%1 m more pile").arg(fixed(moreMetres / 1000.0));
    if (moreConcrete != 0)
        return c.translate("tarvik::depth::Plan", "the same pile length, %1 m3 more cap concrete")
            .arg(fixed(moreConcrete / 1000.0));
    return c.translate("tarvik::depth::Plan", "the same pile length and cap concrete: %1").arg(tie);
}

const char* PlanBasisKey(PlanBasis basis)
{
    return KeyIn(PlanBasisKeys, basis);
}

QString PlanCandidateLabel(const PlanCandidate& candidate, const QLocale& locale,
                           const Catalogue& c)
{
    const QString shape = candidate.shape == SectionShape::Square ? c.translate("tarvik::depth::Plan", "square")
                                                                  : c.translate("tarvik::depth::Plan", "circle");
    return c.translate("tarvik::depth::Plan", "%1, %2 %3 m")
        .arg(PileTypeName(candidate.type, c), shape, locale.toString(candidate.size, 'f', 2));
}

QString PlanCheckText(const PlanEvaluation& plan, const PlanGroup& group, const QLocale& locale,
                      const Catalogue& c)
{
    const auto kN = [&locale](double v) { return locale.toString(v, 'f', 1); };
    switch (group.fails) {
    case PlanCheck::None:
        return QString();
    case PlanCheck::Moment:
        return c.translate("tarvik::depth::Plan", "the piles have no lever arm about the axis of a moment");
    case PlanCheck::Tension:
        return c.translate("tarvik::depth::Plan", "a pile takes %1 kN in tension (no uplift rule is applied)")
            .arg(kN(-group.loadMin));
    case PlanCheck::Structural:
        return c
            .translate(
                "tarvik::depth::Plan",
                "the most loaded pile takes %1 kN, above the structural working load of %2 kN")
            .arg(kN(group.loadMax),
                 kN(plan.candidates[std::size_t(group.candidate)].structuralLoad));
    case PlanCheck::Capacity:
        return c
            .translate("tarvik::depth::Plan", "the most loaded pile takes %1 kN; no tip carries more than %2 kN")
            .arg(kN(group.loadMax), kN(group.deepestAllowable));
    case PlanCheck::NoCapacity:
        return c.translate("tarvik::depth::Plan", "no capacity by depth for this pile here");
    }
    return QString();
}

std::optional<PlanSettingFault> PlanSettingOutOfRange(const PlanSettings& s, const QLocale& locale,
                                                      const Catalogue& c)
{
    const auto atLeastZero = [](double v) { return std::isfinite(v) && v >= 0; };
    const auto fault = [&c](SettingKey key, double value, const char* text) {
        return PlanSettingFault{key, std::nullopt, value, c.translate("tarvik::depth::Plan", text)};
    };
    if (!atLeastZero(s.cutOff))
        return fault(
            kCutOffKey, s.cutOff,
            QT_TRANSLATE_NOOP("tarvik::depth::Plan", "The cut-off depth must be 0 or more."));
    if (!atLeastZero(s.capHeight))
        return fault(kCapHeightKey, s.capHeight,
                     QT_TRANSLATE_NOOP("tarvik::depth::Plan",
                                       "The cap height must be 0 (not given yet) or more."));
    if (!atLeastZero(s.edgeDistance))
        return fault(kEdgeDistanceKey, s.edgeDistance,
                     QT_TRANSLATE_NOOP("tarvik::depth::Plan",
                                       "The edge distance must be 0 (not given yet) or more."));
    const char* prices =
        QT_TRANSLATE_NOOP("tarvik::depth::Plan", "Prices and costs must be 0 or more.");
    if (s.capPrice && !atLeastZero(*s.capPrice))
        return fault(kCapPriceKey, *s.capPrice, prices);
    if (s.pileCost && !atLeastZero(*s.pileCost))
        return fault(kPileCostKey, *s.pileCost, prices);
    if (!(s.efficiency > 0 && s.efficiency <= 1))
        return fault(kEfficiencyKey, s.efficiency,
                     QT_TRANSLATE_NOOP("tarvik::depth::Plan",
                                       "The group efficiency must be above 0 and at most 1."));
    if (s.holdDepth < 0)
        return fault(kHoldDepthKey, s.holdDepth,
                     QT_TRANSLATE_NOOP("tarvik::depth::Plan", "The hold depth must be 0 or more."));
    for (const PileTypeRow& row : PileCatalogue) {
        const double factor = s.spacingFactors[std::size_t(row.type)];
        const double minimum = SpacingFactorMinimum(row.type);
        if (!(std::isfinite(factor) && factor >= minimum))
            return PlanSettingFault{
                kSpacingFactorKey, row.type, factor,
                c.translate("tarvik::depth::Plan",
                            "The spacing factor of %1 piles must be at least %2.")
                    .arg(PileTypeName(row.type, c), locale.toString(minimum, 'g', 6))};
    }
    return std::nullopt;
}

QString CheckPlanSettings(const PlanSettings& s, const std::vector<PlanCandidate>& candidates,
                          const QLocale& locale, const Catalogue& c)
{
    // Not given: the designer's, no value is assumed.
    if (!(s.capHeight > 0))
        return c.translate("tarvik::depth::Plan", "The cap height must be above 0.");
    if (!(s.edgeDistance > 0))
        return c.translate("tarvik::depth::Plan", "The edge distance must be above 0.");
    if (const std::optional<PlanSettingFault> fault = PlanSettingOutOfRange(s, locale, c))
        return fault->message;
    for (const PlanCandidate& candidate : candidates)
        if (s.edgeDistance < candidate.size / 2)
            return c
                .translate("tarvik::depth::Plan",
                           "The edge distance (%1 m) is less than half the size of the candidate "
                           "%2: its piles would stand out of the cap.")
                .arg(locale.toString(s.edgeDistance, 'g', 6),
                     PlanCandidateLabel(candidate, locale, c));
    return QString();
}

namespace {

// What shapes the candidates' capacities: a preparation's may be reused when
// these are the same.
struct CapacityInputs {
    std::vector<BoreholeRows> boreholes;
    Settings settings;
    SoilMap soilMap;
    QStringList site;
    double cutOff = 0;
    int holdDepth = 0;
    double efficiency = 1;
    PlanBasis basis = PlanBasis::Site;

    bool operator==(const CapacityInputs&) const = default;
};

// Where a column may take its nearest borehole from.
struct NearBorehole {
    std::size_t index; // in project order
    QString name;
    double x, y;
};

} // namespace

class PreparedPlan {
  public:
    // Which preparation this is, for the plans solved on it: an earlier plan's
    // results are taken only on the preparation they were solved on.
    quint64 serial = 0;
    CapacityInputs inputs;
    std::vector<PlanCandidate> candidates;
    PlanSettings settings;
    bool priced = false;
    // One per candidate; null: no chosen method computes for it.
    std::vector<std::shared_ptr<const CandidateBasis>> bases;
    std::vector<NearBorehole> eligible; // Nearest
    QStringList siteBoreholes;
    std::vector<LeftOutBorehole> leftOut;
    std::vector<PlanEvaluation::CandidateGap> candidateGaps;
};

namespace {

// The prices: whether the plan is ranked by cost, or why it cannot be.
std::optional<PlanPreparation> PriceProblem(const std::vector<PlanCandidate>& candidates,
                                            const PlanSettings& settings, bool* priced)
{
    const auto hasPrice = [](const PlanCandidate& c) { return c.pricePerMetre.has_value(); };
    const bool somePriced = std::any_of(candidates.begin(), candidates.end(), hasPrice);
    *priced = somePriced || settings.capPrice || settings.pileCost;
    if (*priced && !somePriced)
        return PlanPreparation{PlanError::PricesIncomplete,
                               Tr(QT_TRANSLATE_NOOP("tarvik::depth::Plan",
                                                    "A cap price or a cost per pile is given, but "
                                                    "no candidate has a price per metre: give "
                                                    "every candidate its price, or no price at "
                                                    "all.")),
                               nullptr};
    if (*priced && !std::all_of(candidates.begin(), candidates.end(), hasPrice))
        return PlanPreparation{PlanError::PricesIncomplete,
                               Tr(QT_TRANSLATE_NOOP("tarvik::depth::Plan",
                                                    "Some candidates have a price per metre and "
                                                    "others do not: give every candidate its "
                                                    "price, or none.")),
                               nullptr};
    return std::nullopt;
}

// A candidate's capacity by depth over the project, from a previous
// preparation when it has the same inputs and a candidate of the same section.
std::shared_ptr<const CandidateBasis> BasisOf(const PlanCandidate& candidate,
                                              const Project& project, const CapacityInputs& inputs,
                                              const PreparedPlan* previous)
{
    if (previous && previous->inputs == inputs) {
        for (std::size_t c = 0; c < previous->candidates.size(); ++c) {
            const PlanCandidate& other = previous->candidates[c];
            if (other.type == candidate.type && other.shape == candidate.shape &&
                other.size == candidate.size)
                return previous->bases[c];
        }
    }
    EvaluationSetup setup = SetupOf(project);
    setup.target.reset();
    setup.holdDepth = inputs.holdDepth;
    setup.cutOff = inputs.cutOff;
    setup.pile = PileOf(candidate);
    if (CheckPile(setup.pile, setup.settings).error != CapacityError::None)
        return nullptr;
    auto basis = std::make_shared<CandidateBasis>();
    const bool bySite = inputs.basis == PlanBasis::Site;
    basis->evaluation = EvaluateProject(project.boreholes, setup, inputs.site, bySite);
    if (bySite)
        basis->site = CapacityOf(basis->evaluation->site.result.governing, inputs.efficiency,
                                 inputs.holdDepth);
    else
        for (const BoreholeEvaluation& borehole : basis->evaluation->boreholes)
            basis->boreholes.push_back(
                CapacityOf(borehole.governing, inputs.efficiency, inputs.holdDepth));
    return basis;
}

// The basis every column shares: the site's boreholes, or those a column may
// take as its nearest (with coordinates, every layer read).
std::optional<PlanPreparation> FindBasis(PreparedPlan& prepared, const ProjectEvaluation& reference)
{
    if (prepared.inputs.basis == PlanBasis::Site) {
        if (!reference.site.hasValues())
            return PlanPreparation{PlanError::NoBasis,
                                   Tr(QT_TRANSLATE_NOOP("tarvik::depth::Plan",
                                                        "The site has no characteristic values: "
                                                        "choose its boreholes.")),
                                   nullptr};
        prepared.siteBoreholes = reference.site.boreholes;
        prepared.leftOut = reference.site.leftOut;
        return std::nullopt;
    }
    for (std::size_t b = 0; b < reference.boreholes.size(); ++b) {
        const BoreholeEvaluation& borehole = reference.boreholes[b];
        const BoreholeSite& where = borehole.borehole.site;
        if (!where.x || !where.y)
            continue;
        if (!borehole.whole()) {
            if (std::optional<LeftOutBorehole> out = borehole.leftOut())
                prepared.leftOut.push_back(*out);
            else if (borehole.stoppedAt)
                prepared.leftOut.push_back(
                    {borehole.name, LeftOutReason::CellDoesNotRead, borehole.stoppedAt, {}});
            continue;
        }
        prepared.eligible.push_back({b, borehole.name, *where.x, *where.y});
    }
    if (prepared.eligible.empty())
        return PlanPreparation{PlanError::NoBasis,
                               Tr(QT_TRANSLATE_NOOP("tarvik::depth::Plan",
                                                    "No borehole has both coordinates and "
                                                    "results: the nearest borehole cannot be "
                                                    "found.")),
                               nullptr};
    return std::nullopt;
}

} // namespace

PlanPreparation PreparePlan(const Project& project, const std::vector<PlanCandidate>& candidates,
                            const PlanSettings& settings, const QStringList& siteBoreholes,
                            const PreparedPlan* previous)
{
    if (const QString bad = CheckPlanSettings(settings, candidates, Catalogue::installed().locale());
        !bad.isEmpty())
        return {PlanError::BadSettings, bad, nullptr};
    if (candidates.empty())
        return {PlanError::NoCandidates,
                Tr(QT_TRANSLATE_NOOP("tarvik::depth::Plan", "The plan has no candidate piles.")),
                nullptr};
    static std::atomic<quint64> lastSerial{0};
    auto prepared = std::make_shared<PreparedPlan>();
    prepared->serial = ++lastSerial;
    if (std::optional<PlanPreparation> problem =
            PriceProblem(candidates, settings, &prepared->priced))
        return *problem;
    prepared->candidates = candidates;
    prepared->settings = settings;
    prepared->inputs = {project.boreholes,
                        project.settings,
                        project.soilMap,
                        siteBoreholes.isEmpty() ? project.siteBoreholes : siteBoreholes,
                        settings.cutOff,
                        settings.holdDepth,
                        settings.efficiency,
                        settings.basis};
    const ProjectEvaluation* reference = nullptr;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        prepared->bases.push_back(BasisOf(candidates[c], project, prepared->inputs, previous));
        if (!prepared->bases.back()) {
            Pile pile = PileOf(candidates[c]);
            prepared->candidateGaps.push_back({int(c), PileGaps(pile, project.settings)});
        } else if (!reference) {
            reference = &*prepared->bases.back()->evaluation;
        }
    }
    if (!reference)
        return {PlanError::NoCandidates,
                Tr(QT_TRANSLATE_NOOP("tarvik::depth::Plan",
                                     "No chosen method computes for any of the candidate piles.")),
                nullptr};
    if (std::optional<PlanPreparation> problem = FindBasis(*prepared, *reference))
        return *problem;
    return {PlanError::None, QString(), std::move(prepared)};
}

namespace {

// One column's choice on a preparation.
PlanColumnResult SolveColumn(const PreparedPlan& prepared, const PlanEvaluation& plan,
                             std::size_t index)
{
    const PlanColumn& column = plan.columns[index];
    PlanColumnResult result;
    result.column = int(index);
    const bool bySite = prepared.inputs.basis == PlanBasis::Site;
    std::size_t nearest = 0;
    if (!bySite) {
        double best = std::numeric_limits<double>::infinity();
        for (const NearBorehole& borehole : prepared.eligible) {
            const double d = std::hypot(borehole.x - column.x, borehole.y - column.y);
            if (d < best) { // ties: the first in project order
                best = d;
                nearest = borehole.index;
                result.borehole = borehole.name;
            }
        }
        result.distance = best;
    }
    std::vector<const Capacity*> capacities(prepared.candidates.size());
    for (std::size_t c = 0; c < capacities.size(); ++c) {
        const CandidateBasis* basis = prepared.bases[c].get();
        capacities[c] = !basis ? nullptr : bySite ? &basis->site : &basis->boreholes[nearest];
    }
    Choose(result, BestByLayout(column, plan, capacities), plan);
    return result;
}

// Each column of todo solved into plan.results. A column's choice depends on
// it alone, so many are shared among a few threads (each column in its own
// slot): the plan is the same on any number of them.
void SolveColumns(const PreparedPlan& prepared, PlanEvaluation& plan,
                  const std::vector<std::size_t>& todo)
{
    // Fewer columns than this each are solved on this thread alone: a
    // thread costs more than it saves.
    constexpr std::size_t kColumnsPerThread = 64;
    constexpr unsigned kMostThreads = 4;
    const unsigned threads =
        unsigned(std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()),
                                        kMostThreads, todo.size() / kColumnsPerThread + 1}));
    const auto solve = [&](unsigned first) {
        for (std::size_t k = first; k < todo.size(); k += threads)
            plan.results[todo[k]] = SolveColumn(prepared, plan, todo[k]);
    };
    std::vector<std::future<void>> others;
    for (unsigned t = 1; t < threads; ++t)
        others.push_back(std::async(std::launch::async, solve, t));
    solve(0);
    for (std::future<void>& other : others)
        other.get(); // a failure of another thread is thrown here
}

// The plan of the columns, each column's result from earlier when it holds
// the column unchanged.
PlanOutcome Solve(const PreparedPlan& prepared, const std::vector<PlanColumn>& columns,
                  const PlanEvaluation* earlier)
{
    if (columns.empty())
        return Failure(PlanError::NoColumns,
                       Tr(QT_TRANSLATE_NOOP("tarvik::depth::Plan", "The plan has no columns.")));
    PlanOutcome outcome;
    PlanEvaluation& plan = outcome.plan;
    plan.columns = columns;
    plan.candidates = prepared.candidates;
    plan.settings = prepared.settings;
    plan.priced = prepared.priced;
    plan.siteBoreholes = prepared.siteBoreholes;
    for (const NearBorehole& borehole : prepared.eligible)
        plan.nearestBoreholes << borehole.name;
    plan.leftOut = prepared.leftOut;
    plan.candidateGaps = prepared.candidateGaps;
    plan.preparation = prepared.serial;

    QHash<QString, std::size_t> earlierIndex; // names are the columns' own
    if (earlier && earlier->preparation == prepared.serial)
        for (std::size_t j = 0; j < earlier->columns.size(); ++j)
            earlierIndex.insert(earlier->columns[j].name, j);
    plan.results.resize(columns.size());
    std::vector<std::size_t> todo;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto j = earlierIndex.constFind(columns[i].name);
        if (j != earlierIndex.cend() && earlier->columns[*j] == columns[i]) {
            PlanColumnResult& result = plan.results[i] = earlier->results[*j];
            result.column = int(i);
            result.overlaps.clear(); // flagged again below
        } else {
            todo.push_back(i);
        }
    }
    SolveColumns(prepared, plan, todo);
    FlagOverlaps(plan);
    plan.totals = TotalsOf(plan);
    return outcome;
}

} // namespace

PlanOutcome SolvePlan(const PreparedPlan& prepared, const std::vector<PlanColumn>& columns)
{
    return Solve(prepared, columns, nullptr);
}

PlanOutcome SolvePlan(const PreparedPlan& prepared, const std::vector<PlanColumn>& columns,
                      const PlanEvaluation& earlier)
{
    return Solve(prepared, columns, &earlier);
}

PlanOutcome EvaluatePlan(const Project& project, const std::vector<PlanColumn>& columns,
                         const std::vector<PlanCandidate>& candidates, const PlanSettings& settings,
                         const QStringList& siteBoreholes)
{
    const PlanPreparation preparation = PreparePlan(project, candidates, settings, siteBoreholes);
    if (!preparation.ok())
        return Failure(preparation.error, preparation.message);
    return SolvePlan(*preparation.prepared, columns);
}

PlanOutcome EvaluatePlan(const Project& project)
{
    return EvaluatePlan(project, project.plan.columns, project.plan.candidates,
                        project.plan.settings);
}

namespace detail {

PlanEvaluation PlanOverCurves(const std::vector<PlanColumn>& columns,
                              const std::vector<PlanCandidate>& candidates,
                              const PlanSettings& settings,
                              const std::vector<std::vector<DepthGoverning>>& curves, bool priced)
{
    PlanEvaluation plan;
    plan.columns = columns;
    plan.candidates = candidates;
    plan.settings = settings;
    plan.priced = priced;
    std::vector<Capacity> owned;
    owned.reserve(curves.size());
    for (const std::vector<DepthGoverning>& curve : curves)
        owned.push_back(CapacityOf(curve, settings.efficiency, settings.holdDepth));
    std::vector<const Capacity*> capacities;
    for (const Capacity& capacity : owned)
        capacities.push_back(&capacity);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        PlanColumnResult result;
        result.column = int(i);
        Choose(result, BestByLayout(columns[i], plan, capacities), plan);
        plan.results.push_back(std::move(result));
    }
    FlagOverlaps(plan);
    plan.totals = TotalsOf(plan);
    return plan;
}

} // namespace detail

} // namespace tarvik::depth
