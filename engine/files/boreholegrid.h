// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A borehole table whose rows are already cut into cells (a spreadsheet's
// sheet), read by the borehole CSV reader's header names and rows: one
// source for the columns, their names, the layouts and the notations. Not
// part of the engine's interface.

#include "engine/files/readers.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tarvik::depth::detail {

struct GridCell {
    QString text;                 // as written; a number's shortest form
    std::optional<double> number; // a numeric cell's value, taken as it is
    QString problem;              // why the cell cannot be read (a date, a formula with no value)
};

// The columns a header row names that the reader reads: fields[i] is the
// header cell of the i-th, and a data row's cells come in that order.
struct GridHeader {
    std::vector<int> fields;
    std::vector<int> columnOf; // internal: the index into fields of each column, -1 for none
};

// The header a row of cells is: nullopt when it does not name the columns
// borehole, depth, n and soil; also nullopt, with *problem set, when it names
// them but cannot be read (a column named twice).
std::optional<GridHeader> ReadGridHeader(const std::vector<QString>& cells, QString* problem);

struct GridRow {
    qint64 line = 0;             // the row's number, for messages and the layers' lines
    std::vector<GridCell> cells; // one for each of the header's fields
};

// Names a cell for messages ("Sondagem!C14"); field is an index into
// GridHeader::fields, or -1 for the whole row.
using CellPlace = std::function<QString(qint64 line, int field)>;

// The boreholes of the rows below a header, as ReadCsv reads a CSV file's
// lines; every message names its cell (or row) by place.
ReadResult ReadGridRows(const GridHeader& header, const std::vector<GridRow>& rows,
                        qint64 headerLine, const QString& fileName, const SoilMap& map,
                        const CellPlace& place);

} // namespace tarvik::depth::detail
