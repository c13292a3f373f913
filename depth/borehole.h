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
//  - capacity.h    the method table (Aoki-Velloso, Decourt-Quaresma) and
//                  the settings; CheckBorehole and CheckPile, and
//                  ComputeCapacity, which gives one result row per method
//                  and tip depth; capacitytext.h words its errors.
//  - keys.h        the keys of settings and their values, for the project
//                  file, the command line and the results.
//  - readers.h     CSV and AGS4 borehole files; projectfile.h the .tarvik
//                  project file; fileformats.h the table of them all.
//  Plain values in, plain values out, double precision, QtCore only: no field
//  names and no message boxes. Errors are result codes (or ReadError for the
//  files) that the caller turns into words.
//
// Adding to the tables (and a test row for each):
//  - a pile type: an enumerator of PileType and a PileCatalogue row (pile.h);
//  - a method: an enumerator of Method and a MethodTable row (capacity.h),
//    its function and its entry in kMethodRows (capacity.cpp); in the window,
//    its colour row (MethodColors, depthui/depthreport.h) and its paragraph
//    of ConventionLines (depthui/depthtext.cpp);
//  - a soil: a row of the shared soil table (calc/soilcodes.h) and of
//    DepthSoilTable (soils.h);
//  - a file format: an enumerator of FileFormat, its reader and its row
//    (fileformats.cpp);
//  - an error: an enumerator of CapacityError and its words (capacitytext.cpp).
//  The command line's options, help and output, the project file, the
//  results CSV and the capacity-by-depth window (its methods list, columns,
//  chart and report) take the keys and names from these rows.

#include <QString>

#include <vector>

namespace tarvik::depth {

// Layer i (counted from 1) covers depth i-1 to i m; its N is the SPT blow
// count measured at i m and its soil that of the metre.
struct Layer {
    int soilCode = 0; // a soil code of the soil table (soils.h)
    double n = 0;     // blows, >= 0
};

inline constexpr int kMaxLayers = 100;

struct Borehole {
    QString name;
    std::vector<Layer> layers; // layers[i - 1] is layer i; 1..kMaxLayers of them
};

} // namespace tarvik::depth
