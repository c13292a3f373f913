// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depth/borehole.h"
#include "depth/pile.h"

#include <optional>
#include <vector>

namespace tarvik::depth {

enum class Method { AokiVelloso, DecourtQuaresma };

// Which layer's N and K give the Aoki-Velloso point resistance for a tip at L.
enum class PointN {
    Tip,   // the tip's own layer L
    Below, // the layer below, L + 1 (no row for the deepest layer)
};

// Aoki-Velloso F1/F2 pairs: today's values, or the 1975 pairs of the six-layer
// window (precast, steel and Franki only).
enum class FactorSet { Current, Aoki1975 };

struct Settings {
    PointN pointN = PointN::Tip;            // Aoki-Velloso only
    FactorSet factors = FactorSet::Current; // Aoki-Velloso only
    std::optional<double> nCap = 50.0;      // Aoki-Velloso only; nullopt: no cap
    double fs = 2.0;                        // global safety factor, > 0
    bool aokiVelloso = true;                // methods to compute
    bool decourtQuaresma = true;
};

struct ResultRow {
    Method method = Method::AokiVelloso;
    int tipDepth = 0;                // m, 1..number of layers
    double Rl = 0;                   // shaft resistance, kN
    double Rp = 0;                   // point resistance, kN
    double R = 0;                    // Rl + Rp, kN
    double Pa = 0;                   // R / FS, kN
    std::optional<double> PaPartial; // Decourt-Quaresma: Rp/4 + Rl/1.3, kN
};

enum class CapacityError {
    None,
    NoLayers,             // an empty borehole
    TooManyLayers,        // more than kMaxLayers
    UnknownSoil,          // a layer whose code is none of the 15 soils (errorLayer)
    BadN,                 // a negative or non-finite N (errorLayer)
    BadSection,           // a size, perimeter or area that is not > 0
    BadSafetyFactor,      // FS not > 0
    BadNCap,              // a cap that is not > 0
    FactorSetLacksType,   // the 1975 set has no pair for this pile type
    PrecastNeedsDiameter, // precast, current factors, U and Ap only
    // Values that are each finite but whose results leave the double range:
    ResultOutOfRange,       // the section, even with N = 0 in every layer
    NOutOfRange,            // the N of errorLayer (errorValue), with the N of the layers above
    SafetyFactorOutOfRange, // FS (errorValue) so small that R / FS does, every R in range
};

struct CapacityResult {
    CapacityError error = CapacityError::None;
    int errorLayer = 0;          // the layer the error names, when it names one
    double errorValue = 0;       // the value the error names, when it names one
    std::vector<ResultRow> rows; // empty on error; Aoki-Velloso rows first, by depth
};

CapacityResult ComputeCapacity(const Borehole& borehole, const Pile& pile,
                               const Settings& settings);

} // namespace tarvik::depth
