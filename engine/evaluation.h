// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one evaluation of a project: what every front-end shows. The window's
// document, the PDF report, tarvik-cli and the results writers format what
// these functions return and decide nothing of their own:
//  - which soil a layer has: the project's soil mapping applies to every soil
//    read from a text (a description, an AGS4 stratum), never to one typed
//    as a code (MapSoils);
//  - where a borehole's results stop: above its first cell that does not
//    read, or above a stratum the log stops at;
//  - which methods compute for the pile and settings, and why the others
//    give no row (PileGaps): never a refusal of the whole project while one
//    chosen method computes;
//  - which boreholes form the site, and which are left out and why;
//  - the warning on a factor of safety below NBR 6122's.

#include "engine/capacity.h"
#include "engine/governing.h"
#include "engine/files/projectfile.h"
#include "engine/site.h"
#include "engine/soilmapping.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarvik::depth {

// NBR 6122 (ABNT 2010, its table of factors of safety for compression; the
// table's number was not checked against a copy of the standard): the global
// factor of safety of semi-empirical methods. A smaller FS is computed, and
// warned of.
inline constexpr double kNbrSafetyFactor = 2.0;

// What the project asks of the methods, with the rules that read the logs.
struct EvaluationSetup {
    Pile pile;
    Settings settings;
    SoilMap soilMap;
    std::optional<double> target; // kN, > 0; nullopt: none
    int holdDepth = kDefaultHoldDepth;
    // The depth (m) where piles are cut off under a cap (the foundation
    // plan's): the shaft above it bears nothing. Every layer that reaches
    // above it is taken as bearing nothing, on the safe side when it is not a
    // whole metre. 0: piles start at the ground.
    double cutOff = 0;
};

// The warning on a factor of safety below kNbrSafetyFactor, one sentence:
// every front-end says it in these words (numbers in locale); empty when fs
// is not below it.
QString SafetyFactorWarning(double fs, const QLocale& locale,
                            const Catalogue& catalogue = Catalogue::installed());

// The setup a project file holds.
EvaluationSetup SetupOf(const Project& project);

// The first cell of a borehole that does not read: its results stop above it.
struct CellIssue {
    enum class Column { Soil, N };
    int layer = 0; // counted from 1
    Column column = Column::Soil;
    QString text; // what the cell holds

    bool operator==(const CellIssue&) const = default;
};

// "layer 3: soil "peat" is none of the 15 soils", in the catalogue's language.
QString CellIssueText(const CellIssue& issue, const Catalogue& catalogue = Catalogue::installed());

// Where a log ends above a stratum the methods do not apply in (a rock, or a
// text the soil mapping says to stop at).
struct LogStop {
    int layer = 0; // counted from 1: the first layer left out
    QString text;  // the stratum's text
};

// The soils of a borehole's rows by the soil mapping: a soil read from a text
// (a description, with its flags) that the map names takes the map's choice,
// a cell whose text did not read takes it too; a soil typed as a code is
// never mapped. A choice to stop leaves the cell as it is (EvaluateBorehole
// ends the log there). Returns whether anything changed.
bool MapSoils(BoreholeRows& rows, const SoilMap& map);

// Why a borehole gives no results at all.
// Why a borehole gives no results, or is left out of the site.
enum class LeftOutReason {
    NoLayers,        // it has none (or the log stops above its first)
    CellDoesNotRead, // a cell does not read (cell): no results above the first
                     // layer, no site values from results that stop above it
    Refused,         // the engine refused it (refusal)
};

struct LeftOutBorehole {
    QString name;
    LeftOutReason reason = LeftOutReason::NoLayers;
    std::optional<CellIssue> cell; // CellDoesNotRead
    CapacityCheck refusal;         // Refused
};

// The reason in one sentence: words of the catalogue's language, numbers in
// locale.
QString LeftOutText(const LeftOutBorehole& leftOut, const Pile& pile, const QLocale& locale,
                    const Catalogue& catalogue = Catalogue::installed());

// One borehole as evaluated.
struct BoreholeEvaluation {
    QString name;
    // The layers the results come from: the soil mapping applied, down to the
    // first cell that does not read or the stratum the log stops at.
    Borehole borehole;
    std::optional<CellIssue> stoppedAt; // the cell that does not read, if any
    std::optional<LogStop> logStop;     // the stratum the log stops at, if any
    CapacityResult result;              // rows and gaps; an error when refused
    // The governing allowable load at each tip, over the methods.
    std::vector<DepthGoverning> governing;
    // Where the governing load meets the target, when there is one.
    std::optional<TargetReach> reach;

    // Whether it has results (some rows may still be missing: gaps).
    bool computed() const { return result.ok() && !borehole.layers.empty(); }
    // Whether every layer read: only such a borehole can form the site.
    bool whole() const { return computed() && !stoppedAt; }
    // Why it has no results, when it has none.
    std::optional<LeftOutBorehole> leftOut() const;
};

// A borehole as the user left it (cells that may not read).
BoreholeEvaluation EvaluateBorehole(const BoreholeRows& rows, const EvaluationSetup& setup);
// A borehole a file reader gave (its soils already read with the mapping).
BoreholeEvaluation EvaluateBorehole(Borehole borehole, const EvaluationSetup& setup);

// The site's characteristic values over the boreholes chosen for it.
struct SiteEvaluation {
    SiteResult result;
    QStringList boreholes; // those it is computed from, in project order
    // Each of them: its own governing curve (its rows, no site factors).
    std::vector<std::vector<DepthLoad>> curves;
    // Chosen boreholes left out of it: those without results, and those whose
    // results stop above a cell that does not read.
    std::vector<LeftOutBorehole> leftOut;
    std::optional<TargetReach> reach;

    bool hasValues() const { return !result.governing.empty(); }
};

// The site of the boreholes given (chosen for it), in their order.
SiteEvaluation EvaluateSite(const std::vector<const BoreholeEvaluation*>& chosen,
                            const EvaluationSetup& setup);

// A whole project.
struct ProjectEvaluation {
    EvaluationSetup setup;
    // The chosen methods that give no row for the pile, and why.
    std::vector<MethodGap> pileGaps;
    std::vector<BoreholeEvaluation> boreholes; // every one, in project order
    std::vector<bool> inSite;                  // chosen for the site, one per borehole
    SiteEvaluation site;

    // The boreholes without results, in project order.
    std::vector<LeftOutBorehole> leftOut() const;
};

// A project's evaluation from its boreholes' (each EvaluateBorehole's, in
// project order): the pile's gaps, the boreholes chosen for the site by name
// (empty: every one) and, with withSite, the site.
ProjectEvaluation CombineEvaluations(std::vector<BoreholeEvaluation> boreholes,
                                     const EvaluationSetup& setup,
                                     const QStringList& siteBoreholes = {}, bool withSite = true);

// siteBoreholes: the names chosen for the site; empty: every borehole.
// Without withSite the site is left empty (a batch that does not show it).
ProjectEvaluation EvaluateProject(const std::vector<BoreholeRows>& boreholes,
                                  const EvaluationSetup& setup,
                                  const QStringList& siteBoreholes = {}, bool withSite = true);
ProjectEvaluation EvaluateProject(const Project& project);
// The same for boreholes a file reader gave (their soils read with the
// mapping already).
ProjectEvaluation EvaluateBoreholes(std::vector<Borehole> boreholes, const EvaluationSetup& setup,
                                    const QStringList& siteBoreholes = {}, bool withSite = true);

} // namespace tarvik::depth
