// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a layer's soil text becomes: one of the soils, a stratum that bears
// nothing, the end of the log, or nothing decided (unmapped). The order of
// the rules:
//  1. the user's mapping (SoilMap), by the description or by a code the file
//     gives the stratum (AGS4 GEOL_GEOL, GEOL_LEG);
//  2. the description read by rule (soildescription.h);
//  3. for a stratum outside the soils, its row of StratumTreatmentTable.
// Anything else is unmapped, with the reason, and never guessed.

#include "engine/soildescription.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace tarvik::depth {

// What the methods make of a stratum.
enum class Treatment {
    Soil,         // one of the soils (a soil code)
    NoResistance, // no shaft resistance, no tip (an inert layer)
    StopLog,      // the log stops above it: these methods do not apply in it
};

struct SoilChoice {
    Treatment treatment = Treatment::Soil;
    int soilCode = 0; // for Treatment::Soil

    bool operator==(const SoilChoice&) const = default;
};

// The default treatment of each stratum outside the soils; the user's
// mapping overrides any of them.
//  - Made ground, topsoil, organic soil, peat and "no recovery": no shaft
//    resistance, not a tip. Neither method's correlations were drawn from
//    such strata (Aoki and Velloso 1975; Decourt and Quaresma 1978), and
//    their strength is neither lasting nor known from N.
//  - Gravel: as sand, the practice for a sand with gravel, whose K and point
//    coefficient the methods give under sand.
//  - Cobbles, boulders, chalk and rock: the log stops above them; an SPT
//    method does not apply in them.
struct StratumTreatmentRow {
    OtherStratum stratum;
    SoilChoice choice;
};
inline constexpr auto StratumTreatmentTable = std::to_array<StratumTreatmentRow>({
    {OtherStratum::MadeGround, {Treatment::NoResistance, 0}},
    {OtherStratum::Topsoil, {Treatment::NoResistance, 0}},
    {OtherStratum::OrganicSoil, {Treatment::NoResistance, 0}},
    {OtherStratum::Peat, {Treatment::NoResistance, 0}},
    {OtherStratum::Gravel, {Treatment::Soil, 100}},
    {OtherStratum::Cobbles, {Treatment::StopLog, 0}},
    {OtherStratum::Boulders, {Treatment::StopLog, 0}},
    {OtherStratum::Chalk, {Treatment::StopLog, 0}},
    {OtherStratum::Rock, {Treatment::StopLog, 0}},
    {OtherStratum::NoRecovery, {Treatment::NoResistance, 0}},
});

// The row of StratumTreatmentTable for a stratum; none for OtherStratum::None.
std::optional<SoilChoice> DefaultStratumChoice(OtherStratum stratum);

// The choice as the project file, the soil-map CSV and the command line write
// it: a soil code ("310"), "no_resistance" or "stop".
QString SoilChoiceKey(const SoilChoice& choice);
std::optional<SoilChoice> SoilChoiceFromKey(QStringView key);
// For users: "Silty clay (310)", "no resistance", "log stops" (translated).
QString SoilChoiceText(const SoilChoice& choice);

// The user's mapping: description or stratum code to choice. Texts are
// matched with case, accents and runs of blanks ignored.
class SoilMap {
  public:
    struct Entry {
        QString text; // as the user gave it
        SoilChoice choice;

        bool operator==(const Entry&) const = default;
    };

    // Adds or replaces the entry for text (a blank text is ignored).
    void set(const QString& text, const SoilChoice& choice);
    void remove(const QString& text);
    std::optional<SoilChoice> find(QStringView text) const;
    const std::vector<Entry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }
    bool operator==(const SoilMap&) const = default;

    // The form texts are matched in.
    static QString matchKey(QStringView text);

  private:
    std::vector<Entry> m_entries;
};

// What a soil text became.
struct SoilAssignment {
    enum class Status { Soil, Inert, Stop, Unmapped };
    Status status = Status::Unmapped;
    int soilCode = 0;    // Soil
    unsigned flags = 0;  // LayerFlag bits: how the soil was obtained
    SoilReading reading; // the description as read (why, when Unmapped)
};

// The soil of a text by the rules above; codes are the file's codes for the
// stratum (GEOL_GEOL, GEOL_LEG), tried after the description in the map.
SoilAssignment AssignSoil(QStringView text, const SoilMap& map,
                          std::initializer_list<QStringView> codes = {});

} // namespace tarvik::depth
