// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The foundation plan: for every column of a building, the pile group that
// carries it at least cost, chosen from the candidates the engineer allows,
// over the capacity by depth of the project's one evaluation (the site's
// characteristic values, or each column's nearest borehole). The search is
// exact: for each candidate, layout and orientation the cheapest tip is the
// shallowest one that carries the group's most loaded pile, so no
// combination that could be cheaper is ever skipped.

#include "engine/evaluation.h"
#include "engine/pile.h"
#include "engine/planinputs.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace tarvik::depth {

// A layout of n piles: coordinates in units of the spacing s, centred on the
// group's centroid.
struct PlanLayout {
    int piles;
    const char* key;  // "1", "2-line", "3-triangle", ...
    int orientations; // 1, 2 (the layout and its quarter turn) or 4
    std::vector<std::pair<double, double>> (*points)();
};
// 1 to 9 piles (plan.cpp gives each layout's points and its source).
const std::vector<PlanLayout>& PlanLayouts();
// Caps of more piles than this are allowed and flagged (USP PEF0522 course
// notes advise against them).
inline constexpr int kAdvisedMaxPiles = 6;

// One pile of a group: position relative to the column (m) and its load (kN).
struct PlanPile {
    double x = 0, y = 0;
    double load = 0;
};

// Why a combination (candidate, layout, orientation) cannot carry a column.
enum class PlanCheck {
    None,          // it carries it
    Moment,        // a moment about an axis along which the piles have no arm
    Tension,       // a pile in tension (no uplift rule is applied)
    Structural,    // the most loaded pile exceeds the structural working load
    Capacity,      // no tip carries it (its deepest governing load is smaller)
    NoCapacity,    // the candidate has no capacity by depth at this column's basis
};
// Each check's key (JSON; stable, English).
inline constexpr auto PlanCheckKeys = std::to_array<KeyedValue<PlanCheck>>({
    {PlanCheck::None, "none"},
    {PlanCheck::Moment, "moment"},
    {PlanCheck::Tension, "tension"},
    {PlanCheck::Structural, "structural"},
    {PlanCheck::Capacity, "capacity"},
    {PlanCheck::NoCapacity, "no_capacity"},
});

// A pile group under one column.
struct PlanGroup {
    int candidate = -1;   // index into the plan's candidates
    int layout = -1;      // index into PlanLayouts()
    int orientation = 0;  // quarter turns
    double spacing = 0;   // m
    std::vector<PlanPile> piles;
    double capX = 0, capY = 0; // cap size, m
    double capVolume = 0;      // m^3
    double capWeight = 0;      // kN (0 when left out)
    double loadMax = 0, loadMin = 0; // kN
    std::optional<int> tipDepth;     // m, when it carries the column
    double length = 0;               // m, tip depth - cut-off
    double allowable = 0;            // kN, at that tip: min(efficiency x governing over the hold, structural)
    GoverningCriterion criterion = GoverningCriterion::GlobalFactor; // what gives allowable
    qint64 costCents = 0;            // when priced
    PlanCheck fails = PlanCheck::None;
    // For Capacity: the largest efficiency x governing load of any tip (kN).
    double deepestAllowable = 0;
    double Hx = 0, Hy = 0; // kN per pile, not checked
};

// A column's choice.
struct PlanColumnResult {
    int column = 0;                     // index into the columns
    QString borehole;                   // the nearest borehole's name (Nearest)
    double distance = 0;                // m, to it
    std::optional<PlanGroup> chosen;    // nullopt: no candidate carries it
    std::optional<PlanGroup> runnerUp;  // the best of another candidate or pile count
    // When nothing carries it: each candidate's largest layout, and what it fails.
    std::vector<PlanGroup> refusals;
    bool tooManyPiles = false;          // chosen has more than kAdvisedMaxPiles
    QStringList overlaps;               // columns whose caps overlap this one's
};

// Totals of the plan, over the columns that have a group.
struct PlanTotals {
    int piles = 0;
    struct Metres {
        int candidate;
        int piles;
        double metres;
    };
    std::vector<Metres> byCandidate; // candidates' order, those used
    double pileConcrete = 0;         // m^3
    double capConcrete = 0;          // m^3
    qint64 costCents = 0;
    int unplaced = 0;
};

struct PlanEvaluation {
    // The preparation it was solved on (SolvePlan); 0: none.
    quint64 preparation = 0;
    std::vector<PlanColumn> columns;
    std::vector<PlanCandidate> candidates;
    PlanSettings settings;
    bool priced = false; // ranked by cost; else by total pile length, then cap concrete
    std::vector<PlanColumnResult> results; // one per column, in its order
    PlanTotals totals;
    QStringList siteBoreholes;    // Site: the boreholes it is computed from
    QStringList nearestBoreholes; // Nearest: those that were considered
    std::vector<LeftOutBorehole> leftOut;
    // Candidates that no chosen method computes for, and each method's reason.
    struct CandidateGap {
        int candidate;
        std::vector<MethodGap> gaps;
    };
    std::vector<CandidateGap> candidateGaps;
};

// Why a plan cannot be made at all.
enum class PlanError {
    None,
    NoColumns,
    NoCandidates,
    NoBasis,          // no site values / no borehole with coordinates and results
    PricesIncomplete, // some candidates priced, others not; or a cap price or a
                      // pile cost for candidates without prices
    BadSettings,      // a setting out of its range (CheckPlanSettings)
};

struct PlanOutcome {
    PlanError error = PlanError::None;
    QString message; // in the catalogue's language
    PlanEvaluation plan;
    bool ok() const { return error == PlanError::None; }
};

