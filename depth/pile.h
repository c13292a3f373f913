// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/capacityrun.h" // the six-layer window's pairs, the 1975 set
#include "depth/keys.h"
#include "depth/soils.h" // SoilGroup, PerSoilGroup

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace tarvik::depth {

enum class PileType { Precast, Steel, Franki, Bored, Cfa, Root, Omega };

enum class SectionShape {
    Circle, // diameter D: U = pi D, Ap = pi D^2 / 4
    Square, // side B: U = 4 B, Ap = B^2
    Direct, // U and Ap given; size, when above 0, is a known diameter or side
};
inline constexpr auto SectionShapeKeys = std::to_array<KeyedValue<SectionShape>>({
    {SectionShape::Circle, "circle"},
    {SectionShape::Square, "square"},
    {SectionShape::Direct, "direct"},
});

struct PileSection {
    SectionShape shape = SectionShape::Circle;
    double size = 0;      // m: diameter or side (Circle, Square; optional for Direct)
    double perimeter = 0; // m, Direct only
    double area = 0;      // m^2, Direct only
};

struct Pile {
    PileType type = PileType::Precast;
    PileSection section;
    // The pile's structural working load (kN), from the producer's catalogue
    // or the structural design; nullopt: not known, not checked.
    std::optional<double> structuralLoad;
};

// One pile type of the catalogue: everything the methods need to know about it.
// A new type is a new row (and an enumerator).
struct PileTypeRow {
    PileType type;
    const char* key;  // command-line and file key
    const char* name; // English name shown to users

    // Aoki-Velloso, current values: F1 = f1 + D / f1SizeDivisor (the second
    // term only when f1SizeDivisor > 0, D the diameter or side in m), F2 = 2 F1.
    double f1;
    double f1SizeDivisor;
    // Aoki-Velloso, the 1975 pairs of the six-layer window; 0 when the set
    // has no pair for this type.
    double f1Of1975;
    double f2Of1975;

    // Decourt-Quaresma (Decourt 1996): alpha (point, by the tip layer's group),
    // beta (shaft, by each layer's group), and the cap on N in the shaft mean.
    PerSoilGroup dqAlpha;
    PerSoilGroup dqBeta;
    double dqNCap;

    // A bored pile ("escavada") for NBR 6122 (ABNT 2010, item 8.2.1.2, kept
    // in the 2019 edition): its allowable load is at most 1.25 Rl unless the
    // base cleaning is specified and checked.
    bool boredLimit;

    constexpr bool hasPairOf1975() const { return f1Of1975 > 0; }
};

// Aoki-Velloso: F2 = kF2PerF1 * F1 with the current values.
inline constexpr double kF2PerF1 = 2.0;

// The pile catalogue, in PileType order. Sources: Aoki and Velloso (1975),
// Aoki (1985), Aoki and Alonso (1991), Velloso and Lopes, Cintra and Aoki
// (2010) for F1/F2; Decourt and Quaresma (1978), Decourt (1996) for alpha,
// beta and the caps.
inline constexpr auto PileCatalogue = std::to_array<PileTypeRow>({
    // type, key, name, F1, F1 size divisor, 1975 F1/F2,
    // DQ alpha and beta (clays, intermediate, sands), DQ N cap, bored limit
    {PileType::Precast,
     "precast",
     "Precast concrete",
     1.0,
     0.80,
     kPrecastF1,
     kPrecastF2,
     {1.0, 1.0, 1.0},
     {1.0, 1.0, 1.0},
     50,
     false},
    {PileType::Steel,
     "steel",
     "Steel",
     1.75,
     0,
     kPrecastF1,
     kPrecastF2,
     {1.0, 1.0, 1.0},
     {1.0, 1.0, 1.0},
     50,
     false},
    {PileType::Franki,
     "franki",
     "Franki",
     2.5,
     0,
     kFrankiF1,
     kFrankiF2,
     {1.0, 1.0, 1.0},
     {1.0, 1.0, 1.0},
     50,
     false},
    {PileType::Bored,
     "bored",
     "Bored",
     3.0,
     0,
     0,
     0,
     {0.85, 0.60, 0.50},
     {0.80, 0.65, 0.50},
     15,
     true},
    {PileType::Cfa,
     "cfa",
     "Continuous flight auger (CFA)",
     2.0,
     0,
     0,
     0,
     {0.30, 0.30, 0.30},
     {1.0, 1.0, 1.0},
     15,
     true},
    {PileType::Root, "root", "Root", 2.0, 0, 0, 0, {0.85, 0.60, 0.50}, {1.5, 1.5, 1.5}, 15, false},
    {PileType::Omega, "omega", "Omega", 2.0, 0, 0, 0, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, 50, false},
});

constexpr PileType ValueOf(const PileTypeRow& row)
{
    return row.type;
}

// The catalogue row of a type.
const PileTypeRow& PileTypeInfo(PileType type);

// The file key of a section shape: "circle", "square", "direct".
const char* SectionShapeKey(SectionShape shape);

// Shaft perimeter U (m) and point area Ap (m^2) of a section.
double Perimeter(const PileSection& section);
double PointArea(const PileSection& section);

// The command-line and file key of a type ("precast", "steel", "franki",
// "bored", "cfa", "root", "omega") and back; nullopt for an unknown key.
const char* PileTypeKey(PileType type);
std::optional<PileType> PileTypeFromKey(QStringView key);
// The English name shown to users ("Precast concrete", ...).
const char* PileTypeName(PileType type);

// The keys of the types whose catalogue row has the 1975 pair: precast,
// steel, franki.
QStringList TypesWithPairOf1975();

} // namespace tarvik::depth
