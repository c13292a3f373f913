// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <optional>

namespace tarvik::depth {

enum class PileType { Precast, Steel, Franki, Bored, Cfa, Root, Omega };

enum class SectionShape {
    Circle, // diameter D: U = pi D, Ap = pi D^2 / 4
    Square, // side B: U = 4 B, Ap = B^2
    Direct, // U and Ap given; size, when above 0, is a known diameter or side
};

struct PileSection {
    SectionShape shape = SectionShape::Circle;
    double size = 0;      // m: diameter or side (Circle, Square; optional for Direct)
    double perimeter = 0; // m, Direct only
    double area = 0;      // m^2, Direct only
};

struct Pile {
    PileType type = PileType::Precast;
    PileSection section;
};

// Shaft perimeter U (m) and point area Ap (m^2) of a section.
double Perimeter(const PileSection& section);
double PointArea(const PileSection& section);

// The command-line and file key of a type ("precast", "steel", "franki",
// "bored", "cfa", "root", "omega") and back; nullopt for an unknown key.
const char* PileTypeKey(PileType type);
std::optional<PileType> PileTypeFromKey(QStringView key);
// The English name shown to users ("Precast concrete", ...).
const char* PileTypeName(PileType type);

} // namespace tarvik::depth
