// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Boreholes from a spreadsheet (.xlsx: a zip of XML parts), read by the
// borehole CSV reader's columns, header names, layouts and notations.

#include "engine/files/boreholegrid.h"
#include "engine/files/readers.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tarvik::depth {

class SoilMap;

// The limits of the spreadsheet reader. A workbook of boreholes unpacks to a
// few megabytes at most; these bound what a damaged or hostile one (a zip
// bomb, a sheet of a million empty cells) can cost, and a file beyond one is
// refused with a message naming it.
//  - kMaxXlsxUnpackedBytes: the bytes of every part read, counted as they are
//    unpacked (never the sizes the zip declares);
//  - kMaxXlsxEntries: the entries of the zip;
//  - kMaxXlsxRows, kMaxXlsxCells: the rows and cells of one sheet, and the
//    cells the shared strings table may hold.
inline constexpr qint64 kMaxXlsxUnpackedBytes = 32 * 1024 * 1024;
inline constexpr int kMaxXlsxEntries = 1000;
inline constexpr qint64 kMaxXlsxRows = 100'000;
inline constexpr qint64 kMaxXlsxCells = 1'000'000;

// The boreholes of a workbook: of the sheet named (exactly as the workbook
// names it), or else of the first visible sheet one of whose rows names the
// columns borehole, depth, n and soil (rows above it, titles, are skipped).
// Messages name their cell: "Sondagem!C14" (ReadError::place).
ReadResult ReadXlsx(QByteArrayView data, const QString& fileName, const SoilMap& map,
                    const QString& sheet = QString());
ReadResult ReadXlsx(QByteArrayView data, const QString& fileName);

// Whether the bytes open as a zip archive does (a spreadsheet).
bool LooksLikeZip(QByteArrayView start);

namespace detail {

// Which row of a sheet is a reader's header: nullopt when the row is not (a
// title, a row of data); nullopt with *problem set when it is but cannot be
// read (a column named twice), which refuses the file. cells are the row's
// texts by column (counted from 0); GridHeader::fields are the columns the
// reader reads, in the order the rows' cells are given.
using HeaderReader =
    std::function<std::optional<GridHeader>(const std::vector<QString>& cells, QString* problem)>;

// A table of a workbook, with the spreadsheet reader's limits and refusals:
// the rows below the first row that header takes for its header, of the
// sheet named (exactly as the workbook names it), or else of the first
// visible sheet that has one.
struct XlsxTable {
    // The file cannot be read: not a workbook, a limit, a merged cell in the
    // table, no sheet of that name. Its place names the cell.
    std::optional<ReadError> refusal;
    // nullopt (and no refusal): no sheet looked at has a header.
    std::optional<GridHeader> header;
    qint64 headerRow = 0;
    // The rows below the header that have a cell in one of its columns, in
    // order; GridRow::line is the row's number.
    std::vector<GridRow> rows;
    CellPlace place;        // "Pilares!C14", "Pilares!14:14"
    QString sheet;          // the sheet read
    QStringList sheets;     // every sheet of the workbook, in order
    QStringList alsoHeaded; // no sheet named: later visible sheets with a header, not read
};
// The table of a workbook. No merged cell may touch the table.
XlsxTable ReadXlsxTable(QByteArrayView data, const QString& fileName, const QString& sheet,
                        const HeaderReader& header);
// Sheet names as a message lists them: "\"A\", \"B\"".
QString SheetListText(const QStringList& sheets);

// The boreholes of a workbook, from its parts already unpacked, by their
// paths in the zip ("xl/workbook.xml"): for the fuzz target, which feeds the
// XML parsers directly.
ReadResult ReadXlsxParts(const QHash<QString, QByteArray>& parts, const QString& fileName,
                         const SoilMap& map, const QString& sheet = QString());
} // namespace detail

} // namespace tarvik::depth
