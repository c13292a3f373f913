// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace tarvik {

// Everything one Run reads, looks up and computes. One instance lives as long
// as the program; every number starts at 0 and every text empty, and each Run
// overwrites the fields it reaches, in order. The report reads it afterwards.
// Arrays are indexed by layer number 1..6; index 0 is unused.
struct RunState {
    float U = 0;  // perimeter of the pile shaft, cm
    float Ap = 0; // area of the pile point, cm²
    float FS = 0; // global safety factor ("SF" in the window)
    float F1 = 0; // point factor of the pile type
    float F2 = 0; // shaft factor of the pile type

    std::array<std::int16_t, 7> Cod{}; // soil codes, layers 1..6
    std::array<float, 7> N{};          // SPT blow counts, layers 1..6

    std::int16_t LookupCode = 0; // the soil code lookup's input
    float CurrentK = 0;          // its output pair; 0 and 0 for a code not in the table
    float CurrentAlpha = 0;

    std::array<float, 7> K{};     // K of each layer, 0.1 MPa
    std::array<float, 7> Alpha{}; // alpha of each layer, percent
    std::array<float, 7> Pl{};    // allowable shaft friction, layers 1..5, kN
    std::array<float, 7> Pp{};    // allowable point load for a tip in 2..6, kN

    float Pfa = 0; // allowable friction load, kN
    float Ppa = 0; // allowable point load, kN
    float Pa = 0;  // allowable total load, kN

    // Tip layer of the last completed Run ("2".."6"); empty from the start of a
    // Run until it completes. The report lists layers 1..n and lengths 1..n-1.
    QString LayerCountText;
};

} // namespace tarvik
