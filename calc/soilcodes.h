#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace tarvik {

struct RunState;
class MessageService;

struct SoilCodeRow {
    std::int16_t code;
    float K;     // 0.1 MPa
    float alpha; // percent
    const char* soil;
};

// The Aoki-Velloso coefficients by soil code. Code 0 marks a layer not in use.
inline constexpr std::array<SoilCodeRow, 16> SoilCodeTable{{
    {100, 10.0f, 1.4f, "Sand"},
    {120, 8.0f, 2.0f, "Silty sand"},
    {123, 7.0f, 2.4f, "Silty clayey sand"},
    {130, 6.0f, 3.0f, "Clayey sand"},
    {132, 5.0f, 2.8f, "Clayey silty sand"},
    {200, 4.0f, 3.0f, "Silt"},
    {210, 5.5f, 2.2f, "Sandy silt"},
    {213, 4.5f, 2.8f, "Sandy clayey silt"},
    {230, 2.3f, 3.4f, "Clayey silt"},
    {231, 2.5f, 3.0f, "Clayey sandy silt"},
    {300, 2.0f, 6.0f, "Clay"},
    {310, 3.5f, 2.4f, "Sandy clay"},
    {312, 3.0f, 2.8f, "Sandy silty clay"},
    {320, 2.2f, 4.0f, "Silty clay"},
    {321, 3.3f, 3.0f, "Silty sandy clay"},
    {0, 0.0f, 0.0f, "(layer not in use)"},
}};

inline const QString kUnknownCodeMessage = QStringLiteral("Erro de Código");

// Looks up state.LookupCode. A code of the table sets CurrentK/CurrentAlpha; any
// other code shows "Erro de Código" (style 0) and leaves the pair as it was.
void LookupSoilCode(RunState& state, MessageService& messages);

} // namespace tarvik