// "precast, circle 0.30 m" in the catalogue's language, numbers in locale.
QString PlanCandidateLabel(const PlanCandidate& candidate, const QLocale& locale,
                           const Catalogue& catalogue = Catalogue::installed());
// Why a group cannot carry its column, one sentence with its numbers
// ("the most loaded pile takes 812 kN; the structural working load is 700 kN");
// empty for PlanCheck::None.
QString PlanCheckText(const PlanEvaluation& plan, const PlanGroup& group, const QLocale& locale,
                      const Catalogue& catalogue = Catalogue::installed());
// Why no chosen method computes for a candidate: the methods' reasons, joined.
QString PlanCandidateGapText(const PlanEvaluation& plan, const PlanEvaluation::CandidateGap& gap,
                             const Catalogue& catalogue = Catalogue::installed());
// The spacing of a candidate's piles (m): its type's factor times its size, at
// least kMinimumSpacing.
double PlanSpacing(const PlanSettings& settings, const PlanCandidate& candidate);
// Why the runner-up lost to the chosen group, one phrase: the check it
// fails; or, priced, "costs 270.38 more"; unpriced, "2.00 m more pile" or "the
// same pile length, 0.12 m3 more cap concrete"; or the tie rule that decided.
// Numbers in locale.
QString PlanRunnerUpText(const PlanEvaluation& plan, const PlanGroup& chosen,
                         const PlanGroup& runnerUp, const QLocale& locale,
                         const Catalogue& catalogue = Catalogue::installed());
// The key of a PlanBasis ("site", "nearest").
const char* PlanBasisKey(PlanBasis basis);

// A setting of the plan out of its range: which (its key, and a spacing
// factor's pile type), its value, and why, one sentence in the catalogue's
// language.
struct PlanSettingFault {
    SettingKey key;
    std::optional<PileType> type;
    double value = 0;
    QString message;
};

// The first of the settings out of its range, or nullopt: a cut-off, a cap
// height, an edge distance, a price or a cost below 0 or not finite; an
// efficiency outside (0, 1]; a hold depth below 0; a spacing factor below its
// type's minimum. A cap height or an edge distance of 0 is one not given yet,
// which this allows (a project file holds a plan as it is being made); the
// project file and CheckPlanSettings both check the ranges here.
std::optional<PlanSettingFault>
PlanSettingOutOfRange(const PlanSettings& settings, const QLocale& locale,
                      const Catalogue& catalogue = Catalogue::installed());

// What is wrong with the settings for these candidates, in one sentence; empty
// when nothing is: a cap height or an edge distance not above 0 (not given);
// a setting out of its range (PlanSettingOutOfRange); an edge distance smaller
// than half a candidate's size (its pile would stand out of the cap).
QString CheckPlanSettings(const PlanSettings& settings,
                          const std::vector<PlanCandidate>& candidates, const QLocale& locale,
                          const Catalogue& catalogue = Catalogue::installed());

// The plan of a project for the columns, candidates and settings given. The
// project's pile (type, section, structural load) is replaced by each
// candidate's; its other settings (methods, factors, FS ...) apply. siteBoreholes:
// the boreholes of the site (empty: the project's choice).
PlanOutcome EvaluatePlan(const Project& project, const std::vector<PlanColumn>& columns,
                         const std::vector<PlanCandidate>& candidates, const PlanSettings& settings,
                         const QStringList& siteBoreholes = {});

// A plan prepared for its candidates and settings over a project: each
// candidate's capacity by depth, computed once for any columns (the window
// keeps one while only the columns change).
class PreparedPlan;
struct PlanPreparation {
    PlanError error = PlanError::None;
    QString message; // in the catalogue's language
    std::shared_ptr<const PreparedPlan> prepared;
    bool ok() const { return error == PlanError::None; }
};
// previous: an earlier preparation whose candidates' capacities are taken
// again for the candidates of the same type and section when the project's
// boreholes, methods and settings, the site and the plan's settings that
// shape the capacities (cut-off, hold depth, efficiency, basis) are the same.
PlanPreparation PreparePlan(const Project& project, const std::vector<PlanCandidate>& candidates,
                            const PlanSettings& settings, const QStringList& siteBoreholes = {},
                            const PreparedPlan* previous = nullptr);
// The plan of the columns on a preparation (what EvaluatePlan returns).
PlanOutcome SolvePlan(const PreparedPlan& prepared, const std::vector<PlanColumn>& columns);
// The same, each column that earlier (a plan solved on this same
// preparation) holds unchanged (its name and every value) taking its result
// from it: an edit of a few columns solves those few, then the caps'
// overlaps and the totals of all. An earlier plan solved on another
// preparation gives nothing: every column is solved.
PlanOutcome SolvePlan(const PreparedPlan& prepared, const std::vector<PlanColumn>& columns,
                      const PlanEvaluation& earlier);

// The plan the project holds (Project::plan), on its site's boreholes.
PlanOutcome EvaluatePlan(const Project& project);

namespace detail {
// The search over given governing curves, one per candidate (as the site's),
// with the ranking given: what EvaluatePlan does once it has the curves, for
// the tests and the benchmark.
PlanEvaluation PlanOverCurves(const std::vector<PlanColumn>& columns,
                              const std::vector<PlanCandidate>& candidates,
                              const PlanSettings& settings,
                              const std::vector<std::vector<DepthGoverning>>& curves, bool priced);
} // namespace detail

} // namespace tarvik::depth
