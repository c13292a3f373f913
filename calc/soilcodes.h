// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvik {

struct RunState;

// One row of the soil table. The coefficients are held as the published
// decimals in double precision; the six-layer Run takes the single nearest to
// each (K() in 0.1 MPa, alpha() in percent), the depth engine the doubles.
struct SoilCodeRow {
    std::int16_t code;
    double kPa;          // K, kPa
    double alphaPercent; // alpha, percent
    const char* soil;    // English name, as the Soil codes box lists it
    const char* soilPt;  // Portuguese name

    constexpr float K() const { return float(kPa / 100.0); } // 0.1 MPa
    constexpr float alpha() const { return float(alphaPercent); }
};

// The Aoki-Velloso coefficients by soil code, in code order. Code 0 marks a
// layer not in use and is the last row; it is no soil of its own.
inline constexpr std::array<SoilCodeRow, 16> SoilCodeTable{{
    {100, 1000, 1.4, "Sand", "areia"},
    {120, 800, 2.0, "Silty sand", "areia siltosa"},
    {123, 700, 2.4, "Silty clayey sand", "areia silto-argilosa"},
    {130, 600, 3.0, "Clayey sand", "areia argilosa"},
    {132, 500, 2.8, "Clayey silty sand", "areia argilo-siltosa"},
    {200, 400, 3.0, "Silt", "silte"},
    {210, 550, 2.2, "Sandy silt", "silte arenoso"},
    {213, 450, 2.8, "Sandy clayey silt", "silte areno-argiloso"},
    {230, 230, 3.4, "Clayey silt", "silte argiloso"},
    {231, 250, 3.0, "Clayey sandy silt", "silte argilo-arenoso"},
    {300, 200, 6.0, "Clay", "argila"},
    {310, 350, 2.4, "Sandy clay", "argila arenosa"},
    {312, 300, 2.8, "Sandy silty clay", "argila areno-siltosa"},
    {320, 220, 4.0, "Silty clay", "argila siltosa"},
    {321, 330, 3.0, "Silty sandy clay", "argila silto-arenosa"},
    {0, 0, 0, "(layer not in use)", "(camada não usada)"},
}};

// The soils proper: every row but the last (code 0).
inline constexpr std::size_t kSoilCount = SoilCodeTable.size() - 1;

// First line of the box a Run shows for a code that is not in the table.
inline const QString kUnknownCodeMessage = QStringLiteral("Erro de Código");

// Looks up state.LookupCode and says whether the table holds it. A code of the
// table sets CurrentK/CurrentAlpha to its pair, any other code sets both to 0:
// nothing carries over from an earlier lookup.
bool LookupSoilCode(RunState& state);

} // namespace tarvik
