// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The options of tarvik-cli: parsed from the argument list into plain values,
// every option optional so that what is not given keeps what a project file
// holds (or the defaults of the engine for CSV and AGS4 boreholes).

#include "engine/capacity.h"
#include "engine/files/fileformats.h"
#include "engine/pile.h"
#include "engine/plan.h"
#include "platform/language.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tarvik::cli {

using InputFormat = depth::FileFormat;
enum class OutputFormat { Text, Csv, Json, Pdf, Xlsx, Dxf }; // Dxf: tarvik-cli plan only

// tarvik-cli plan: the foundation plan of one project (engine/plan.h): the
// plan the project holds, its columns and candidate piles replaced by those
// of the files given, its settings by the options given.
struct PlanOptions {
    QString columnsPath;    // --columns ("-": standard input); empty: the project's columns
    QString candidatesPath; // --candidates; empty: the project's candidates
    // The sheet to read of a spreadsheet: --sheet that of both files (of
    // those that are spreadsheets), --columns-sheet and --candidates-sheet
    // each one's, over --sheet; empty: the reader's choice.
    QString sheet;
    QString columnsSheet;
    QString candidatesSheet;
    // The plan's settings given as options; each one not given is the
    // project's (PlanSettingsOver). The hold depth is CliOptions::holdDepth.
    std::optional<double> cutOff;
    std::optional<double> capHeight;
    std::optional<double> edgeDistance;
    std::optional<bool> capWeight;
    std::optional<double> capPrice;
    std::optional<double> pileCost;
    std::optional<depth::PlanBasis> basis;
    std::optional<double> efficiency;
    std::array<std::optional<double>, depth::PileCatalogue.size()> spacingFactors; // PileType order
};

struct CliOptions {
    // Set: the plan subcommand (the first argument "plan"); files then holds
    // the one project file.
    std::optional<PlanOptions> plan;
    QStringList files; // "-" is standard input
    std::optional<InputFormat> inputFormat;
    QString sheet; // --sheet: the spreadsheet's sheet to read; empty: the first of boreholes

    std::optional<depth::PileType> pileType;
    // A section from --diameter, --side or --perimeter with --area (then
    // shape Direct, and size the --diameter or --side given with them, if any).
    std::optional<depth::PileSection> section;

    std::optional<depth::MethodSet> methods; // --method
    std::optional<depth::PointN> pointN;
    std::optional<depth::FactorSet> factors;
    std::optional<std::optional<double>> nCap; // set: given; inner nullopt: "none"
    std::optional<double> fs;
    // --base-cleaning: the base cleaning of bored piles is specified and
    // checked (the 1.25 Rl limit does not apply).
    bool baseCleaning = false;
    std::optional<double> structuralLoad; // --structural-load, kN
    // --target (kN) and --hold-depth (m): each method's first and
    // recommended depth for the target (engine/governing.h); with plan, the
    // hold depth of every pile's tip.
    std::optional<double> target;
    std::optional<int> holdDepth;

    OutputFormat format = OutputFormat::Text;
    QString outputPath; // empty: standard output

    // --show-log: each borehole's layers as read, as a text table, instead
    // of the results (no pile needed, nothing computed).
    bool showLog = false;
    // --soil-map: a soil-map CSV (engine/files/soilmapfile.h) or a project file
    // whose mapping is taken; empty: none.
    QString soilMapPath;

    // --site: the characteristic values of the site formed by the boreholes
    // of every input (engine/site.h) instead of each borehole's results;
    // --boreholes NAME,NAME: only those boreholes form the site (also the
    // plan's, with --by site).
    bool site = false;
    QStringList siteBoreholes; // empty: all

    // --report-lang: the language of the PDF report; unset: that of the
    // messages (--lang, else the locale's).
    std::optional<LanguageChoice> reportLanguage;
};

struct ParsedArguments {
    enum class Action { Run, Help, Version, Usage };
    Action action = Action::Usage;
    CliOptions options;
    QString error; // Action::Usage: what was wrong, one line
    // --lang: the language of the messages, the help and the text output,
    // read before anything else (also when the arguments are bad usage, so
    // that main() can speak it when it says so); unset: not given or not
    // a language tarvik-cli speaks (then error says so).
    std::optional<LanguageChoice> language;
};

// Parses the arguments after the program name: "plan" as the first of them
// is the plan subcommand (anywhere else it is a file's name). Its messages
// are in the installed language: main() parses once to learn the language
// (and whether a PDF is wanted), installs it, and parses again.
ParsedArguments ParseArguments(const QStringList& arguments);

// A number as typed on the command line: digits with at most one decimal
// point, nothing else (no comma, sign, exponent, blanks or grouping).
std::optional<double> ParseOptionDecimal(const QString& text);

// The --help text, in the installed language, wrapped at 79 columns.
QString HelpText();
// tarvik-cli plan --help.
QString PlanHelpText();

// The settings of a plan: each option given over the settings the project
// holds (saved: its plan's, or the engine's defaults with the project's hold
// depth when it holds no plan). A cap height or an edge distance neither
// given nor held (0: not given) is bad usage: nullopt, with *error set.
std::optional<depth::PlanSettings> PlanSettingsOver(const depth::PlanSettings& saved,
                                                    const CliOptions& options, QString* error);

// The input format for a file name's extension (.csv or .txt, .ags,
// .tarvik, any case); nullopt for other names.
std::optional<InputFormat> FormatFromFileName(const QString& fileName);

// Whether the arguments ask for the PDF report (--format pdf), for main() to
// choose its application object: the arguments are parsed as ParseArguments
// parses them.
bool WantsPdf(const ParsedArguments& parsed);

} // namespace tarvik::cli
