// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a foundation plan is made from: the building's columns, the candidate
// piles and the plan's settings (engine/plan.h makes the plan; a project file
// holds them).

#include "engine/governing.h"
#include "engine/keys.h"
#include "engine/pile.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tarvik::depth {

// One column of the building: its working (characteristic) loads at the cap's
// base, compression positive. Mx compresses the piles on +y, My those on +x.
struct PlanColumn {
    QString name;
    double x = 0, y = 0; // m, in the boreholes' coordinates
    double N = 0;        // kN
    double Mx = 0, My = 0; // kN m
    double Hx = 0, Hy = 0; // kN
    qint64 line = 0;       // where the file gave it, for messages

    bool operator==(const PlanColumn&) const = default;
};

// A pile the engineer allows: type, section, structural working load and
// price per metre of pile (nullopt: not priced).
struct PlanCandidate {
    PileType type = PileType::Precast;
    SectionShape shape = SectionShape::Circle; // Circle or Square
    double size = 0;                           // m: diameter or side
    double structuralLoad = 0;                 // kN, > 0
    std::optional<double> pricePerMetre;       // currency per m
    qint64 line = 0;

    bool operator==(const PlanCandidate&) const = default;
};

// Where each column's capacity by depth comes from.
enum class PlanBasis {
    Site,    // the site's characteristic values (the boreholes chosen for it)
    Nearest, // the nearest borehole that has coordinates
};
inline constexpr auto PlanBasisKeys = std::to_array<KeyedValue<PlanBasis>>({
    {PlanBasis::Site, "site"},
    {PlanBasis::Nearest, "nearest"},
});

// The plan's settings. Those no reachable source gives a value for (cut-off,
// cap height, edge distance, prices) have no default that is a rule: they
// are the user's, and every output states them.
struct PlanSettings {
    double cutOff = 0;        // m below ground: the cap's base, where piles are cut
    double capHeight = 0;     // m
    double edgeDistance = 0;  // m, from a pile's axis to the cap's face
    bool capWeight = true;    // the cap's own weight is added to N
    std::optional<double> capPrice;  // per m^3 of cap concrete
    std::optional<double> pileCost;  // per pile, fixed
    PlanBasis basis = PlanBasis::Site;
    int holdDepth = kDefaultHoldDepth; // m
    double efficiency = 1.0;           // group efficiency, multiplies each pile's allowable load
    // Spacing factor (times D) per pile type, in PileType order; each at least
    // the type's minimum (SpacingFactorMinimum).
    std::array<double, PileCatalogue.size()> spacingFactors{};

    PlanSettings();
    bool operator==(const PlanSettings&) const = default;
};

// NBR 6122 as Alva (2007, "Projeto estrutural de blocos sobre estacas",
// UFSM) reproduces it: piles at least 2.5 D apart (axis to axis) when driven
// precast, 3 D when cast in place, and never under 0.60 m.
inline constexpr double kSpacingDriven = 2.5;
inline constexpr double kSpacingCastInPlace = 3.0;
inline constexpr double kMinimumSpacing = 0.60; // m

// The minimum spacing factor of a pile type (kSpacingDriven or
// kSpacingCastInPlace).
double SpacingFactorMinimum(PileType type);

// Reinforced concrete's specific weight, NBR 6118 (ABNT 2014, item 8.2.2).
inline constexpr double kConcreteUnitWeight = 25.0; // kN/m^3

// A project's plan: what the project file holds. Empty: the project has none.
struct ProjectPlan {
    std::vector<PlanColumn> columns;
    std::vector<PlanCandidate> candidates;
    PlanSettings settings;

    bool isEmpty() const { return columns.empty() && candidates.empty() && settings == PlanSettings(); }
    bool operator==(const ProjectPlan&) const = default;
};

} // namespace tarvik::depth
