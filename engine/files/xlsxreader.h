// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Boreholes from a spreadsheet (.xlsx: a zip of XML parts), read by the
// borehole CSV reader's columns, header names, layouts and notations.

#include "engine/files/readers.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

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
// The same, from a workbook's parts already unpacked, by their paths in the
// zip ("xl/workbook.xml"): for the fuzz target, which feeds the XML parsers
// directly.
ReadResult ReadXlsxParts(const QHash<QString, QByteArray>& parts, const QString& fileName,
                         const SoilMap& map, const QString& sheet = QString());
} // namespace detail

} // namespace tarvik::depth
