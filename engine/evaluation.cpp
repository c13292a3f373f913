// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/evaluation.h"

#include "engine/capacitytext.h"
#include "engine/soils.h"
#include "engine/files/textinput.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tarvik::depth {

namespace {

struct EvaluationText {
    Q_DECLARE_TR_FUNCTIONS(tarvik::depth::Evaluation)
};

// A cut-off this close to a whole metre is on it.
constexpr double kCutOffTolerance = 1e-9; // m

// The loads of a governing curve, for ReachOfTarget.
std::vector<DepthLoad> LoadsOf(const std::vector<DepthGoverning>& governing)
{
    std::vector<DepthLoad> loads;
    loads.reserve(governing.size());
    for (const DepthGoverning& g : governing)
        loads.push_back({g.tipDepth, g.load});
    return loads;
}

// The mapping's choice for a soil read from a text, if it names the text.
std::optional<SoilChoice> MappedChoice(const LayerCell& cell, const SoilMap& map)
{
    // A soil typed as a code or a name keeps no text, and is never mapped.
    if (map.isEmpty() || cell.soilText.trimmed().isEmpty())
        return std::nullopt;
    return map.find(cell.soilText);
}

// Whether the log stops at a cell: the mapping, or the stratum's own
// treatment for a text that did not read, says so.
bool StopsLog(const LayerCell& cell, const SoilMap& map)
{
    if (const std::optional<SoilChoice> choice = MappedChoice(cell, map))
        return choice->treatment == Treatment::StopLog;
    return !cell.soilReads() && !cell.soilText.trimmed().isEmpty() &&
           AssignSoil(cell.soilText, map).status == SoilAssignment::Status::Stop;
}

} // namespace

EvaluationSetup SetupOf(const Project& project)
{
    return {project.pile, project.settings, project.soilMap, project.targetLoad,
            project.holdDepth};
}

QString SafetyFactorWarning(double fs, const QLocale& locale, const Catalogue& c)
{
    if (!(fs < kNbrSafetyFactor))
        return QString();
    return c
        .translate("tarvik::depth::Evaluation",
                   "The factor of safety %1 is below %2, the value NBR 6122 gives for "
                   "semi-empirical methods.")
        .arg(locale.toString(fs, 'g', QLocale::FloatingPointShortest),
             locale.toString(kNbrSafetyFactor, 'f', 1));
}

QString CellIssueText(const CellIssue& issue, const Catalogue& c)
{
    if (issue.column == CellIssue::Column::Soil)
        return c
            .translate("tarvik::depth::Evaluation", "layer %1: soil %2 is none of the %3 soils")
            .arg(QString::number(issue.layer), detail::Quoted(issue.text), SoilCountText());
    return c
        .translate("tarvik::depth::Evaluation", "layer %1: N %2 is not a number of 0 or more")
        .arg(QString::number(issue.layer), detail::Quoted(issue.text));
}

bool MapSoils(BoreholeRows& rows, const SoilMap& map)
{
    bool changed = false;
    for (LayerCell& cell : rows.rows) {
        const std::optional<SoilChoice> choice = MappedChoice(cell, map);
        if (!choice || choice->treatment == Treatment::StopLog)
            continue;
        // The map overrides how the soil was read before, and those flags;
        // where its text came from (recoded, the metre above) still holds.
        LayerCell mapped = cell;
        mapped.flags =
            (cell.flags & ~(kSoilFlags & ~(TextRecoded | SoilFromAbove))) | SoilMapped;
        if (choice->treatment == Treatment::Soil) {
            mapped.soil = choice->soilCode;
        } else {
            mapped.soil.reset();
            mapped.flags |= NoResistance;
        }
        if (mapped != cell) {
            cell = std::move(mapped);
            changed = true;
        }
    }
    return changed;
}

QString LeftOutText(const LeftOutBorehole& leftOut, const Pile& pile, const QLocale& locale,
                    const Catalogue& c)
{
    switch (leftOut.reason) {
    case LeftOutReason::NoLayers:
        return c.translate("tarvik::depth::Evaluation", "it has no layers");
    case LeftOutReason::CellDoesNotRead:
        return leftOut.cell ? CellIssueText(*leftOut.cell, c) : QString();
    case LeftOutReason::Refused: {
        QString text = CapacityErrorText(leftOut.refusal, pile, locale, c);
        if (text.endsWith(u'.'))
            text.chop(1);
        return text;
    }
    }
    return QString();
}

std::optional<LeftOutBorehole> BoreholeEvaluation::leftOut() const
{
    if (computed())
        return std::nullopt;
    if (!result.ok() && result.error != CapacityError::NoLayers)
        return LeftOutBorehole{name, LeftOutReason::Refused, std::nullopt, result};
    if (stoppedAt)
        return LeftOutBorehole{name, LeftOutReason::CellDoesNotRead, stoppedAt, {}};
    return LeftOutBorehole{name, LeftOutReason::NoLayers, std::nullopt, {}};
}

