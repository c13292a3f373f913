// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The capacity-by-depth engine.
//
// Architecture
//  - borehole.h    an SPT log: whole-metre layers with a soil and an N.
//  - soils.h       soils by code or by English or Portuguese name, over the
//                  one soil table that the six-layer Run also reads
//                  (calc/soilcodes.h).
//  - soildescription.h  the one reader of soil descriptions ("Firm brown
//                  sandy CLAY", "areia fina pouco argilosa") for the files and
//                  the window: a soil code, or why the text names none.
//  - pile.h        pile types, their sections and the catalogue of factors.
//  - capacity.h    the method table (Aoki-Velloso, Decourt-Quaresma, Teixeira) and
//                  the settings; CheckBorehole and CheckPile, and
//                  ComputeCapacity, which gives one result row per method
//                  and tip depth; capacitytext.h words its errors.
//  - evaluation.h  the one evaluation of a project that every front-end
//                  shows: soil mapping, method gaps, left-out boreholes, where
//                  results stop, the site, the FS warning.
//  - keys.h        the keys of settings and their values, for the project
//                  file, the command line and the results.
//  - readers.h     CSV and AGS4 borehole files; projectfile.h the .tarvik
//                  project file; fileformats.h the table of them all.
//  Plain values in, plain values out, double precision, QtCore only: no field
//  names and no message boxes. Errors are result codes (or ReadError for the
//  files) that the caller turns into words.
//
// Adding to the tables (and a test row for each); what the compiler checks
// is marked [checked]:
//  - a pile type (2 edits): an enumerator of PileType and its PileCatalogue
//    row (pile.h) [checked: rows in enumerator order];
//  - a method (8 edits): an enumerator of Method and a MethodTable row
//    (capacity.h) [checked: rows in enumerator order]; its rows function and
//    its entry in kMethodRows (capacity.cpp) [checked: none missing]; its case
//    of MethodCoversType (capacity.cpp), of PartialFactorsOf (governing.cpp)
//    and of MethodGapText (capacitytext.cpp) [checked: -Wswitch]; its
//    colour row (MethodColors, report/depthreport.h) [checked: one per
//    method] and its paragraph of ConventionLines (report/depthtext.cpp);
//    its coefficients, when they depend on the pile type, are columns of
//    PileTypeRow;
//  - a soil (2 edits): a row of the shared soil table (calc/soilcodes.h)
//    and of DepthSoilTable (soils.h) [checked: the same codes and names, in
//    the same order];
//  - a file format (3 edits): an enumerator of FileFormat, its reader and
//    its row (files/fileformats.cpp), which the window and tarvik-cli both
//    read through (file dialogs, --input-format, sniffing, reading);
//  - an error: an enumerator of CapacityError and its words (capacitytext.cpp)
//    [checked: -Wswitch].
//  The command line's options, help and output, the project file, the
//  results CSV and the capacity-by-depth window (its methods list, columns,
//  chart and report) take the keys and names from these rows.

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tarvik::depth {

// How a layer's values were obtained, and what the methods make of it: bits
// of Layer::flags. LayerFlagTable (layerflags.h) gives each its key and text.
enum LayerFlag : unsigned {
    // The N.
    NExtrapolated = 1u << 0,   // an incomplete test: blows x 300 mm / penetration
    NInterpolated = 1u << 1,   // no test in the metre: between the tests above and below
    NoTest = 1u << 2,          // no test in the metre, none near enough: no N (inert)
    LowerOfTwoTests = 1u << 3, // two tests in the metre: the lower N
    SamplerSank = 1u << 4,     // "P": the sampler sank under the rods' weight, N = 0
    SeatingRefusal = 1u << 5,  // refusal in the seating drive, no test-drive blows: no N
    // The soil.
    SoilFromDescription = 1u << 8, // read from a description by rule
    SoilMapped = 1u << 9,          // from the user's mapping
    StratumAsSoil = 1u << 10,      // a stratum outside the soils taken as one (gravel as sand)
    NoResistance = 1u << 11,       // a stratum that bears nothing (made ground, peat): inert
    TextRecoded = 1u << 12,        // read from text that was not UTF-8 (Windows-1252)
    SoilFromAbove = 1u << 13,      // no sample in the metre: the soil of the metre above
};

// The flags that say how a layer's N was obtained, and how its soil was: a
// value typed by hand, or mapped anew, clears its own.
inline constexpr unsigned kNFlags =
    NExtrapolated | NInterpolated | NoTest | LowerOfTwoTests | SamplerSank | SeatingRefusal;
inline constexpr unsigned kSoilFlags =
    SoilFromDescription | SoilMapped | StratumAsSoil | NoResistance | TextRecoded | SoilFromAbove;

// An inert layer adds no shaft resistance, is no tip (and no point layer) and
// is left out of every mean N; its soil and N are not used.
inline constexpr unsigned kInertLayer = NoTest | NoResistance;

// Layer i (counted from 1) covers depth i-1 to i m; its N is the SPT blow
// count measured at i m and its soil that of the metre.
struct Layer {
    Layer() = default;
    Layer(int soilCode, double n, unsigned flags = 0, qint64 line = 0)
        : soilCode(soilCode), n(n), flags(flags), line(line)
    {
    }

    int soilCode = 0;   // a soil code of the soil table (soils.h); any value when inert
    double n = 0;       // blows, >= 0; 0 for NoTest
    unsigned flags = 0; // LayerFlag bits
    qint64 line = 0;    // the line of the file it was read from (0: none)
    QString soilText;   // the description the soil was read from, when one was

    bool isInert() const { return (flags & kInertLayer) != 0; }
};

inline constexpr int kMaxLayers = 100;

// What a file says of a borehole besides its layers; none of it enters the
// methods.
struct BoreholeSite {
    std::optional<double> groundLevel; // m
    std::optional<double> x, y;        // coordinates (easting, northing), m
    std::optional<double> finalDepth;  // m
    std::optional<double> waterDepth;  // m below ground

    bool operator==(const BoreholeSite&) const = default;
};

struct Borehole {
    Borehole() = default;
    Borehole(QString name, std::vector<Layer> layers, BoreholeSite site = {})
        : name(std::move(name)), layers(std::move(layers)), site(site)
    {
    }

    QString name;
    std::vector<Layer> layers; // layers[i - 1] is layer i; 1..kMaxLayers of them
    BoreholeSite site;
};

} // namespace tarvik::depth
