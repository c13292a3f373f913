// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// tarvik-cli from the argument list to the exit status, over streams that the
// caller provides (the process's own in main(), buffers in tests).
//
// A run goes in four steps, so that bad usage never leaves output behind:
//  1. parse the options (bad usage: exit 2);
//  2. read every FILE, reporting each refused one on the error stream as
//     "file:line: message" (exit 1 at the end, the other files go on);
//  3. put each file's pile and settings together (options over what a
//     project file holds) and check that they go together (exit 2 when the
//     options are to blame, before anything is written);
//  4. compute borehole after borehole and write the results as they come,
//     to standard output or, with --output, whole (platform/wholefile.h): a failed write leaves the old file as it was.

#include "cli/clioptions.h"
#include "depth/borehole.h"
#include "depth/capacity.h"
#include "depth/pile.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tarvik::cli {

struct BoreholeResults;

struct CliStreams {
    QIODevice* in = nullptr;  // standard input, read for a FILE of "-"
    QIODevice* out = nullptr; // standard output
    QIODevice* err = nullptr; // standard error
    bool progress = false;    // whether to show progress on err (a terminal)
    // Writes the PDF report of one borehole to a path, whole; on failure
    // returns false and sets the error. Unset in a build without QtGui:
    // --format pdf is then refused as bad usage.
    std::function<bool(const BoreholeResults&, const QString& path, QString* error)> writePdf;
};

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

int RunCli(const QStringList& arguments, const CliStreams& streams);

// Why a pile and settings cannot be computed together (the 1975 factors with
// a type they lack, precast with current factors and no diameter or side, a
// size, FS or cap that is not above 0); nullopt when they can.
std::optional<QString> CombinationProblem(const depth::Pile& pile, const depth::Settings& settings);

// Why the engine would refuse a borehole (no layers, too many, a soil code
// that is none of the 15 soils, an N that is negative or not finite).
std::optional<QString> BoreholeProblem(const depth::Borehole& borehole);

// The words for an engine error.
QString CapacityErrorText(const depth::CapacityResult& result);

} // namespace tarvik::cli
