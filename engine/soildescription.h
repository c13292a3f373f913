// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a soil description ("Firm brown sandy CLAY", "areia fina pouco
// argilosa") as one of the soils of the soil table. One reader for the AGS4
// GEOL_DESC, the CSV soil column and the window's soil cells.
//
// The principal soil is the noun being described:
//  - the soil noun in capitals when the description has exactly one (words
//    in brackets, "(LONDON CLAY)", are left out, and capitals that are no
//    soil, "MEDIUM DENSE", do not count);
//  - otherwise the first soil noun that is not in a secondary phrase (after
//    "with", "com", "containing" ..., in a second sentence) nor a minor
//    constituent ("sand lenses", "bolsões de areia").
// Its modifiers are the adjectives sandy/silty/clayey (arenosa, siltosa,
// argilosa, and areno-, silto-, argilo- in compounds) that describe it:
// before an English noun, after a Portuguese one, in order. "slightly",
// "very", "pouco" and "muito" keep the modifier: a slightly clayey sand is
// read as a clayey sand, whose K is lower than a sand's (the safe side).
// Grain size, colour, consistency and density are ignored. Strata outside
// the soils (made ground, peat, gravel, rock ...) are named as such
// (OutsideTheSoils). Case and accents are ignored when matching words;
// capitals count only for the principal noun.
//
// Principal soils joined by "and", "e", "or", "ou", "/", "&" or a comma read
// as one when the rules treat them alike: each is read as above and mapped by
// its soil code or its row of StratumTreatmentTable (soilmapping.h), and when
// all give the same choice the description reads as the soil among them
// ("SAND and GRAVEL" is sand, gravel being taken as sand). Soils treated
// otherwise are not guessed (Ambiguous: "SAND and CLAY").
//
// A heading of the strata table (made ground, fill, aterro, entulho, topsoil),
// alone before the first colon, names the stratum, and the rest describes it:
// "MADE GROUND: loose brown sand" is made ground.

#include <QString>
#include <QStringView>

#include <array>

namespace tarvik::depth {

// The three soil words; the value is the digit a soil code gives them
// (sand 1, silt 2, clay 3: "sandy silty clay" is 312).
enum class BasicSoil { None = 0, Sand = 1, Silt = 2, Clay = 3 };

// Strata that are none of the soils of the table.
enum class OtherStratum {
    None,
    MadeGround,  // made ground, fill, aterro, entulho
    Topsoil,     // topsoil, solo vegetal, terra vegetal
    OrganicSoil, // organic clay or silt, solo orgânico, argila orgânica
    Peat,
    Gravel, // gravel, pedregulho, cascalho
    Cobbles,
    Boulders, // boulders, matacões
    Chalk,
    Rock, // rock, rocha, sandstone, arenito ...
    NoRecovery,
};

enum class SoilReadingStatus {
    Soil,             // code is one of the soils
    Empty,            // no text
    Unknown,          // no soil noun (or a number that is no soil code)
    Ambiguous,        // two principal soils: principalWord and otherWord
    OutsideTheSoils,  // stratum names a stratum outside the soils
    NotOneOfTheSoils, // the principal and modifiers make no soil of the table
};

struct SoilReading {
    SoilReadingStatus status = SoilReadingStatus::Unknown;
    int code = 0; // the soil code when status is Soil
    BasicSoil principal = BasicSoil::None;
    std::array<BasicSoil, 3> modifiers{}; // in order; None after the last
    OtherStratum stratum = OtherStratum::None;
    QString principalWord; // the principal noun as written (lower case)
    QString otherWord;     // Ambiguous: the second noun as written (lower case)

    bool isSoil() const { return status == SoilReadingStatus::Soil; }
};

// Reads a soil code ("310"), a soil's name or a description. Pure: no
// locale, no translation.
SoilReading ReadSoilDescription(QStringView text);

// Why a reading is no soil, one clause without a full stop, naming the
// description as quotedText (the caller quotes and shortens it): "\"Soft clay
// and sand\" names two soils (clay, sand): choose one". Empty for a soil.
// Translatable, context "tarvik::depth::SoilDescriptionText".
QString SoilReadingText(const SoilReading& reading, const QString& quotedText);

// The name of a stratum outside the soils, "made ground" (translatable).
QString OtherStratumName(OtherStratum stratum);

} // namespace tarvik::depth
