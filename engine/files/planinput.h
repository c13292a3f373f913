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

// The first line of a block pasted into the plan's columns or candidates
// table when it names the block's columns as the files' header does (the
// same names, units and rules): for each field of the file, in the order
// listed above, the cell that names it (-1: none); and the cells that name
// none, which are left out.
struct PlanPastedHeader {
    std::vector<int> cellOf;
    QStringList leftOut;
};
// nullopt when the line is data: no cell names a field, or a cell is a
// number. nullopt with *problem set when it names a field twice or in other
// units than the field's.
std::optional<PlanPastedHeader> ReadPlanColumnsHeader(const QStringList& cells, QString* problem);
std::optional<PlanPastedHeader> ReadPlanCandidatesHeader(const QStringList& cells,
                                                         QString* problem);

// A pile type as the candidates file gives it: its key, or its name in
// English or Portuguese, with no regard to case or accents.
std::optional<PileType> PlanPileTypeFromText(const QString& text);
// A section shape as the candidates file gives it: circle or square
// (circular, círculo, quadrada ...).
std::optional<SectionShape> PlanShapeFromText(const QString& text);

// The columns of a CSV file or a workbook (LooksLikeZip); sheet: the sheet
// to read, exactly as the workbook names it (empty: the first that has the
// header).
PlanColumnsRead ReadPlanColumns(QByteArrayView data, const QString& fileName,
                                const QString& sheet = {});
// The candidates of a CSV file or a workbook.
PlanCandidatesRead ReadPlanCandidates(QByteArrayView data, const QString& fileName,
                                      const QString& sheet = {});

} // namespace tarvik::depth
