// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/borehole.h"
#include "platform/language.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tarvik::depth {

// Each layer flag with its key (JSON, project file: "extrapolated") and its
// words for users: a short mark for a table cell or a footnote, and a sentence
// for a tooltip or the report's legend.
struct LayerFlagRow {
    LayerFlag flag;
    const char* key;
    const char* mark;     // translatable, context "tarvik::depth::LayerFlags"
    const char* sentence; // the same
};

inline constexpr auto LayerFlagTable = std::to_array<LayerFlagRow>({
    {NExtrapolated, "extrapolated", QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "extrapolated"),
     QT_TRANSLATE_NOOP(
         "tarvik::depth::LayerFlags",
         "N extrapolated from an incomplete test: blows × 300 mm / penetration (mm)")},
    {NInterpolated, "interpolated", QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "interpolated"),
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags",
                       "No test in this metre: N interpolated between the tests above and below")},
    {NoTest, "no_test", QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "no test"),
     QT_TRANSLATE_NOOP(
         "tarvik::depth::LayerFlags",
         "No test in this metre and none near enough: no shaft resistance, not a tip")},
    {LowerOfTwoTests, "lower_of_two",
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "lower of two"),
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags",
                       "Two tests in this metre: the lower N is used")},
    {SamplerSank, "sampler_sank", QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "sank"),
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags",
                       "The sampler sank under the weight of the rods and hammer: N = 0")},
    {SeatingRefusal, "seating_refusal",
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "seating refusal"),
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags",
                       "The test met refusal in its seating drive and has no test-drive blows: "
                       "read as no test")},
    {SoilFromDescription, "soil_from_description",
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "described"),
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "Soil read from the description")},
    {SoilMapped, "soil_mapped", QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "mapped"),
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "Soil from the project's soil mapping")},
    {StratumAsSoil, "stratum_as_soil",
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "taken as soil"),
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags",
                       "A stratum outside the soils, taken as the soil shown")},
    {NoResistance, "no_resistance", QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "no resistance"),
     QT_TRANSLATE_NOOP(
         "tarvik::depth::LayerFlags",
         "A stratum that bears nothing (made ground, peat ...): no shaft resistance, not a tip")},
    {TextRecoded, "recoded", QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "recoded"),
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags",
                       "Read from text that was not UTF-8, as Windows-1252: check its accents")},
    {SoilFromAbove, "soil_from_above", QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags", "from above"),
     QT_TRANSLATE_NOOP("tarvik::depth::LayerFlags",
                       "No sample from this metre: the soil is that of the metre above, whose "
                       "sampler was driven into it")},
});

// The keys of the flags set, in table order, joined by ",": "interpolated,soil_mapped".
QString LayerFlagKeys(unsigned flags);
// The flags the keys name; nullopt when one is none of the table's.
std::optional<unsigned> LayerFlagsOfKeys(const QString& keys);
// The marks and sentences of the flags set, in the catalogue's language, in
// table order.
QStringList LayerFlagMarks(unsigned flags, const Catalogue& catalogue = Catalogue::installed());
QStringList LayerFlagSentences(unsigned flags, const Catalogue& catalogue = Catalogue::installed());

// The flags that tell how a file's text was read rather than what a layer
// holds: a notice of the file, said once for the boreholes that carry it,
// without depths.
inline constexpr unsigned kFileNoticeFlags = TextRecoded;

// A run of consecutive layers (counted from 1, so also the metres they end
// at), first to last inclusive.
struct LayerRange {
    int first = 0;
    int last = 0;

    bool operator==(const LayerRange&) const = default;
};

// The runs of a borehole's layers that carry any of flags, from the top.
std::vector<LayerRange> LayerRanges(const std::vector<Layer>& layers, unsigned flags);

// "1–20, 23, 25–26 m".
QString LayerRangesText(const std::vector<LayerRange>& ranges);

// The layer flags of a set of boreholes as warnings, one line per kind of
// flag in table order, every front-end's list of them (the report's summary):
//  - a flag every layer of every borehole carries is one sentence ("Every
//    layer of every borehole: Soil read from the description.");
//  - a file notice (kFileNoticeFlags) names its boreholes once ("SP-01,
//    SP-02: Read from text that was not UTF-8, ...");
//  - any other names each borehole with the depths of its layers, runs of
//    consecutive metres as ranges ("SP-01, 1–3, 7 m; SP-02, 2 m: No test in
//    this metre ...").
QStringList LayerFlagWarnings(const std::vector<const Borehole*>& boreholes,
                              const Catalogue& catalogue = Catalogue::installed());

} // namespace tarvik::depth
