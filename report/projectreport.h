// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design report of a project as a PDF: a title block and a summary that
// answers the question on the first page, the site's characteristic values,
// each borehole (its log as read, its results, its chart) and the
// conventions and sources. Laid out here, page by page, so that every page
// has a running header and "Page x of y", a heading stays with what follows
// it, a table's header repeats on each page it runs onto and no row or chart
// is cut. QtGui only: the window and the command line write the same report.

#include "engine/capacity.h"
#include "engine/evaluation.h"
#include "engine/files/readers.h"
#include "engine/governing.h"
#include "engine/plan.h"
#include "engine/site.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace tarvik::depth {

// One borehole of the report: the layers the results come from, as read
// (with their flags), its results and what its methods did not compute.
struct ReportBorehole {
    Borehole borehole;
    std::vector<ResultRow> rows;
    QString inputProblem;        // a cell that could not be read, when results stop above it
    QString errorText;           // why there are no results, when there are none
    std::vector<MethodGap> gaps; // CapacityResult::gaps: shown with the reason
};


struct ProjectReport {
    QString projectName; // the project file's name, or "Untitled": when info.name is empty
    ProjectInfo info;    // the title block
    Pile pile;
    Settings settings;
    std::optional<double> target; // kN
    int hold = kDefaultHoldDepth; // the recommended length's hold depth, m
    std::vector<ReportBorehole> boreholes;
    // The chosen methods that give no row for the pile, and why
    // (ProjectEvaluation::pileGaps): listed once, in the summary.
    std::vector<MethodGap> pileGaps;
    std::vector<LeftOutBorehole> leftOut; // worded in the report's language
    // The site's characteristic values, from the boreholes of the site
    // (whichever are shown); nullopt or no rows: no site section but its
    // reason.
    std::optional<SiteResult> site;
    int siteBoreholes = 0; // how many boreholes the site was computed from
    // Each of them: its own governing curve (GoverningOverMethods), drawn
    // faintly with their band in the site's chart.
    std::vector<std::vector<DepthLoad>> siteCurves;
    QDate date = QDate::currentDate(); // when info.date is empty
    // The report's language: its texts and the format of its numbers.
    QLocale locale;
    // The project's foundation plan as made (engine/plan.h): its section
    // (report/planreport.h) after the boreholes, and its sources with the
    // others. nullopt: the project has none.
    std::optional<PlanEvaluation> plan;
    // The report of the plan alone: the title block, the plan's section and
    // the conventions and sources (PlanReportOf).
    bool planOnly = false;
};

// The report of an evaluated project: every borehole, or only the one at
// index only (the site is the project's all the same); with plan, the plan's
// section too (the plan made for this evaluation's project). The report
// shows what the evaluation and the plan hold and computes nothing again.
ProjectReport ReportOfEvaluation(const ProjectEvaluation& evaluation, const QString& projectName,
                                 const ProjectInfo& info, const QLocale& locale,
                                 std::optional<int> only = std::nullopt,
                                 const PlanEvaluation* plan = nullptr);

// The report of a plan alone (tarvik-cli plan --format pdf): the title block,
// the plan's section, the conventions and sources. settings: the methods'
// settings the plan used.
ProjectReport PlanReportOf(const PlanEvaluation& plan, const Settings& settings,
                           const QString& projectName, const ProjectInfo& info,
                           const QLocale& locale);

// Writes the report as an A4 PDF, whole or not at all. On failure returns
// false and sets *errorText to the path and reason.
bool WriteProjectReportPdf(const ProjectReport& report, const QString& path, QString* errorText);

// The report's pages as PDF bytes (what WriteProjectReportPdf writes).
QByteArray ProjectReportPdf(const ProjectReport& report);

} // namespace tarvik::depth
