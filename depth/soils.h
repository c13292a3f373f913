// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/soilcodes.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tarvik::depth {

// Soil groups of the Decourt-Quaresma method.
enum class SoilGroup { Clay, Intermediate, Sand };

// Per soil group, indexed by SoilGroup: clays, intermediate, sands.
using PerSoilGroup = std::array<double, 3>;

// What the depth engine knows of a soil beyond the K and alpha of the shared
// soil table (calc/soilcodes.h): one row for each of its soils, in its order.
// A new soil is a row there and a row here.
struct DepthSoilRow {
    int code;
    SoilGroup group; // Decourt-Quaresma group: sands, silts (intermediate), clays
    double dqC;      // Decourt-Quaresma point coefficient C, kPa
};

// Decourt and Quaresma (1978), table of C: clay 120 kPa, clayey silt 200,
// sandy silt 250, sand 400 (the silts as residual soils).
inline constexpr auto DepthSoilTable = std::to_array<DepthSoilRow>({
    {100, SoilGroup::Sand, 400},
    {120, SoilGroup::Sand, 400},
    {123, SoilGroup::Sand, 400},
    {130, SoilGroup::Sand, 400},
    {132, SoilGroup::Sand, 400},
    {200, SoilGroup::Intermediate, 200},
    {210, SoilGroup::Intermediate, 250},
    {213, SoilGroup::Intermediate, 250},
    {230, SoilGroup::Intermediate, 200},
    {231, SoilGroup::Intermediate, 200},
    {300, SoilGroup::Clay, 120},
    {310, SoilGroup::Clay, 120},
    {312, SoilGroup::Clay, 120},
    {320, SoilGroup::Clay, 120},
    {321, SoilGroup::Clay, 120},
});

// The index of a soil in both tables; nullopt for another code (and for
// code 0, no soil).
std::optional<std::size_t> SoilIndex(int code);

// The row of a soil in the shared table; nullptr for another code.
const SoilCodeRow* SoilRow(int code);

// The number of soils, "15", for messages.
QString SoilCountText();
// The lowest and highest soil code, "100 to 321", for messages.
QString SoilCodeRangeText();

// The soil code for a text: a code of the soils ("310"), or a soil's name
// in English ("Sandy clay") or Portuguese ("argila arenosa"), ignoring case,
// accents and a hyphen or blank between the two modifiers. Code 0 and any
// other text give nullopt.
std::optional<int> SoilCodeFromText(QStringView text);

// A text folded for comparison: case folded, accents dropped, hyphens read as
// blanks, runs of blanks as one, none at either end ("Argila  Siltosa" and
// "argila-siltosa" fold alike).
QString FoldSoilText(QStringView text);

// Whether code is one of the soils (code 0 is not).
bool IsSoilCode(int code);

// The English name of a soil code ("Sandy clay"); empty for other codes.
QString SoilName(int code);

} // namespace tarvik::depth
