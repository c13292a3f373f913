// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The foundation plan's two input files: the building's columns with their
// loads, and the piles the engineer allows. Each is a CSV file (a tab, ';'
// or ',' separated, decimal commas in a file separated by ';', UTF-8 or
// Windows-1252, as the borehole CSV reader reads them) or a spreadsheet
// (.xlsx: the first visible sheet one of whose rows names the required
// columns, or the sheet named).
//
// The header names the columns in any order, in English or Portuguese, with
// no regard to case or accents; a unit may follow a name after '_', a blank
// or in parentheses ("N_kN", "N (kN)"), and must then be the file's: a
// column in other units ("N (tf)") is refused, never read as kN. Other
// columns are left out. Rows that are entirely empty are skipped.
//
//  - Columns: column, x_m, y_m, N_kN (required), Mx_kNm, My_kNm, Hx_kN,
//    Hy_kN (optional columns; an empty cell is 0). Loads as PlanColumn gives
//    them; N is not checked here (a column in tension is the plan's to say).
//  - Candidates: pile (a pile type's key or name), shape (circle or square),
//    size_m (> 0), structural_load_kN (> 0, required in every row: no
//    structural load is assumed), price_per_m (optional column; an empty
//    cell is no price, a negative one is refused).
//
// Any error refuses the file: nothing is read, errors lists every one found
// with its line (a spreadsheet's cell in ReadError::place), at most
// kMaxReadErrors, and error is the first.

#include "engine/files/readers.h"
#include "engine/plan.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarvik::depth {

struct PlanColumnsRead {
    std::vector<PlanColumn> columns; // in the file's order; empty when refused
    std::vector<ReadWarning> warnings;
    std::vector<ReadError> errors;  // in line order, at most kMaxReadErrors
    bool moreErrors = false;        // errors stopped at kMaxReadErrors
    std::optional<ReadError> error; // set when the file is refused: the first of errors
    // A spreadsheet's: the sheet read, and every sheet of the workbook.
    QString sheet;
    QStringList sheets;
};

struct PlanCandidatesRead {
    std::vector<PlanCandidate> candidates; // in the file's order; empty when refused
    std::vector<ReadWarning> warnings;
    std::vector<ReadError> errors;
    bool moreErrors = false;
    std::optional<ReadError> error;
    QString sheet;
    QStringList sheets;
};

// The columns of a CSV file or a workbook (LooksLikeZip); sheet: the sheet
// to read, exactly as the workbook names it (empty: the first that has the
// header).
PlanColumnsRead ReadPlanColumns(QByteArrayView data, const QString& fileName,
                                const QString& sheet = {});
// The candidates of a CSV file or a workbook.
PlanCandidatesRead ReadPlanCandidates(QByteArrayView data, const QString& fileName,
                                      const QString& sheet = {});

} // namespace tarvik::depth