BoreholeEvaluation EvaluateBorehole(const BoreholeRows& rows, const EvaluationSetup& setup)
{
    BoreholeRows mapped = rows;
    MapSoils(mapped, setup.soilMap);
    Borehole borehole;
    borehole.name = rows.name;
    borehole.site = rows.site;
    borehole.layers.reserve(mapped.rows.size());
    std::optional<CellIssue> stoppedAt;
    std::optional<LogStop> logStop;
    for (std::size_t i = 0; i < mapped.rows.size(); ++i) {
        const LayerCell& cell = mapped.rows[i];
        const int layer = int(i + 1);
        if (StopsLog(cell, setup.soilMap)) {
            logStop = LogStop{layer, cell.soilText};
            break;
        }
        if (!cell.soilReads()) {
            stoppedAt = CellIssue{layer, CellIssue::Column::Soil, cell.soilText};
            break;
        }
        if (!cell.nReads()) {
            stoppedAt = CellIssue{layer, CellIssue::Column::N, cell.nText};
            break;
        }
        Layer read{cell.soil.value_or(0), cell.n.value_or(0), cell.flags, cell.line};
        read.soilText = cell.soilText;
        borehole.layers.push_back(std::move(read));
    }
    BoreholeEvaluation evaluation = EvaluateBorehole(std::move(borehole), setup);
    evaluation.stoppedAt = std::move(stoppedAt);
    evaluation.logStop = std::move(logStop);
    return evaluation;
}

BoreholeEvaluation EvaluateBorehole(Borehole borehole, const EvaluationSetup& setup)
{
    BoreholeEvaluation evaluation;
    evaluation.name = borehole.name;
    const double cutLayers = std::ceil(setup.cutOff - kCutOffTolerance);
    for (std::size_t i = 0; i < borehole.layers.size() && double(i) < cutLayers; ++i)
        borehole.layers[i].flags |= NoResistance;
    evaluation.result = ComputeCapacity(borehole, setup.pile, setup.settings);
    evaluation.borehole = std::move(borehole);
    if (!evaluation.result.ok())
        return evaluation;
    evaluation.governing = GoverningOverMethods(evaluation.result.rows);
    if (setup.target)
        evaluation.reach = ReachOfTarget(LoadsOf(evaluation.governing), *setup.target,
                                         setup.holdDepth);
    return evaluation;
}

SiteEvaluation EvaluateSite(const std::vector<const BoreholeEvaluation*>& chosen,
                            const EvaluationSetup& setup)
{
    SiteEvaluation site;
    std::vector<const std::vector<ResultRow>*> rows;
    for (const BoreholeEvaluation* borehole : chosen) {
        if (std::optional<LeftOutBorehole> out = borehole->leftOut()) {
            site.leftOut.push_back(std::move(*out));
            continue;
        }
        if (borehole->stoppedAt) {
            site.leftOut.push_back(
                {borehole->name, LeftOutReason::CellDoesNotRead, borehole->stoppedAt, {}});
            continue;
        }
        site.boreholes << borehole->name;
        rows.push_back(&borehole->result.rows);
        site.curves.push_back(LoadsOf(borehole->governing));
    }
    if (rows.empty())
        return site;
    site.result = ComputeSite(rows, setup.pile, setup.settings);
    if (setup.target)
        site.reach = ReachOfTarget(LoadsOf(site.result.governing), *setup.target, setup.holdDepth);
    return site;
}

std::vector<LeftOutBorehole> ProjectEvaluation::leftOut() const
{
    std::vector<LeftOutBorehole> out;
    for (const BoreholeEvaluation& borehole : boreholes)
        if (std::optional<LeftOutBorehole> left = borehole.leftOut())
            out.push_back(std::move(*left));
    return out;
}

ProjectEvaluation CombineEvaluations(std::vector<BoreholeEvaluation> boreholes,
                                     const EvaluationSetup& setup,
                                     const QStringList& siteBoreholes, bool withSite)
{
    ProjectEvaluation evaluation;
    evaluation.setup = setup;
    evaluation.pileGaps = PileGaps(setup.pile, setup.settings);
    evaluation.boreholes = std::move(boreholes);
    std::vector<const BoreholeEvaluation*> chosen;
    for (const BoreholeEvaluation& borehole : evaluation.boreholes) {
        const bool in = siteBoreholes.isEmpty() || siteBoreholes.contains(borehole.name);
        evaluation.inSite.push_back(in);
        if (in)
            chosen.push_back(&borehole);
    }
    if (withSite)
        evaluation.site = EvaluateSite(chosen, setup);
    return evaluation;
}

ProjectEvaluation EvaluateProject(const std::vector<BoreholeRows>& boreholes,
                                  const EvaluationSetup& setup, const QStringList& siteBoreholes,
                                  bool withSite)
{
    std::vector<BoreholeEvaluation> evaluated;
    evaluated.reserve(boreholes.size());
    for (const BoreholeRows& rows : boreholes)
        evaluated.push_back(EvaluateBorehole(rows, setup));
    return CombineEvaluations(std::move(evaluated), setup, siteBoreholes, withSite);
}

ProjectEvaluation EvaluateBoreholes(std::vector<Borehole> boreholes, const EvaluationSetup& setup,
                                    const QStringList& siteBoreholes, bool withSite)
{
    std::vector<BoreholeEvaluation> evaluated;
    evaluated.reserve(boreholes.size());
    for (Borehole& borehole : boreholes)
        evaluated.push_back(EvaluateBorehole(std::move(borehole), setup));
    return CombineEvaluations(std::move(evaluated), setup, siteBoreholes, withSite);
}

ProjectEvaluation EvaluateProject(const Project& project)
{
    return EvaluateProject(project.boreholes, SetupOf(project), project.siteBoreholes);
}

} // namespace tarvik::depth
