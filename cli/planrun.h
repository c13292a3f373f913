// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// tarvik-cli plan, from the parsed options to the exit status:
//  1. the soil map and the files' checks that are usage (status 2);
//  2. read the project, and the columns and the candidates of the files
//     given (else the project's plan's), every warning and error on the
//     error stream; an error in any of them computes nothing (status 1): a
//     plan without a column or a candidate the user meant is not the plan
//     asked for; no columns or no candidates at all is usage (status 2);
//  3. the plan's settings are the project's plan's with each option given
//     over its own (PlanSettingsOver: a cap height or edge distance neither
//     given nor held is usage); the engine checks them against the
//     candidates (depth::CheckPlanSettings: what it refuses is usage) and
//     makes the plan (depth::EvaluatePlan) with the project's methods and
//     settings, the options over them;
//  4. what it left out is said on the error stream (a borehole, a candidate
//     no method computes for, a column no candidate carries) and the plan is
//     written whole: text, the schedule CSV, JSON, the workbook, the DXF
//     drawing or the PDF report (in reportLocale's language: the title
//     block of the project file, the plan's section). A column without a
//     group, or a borehole left out, means status 1 with the plan written.

#include "cli/clioptions.h"
#include "cli/clirun.h"

#include <QLocale>

namespace tarvik::cli {

int RunPlan(const CliOptions& options, const CliStreams& io, const QLocale& reportLocale);

} // namespace tarvik::cli
