// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the workbooks (.xlsx) Tarvik writes share: their sheets as rows of
// cells, and the writing of them by libxlsxwriter in a private temporary
// folder, with numbers written with a decimal point whatever the locale,
// every result of the library checked, the file then written whole
// (platform/wholefile.h). The results workbook (resultsworkbook.h) and the
// plan workbook (planworkbook.h) say what their sheets hold.

#include <QString>
#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

namespace tarvik::depth {

// Sheet names as a spreadsheet takes them, in order: none of []:*?/\ (each
// becomes _), no ' at either end, not blank, at most 31 UTF-16 characters (a
// character made of two never split), and unique regardless of case (a
// repeated name gets " (2)", " (3)" ... within the 31).
QStringList WorkbookSheetNames(const QStringList& wanted);

namespace workbook {

// How a number is shown (the cell holds its whole value).
enum class Shown {
    General,
    Load, // a load in kN: one decimal
    Cost, // an amount of money: two decimals
};

// A cell to write: empty, a text or a number, bold or not.
struct Cell {
    std::variant<std::monostate, QString, double> value;
    bool bold = false;
    Shown shown = Shown::General;
};
using Row = std::vector<Cell>;

// A text without control characters (see WithoutControlCharacters).
Cell Text(const QString& text, bool bold = false);
Cell Number(double value, bool bold = false, Shown shown = Shown::General);
// A row of titles in bold.
Row HeaderRow(const QStringList& titles);

// One sheet: rows written from the top, the first `frozen` of them headers
// (kept in view; text in a title row above the last doesn't widen its
// column).
struct Sheet {
    Sheet(std::vector<Row> rows = {}, int frozen = 1) : rows(std::move(rows)), frozen(frozen) {}

    QString name;
    std::vector<Row> rows;
    int frozen = 1;
    // Rows made one at a time after those, while it returns true (the
    // results of a batch are never held as cells all at once).
    std::function<bool(Row&)> more;
};

// Writes count sheets, each made by make(index) when it is written, to path
// whole or not at all; fileName: the workbook's name in the temporary folder.
// On failure returns false and sets *reason (without the path); any earlier
// file at path is unchanged.
bool WriteWorkbook(qsizetype count, const std::function<Sheet(qsizetype)>& make,
                   const QString& fileName, const QString& path, QString* reason);

} // namespace workbook
} // namespace tarvik::depth
