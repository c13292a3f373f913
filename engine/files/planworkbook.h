// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The foundation plan as a spreadsheet workbook (.xlsx), for tarvik-cli plan
// --format xlsx and the window's export, formatted from the plan the engine
// made (engine/plan.h):
//  - "Schedule": the schedule CSV's columns and rows
//    (engine/files/planschedule.h), numbers as numbers, the cost with two
//    decimals, then "note": why no candidate carries a column that has no
//    group, or a group's flags (more piles than advised, caps that overlap,
//    horizontal loads not checked), and the nearest borehole of each column
//    when the plan takes it;
//  - "Totals" (translated): the piles and metres of each candidate used, the
//    concrete of the piles and of the caps, the cost, and the settings, each
//    with where its value comes from (the engineer's, or the rule's source);
//  - "Piles" (translated): one row per pile of every group: its column, its
//    number in the group, its position from the column (m) and its load (kN).
// Texts other than the schedule's keys are in the catalogue's language, with
// its numbers; header rows are frozen (engine/files/workbookwriter.h).

#include "engine/files/readers.h"
#include "engine/plan.h"
#include "platform/language.h"

#include <QString>

namespace tarvik::depth {

// Writes the workbook to path whole or not at all (platform/wholefile.h),
// made in a private temporary folder with numbers written with a decimal
// point whatever the locale. On failure returns false and sets *reason
// (without the path); any earlier file at path is unchanged.
bool WritePlanWorkbook(const PlanEvaluation& plan, const ProjectInfo& info, const QString& path,
                       QString* reason, const Catalogue& catalogue = Catalogue::installed());

} // namespace tarvik::depth
