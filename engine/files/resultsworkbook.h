// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A project's results as a spreadsheet workbook (.xlsx), for tarvik-cli
// --format xlsx and the window's export, formatted from the project's one
// evaluation (engine/evaluation.h):
//  - "Results": the results CSV's columns and rows (engine/files/resultscsv.h),
//    every borehole with results;
//  - one sheet per borehole: its log as read (flags as text) and its results
//    by every criterion, the governing one in bold, or why it has none;
//  - "Site" (translated): the site's rows as the site CSV has them;
//  - "Pile and settings" (translated): what the methods were asked.
// Numbers are numbers, units are in the headers, header rows are frozen
// (engine/files/workbookwriter.h writes it).

#include "engine/evaluation.h"
#include "engine/files/readers.h"

#include <QString>
#include <QStringList>

namespace tarvik::depth {

// Writes the workbook to path whole or not at all (platform/wholefile.h):
// it is made in a private temporary folder, with numbers written with a
// decimal point whatever the locale, then its bytes replace path. On failure
// returns false and sets *reason (without the path); any earlier file at
// path is unchanged.
bool WriteResultsWorkbook(const ProjectEvaluation& evaluation, const ProjectInfo& project,
                          const QString& path, QString* reason);

} // namespace tarvik::depth
