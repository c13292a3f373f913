// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The foundation plan's schedule as CSV: one row per column, in the columns'
// order, numbers with a point (the shortest text that reads back to the same
// value, as the results CSV writes them), lines ended by a line feed, a text
// field quoted as CsvField quotes it. A column that no candidate carries
// keeps its row: its name and empty fields. New columns go at the end, so
// that readers of the older ones keep working.

#include "engine/files/resultscsv.h"
#include "engine/plan.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace tarvik::depth {

//  column             the column's name
//  pile, shape        the candidate's pile type key and "circle" or "square"
//  size_m             its diameter or side
//  n_piles, layout    the group's piles and PlanLayoutKey
//  tip_depth_m        the tip's depth below ground (whole metres)
//  length_m           tip depth minus the cut-off
//  pile_load_max_kN,
//  pile_load_min_kN   the most and the least loaded pile
//  allowable_kN       the allowable load of one pile at that tip
//  cost               currency units, two decimals; empty when the plan is
//                     not priced
inline constexpr char kPlanScheduleCsvHeader[] =
    "column,pile,shape,size_m,n_piles,layout,tip_depth_m,length_m,pile_load_max_kN,"
    "pile_load_min_kN,allowable_kN,cost\n";
inline constexpr std::size_t kPlanScheduleColumns = CsvHeaderColumns(kPlanScheduleCsvHeader);

// One cell of a schedule row, as the CSV and the workbook write it.
struct PlanScheduleCell {
    enum class Kind {
        Empty,
        Text,   // the column's name
        Key,    // a key: "precast", "circle", "3-triangle@90"
        Number, // written as ShortestNumber writes it
        Whole,  // a whole number: a count, a depth
        Cost,   // cents, written as PlanCostText writes them
    };
    Kind kind = Kind::Empty;
    QString text;      // Text, Key
    double number = 0; // Number, Whole
    qint64 cents = 0;  // Cost
};
using PlanScheduleCells = std::array<PlanScheduleCell, kPlanScheduleColumns>;

// The cells of a column's row under kPlanScheduleCsvHeader: the one source
// of the schedule CSV and the workbook's schedule. A column without a group
// has its name and empty cells.
PlanScheduleCells PlanScheduleRowCells(const PlanEvaluation& plan, const PlanColumnResult& result);

// A group's layout as the schedule names it: the layout's key
// (PlanLayouts()[i].key) and, when the layout is turned, "@" and the turn in
// degrees (its quarter turns times 90): "3-triangle", "3-triangle@90".
QByteArray PlanLayoutKey(const PlanGroup& group);

// An amount of cents in currency units with two decimals and a point:
// "1234.50", "-0.05".
QByteArray PlanCostText(qint64 cents);

// The header and a row per column.
QByteArray PlanScheduleCsv(const PlanEvaluation& plan);

} // namespace tarvik::depth
