// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The foundation plan (engine/plan.h) as text, CSV or JSON bytes (tarvik-cli
// plan). Everything comes from the plan the engine made: this file chooses
// nothing, it only writes.

#include "cli/clioptions.h"
#include "engine/capacity.h"
#include "engine/plan.h"

#include <QByteArray>
#include <QString>

namespace tarvik::cli {

// A plan with what it was made from.
struct PlanReport {
    const depth::PlanEvaluation* plan = nullptr;
    QString project; // the files as messages name them
    QString columns;
    QString candidates;
    depth::Settings settings; // the methods' settings the plan used
};

// text  the schedule as a table, the totals, the settings and assumptions,
//       then per column its runner-up and why it lost, what refused a column
//       no candidate carries, and the flags (a cap of more piles than
//       advised, caps that overlap, horizontal loads not checked); words in
//       the installed language, numbers with a point as the results' text;
// csv   the schedule (engine/files/planschedule.h);
// json  {"format": "tarvik-cli plan", "version": 1, "settings", "basis",
//       "candidates", "columns": [...], "totals", ...}, each column with its
//       schedule fields, its piles, its cap, its basis, its runner-up and,
//       when nothing carries it, the refusals; words in English.
QByteArray PlanOutput(OutputFormat format, const PlanReport& report);

} // namespace tarvik::cli
