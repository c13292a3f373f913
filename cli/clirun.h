// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// tarvik-cli from the argument list to the exit status, over streams that the
// caller provides (the process's own in main(), buffers in tests).
//
// A run goes in four steps, so that bad usage never leaves output behind:
//  1. parse the options (bad usage: exit 2);
//  2. read every FILE with the soil map (--soil-map, and a project's own),
//     writing every warning and error on the error stream as
//     "file:line: message", in line order; a refused borehole or file means
//     exit 1 at the end, and the boreholes that were read go on; the
//     engine's checks of each borehole (depth::CheckBorehole) belong here;
//  3. put each file's pile and settings together (options over what a
//     project file holds) and check them with the engine's depth::CheckPile
//     (exit 2 when the options are to blame, before anything is written);
//  4. evaluate each file once (engine/evaluation.h: the soil mapping, the
//     methods that give no row for the pile, the boreholes left out and
//     where a borehole's results stop, as the window and the report have
//     them), say on the error stream what was left out and why (exit 1), and
//     write the results to standard output or, with --output, whole
//     (platform/wholefile.h): a failed write leaves the old file as it was.

#include "cli/clioptions.h"
#include "engine/borehole.h"
#include "engine/capacity.h"
#include "engine/evaluation.h"
#include "engine/files/readers.h"
#include "engine/governing.h"
#include "engine/pile.h"
#include "engine/plan.h"
#include "engine/soilmapping.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tarvik::cli {

// What the PDF report of one file holds: the file's evaluation (every
// borehole, the site) and what the file says of the project.
struct ReportInput {
    QString file; // as named on the command line
    const depth::ProjectEvaluation* evaluation = nullptr;
    const depth::ProjectInfo* project = nullptr;
    QLocale locale; // the report's language and its numbers' format
};

// What the PDF report of a foundation plan holds (tarvik-cli plan --format
// pdf): the plan, the methods' settings it used and what the project file
// says of the project.
struct PlanReportInput {
    QString file; // the project file as named on the command line
    const depth::PlanEvaluation* plan = nullptr;
    const depth::ProjectInfo* project = nullptr;
    depth::Settings settings;
    QLocale locale; // the report's language and its numbers' format
};

// Reads the boreholes of a CSV or AGS4 file with the user's soil map.
using BoreholeReader = std::function<depth::ReadResult(
    InputFormat format, QByteArrayView data, const QString& fileName, const depth::SoilMap& map)>;

struct CliStreams {
    QIODevice* in = nullptr;  // standard input, read for a FILE of "-"
    QIODevice* out = nullptr; // standard output
    QIODevice* err = nullptr; // standard error
    bool progress = false;    // whether to show progress on err (a terminal)
    // Writes the PDF report of one file (every borehole) to a path, whole;
    // on failure returns false and sets the error. Unset in a build without
    // QtGui: --format pdf is then refused as bad usage.
    std::function<bool(const ReportInput&, const QString& path, QString* error)> writePdf;
    // The same for the report of a plan (unset alike).
    std::function<bool(const PlanReportInput&, const QString& path, QString* error)> writePlanPdf;
    // The reader of CSV and AGS4 files; unset: the depth library's (ReadCsv,
    // ReadAgs). Tests give one that returns a result of their choosing.
    BoreholeReader readBoreholes;
};

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Runs the parsed arguments; main() parses them once, before it chooses its
// application object.
int RunCli(const ParsedArguments& parsed, const CliStreams& streams);
// ParseArguments, then the run.
int RunCli(const QStringList& arguments, const CliStreams& streams);

} // namespace tarvik::cli
