// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The capacity-by-depth window's widgets, found by their object names as a
// user's accessibility tools find them: the tests look at what the window
// shows, and at its document for the state.

#include "depthwindow/capacitychart.h"
#include "depthwindow/resultsmodel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

namespace tarvik::testing {

inline QListView* BoreholeList(const QWidget& window)
{
    return window.findChild<QListView*>(QStringLiteral("boreholeList"));
}

inline QTableView* BoreholeTable(const QWidget& window)
{
    return window.findChild<QTableView*>(QStringLiteral("boreholeTable"));
}

inline QTableView* ResultsTable(const QWidget& window)
{
    return window.findChild<QTableView*>(QStringLiteral("resultsTable"));
}

inline depth::ResultsModel* Results(const QWidget& window)
{
    return qobject_cast<depth::ResultsModel*>(ResultsTable(window)->model());
}

inline depth::CapacityChartView* CapacityChart(const QWidget& window)
{
    return window.findChild<depth::CapacityChartView*>(QStringLiteral("capacityChart"));
}

inline QTabWidget* ResultTabs(const QWidget& window)
{
    return window.findChild<QTabWidget*>(QStringLiteral("resultTabs"));
}

// The message line (why there are no results, or few) and the target
// sentence.
inline QString MessageLine(const QWidget& window)
{
    return window.findChild<QLabel*>(QStringLiteral("messageLine"))->text();
}

inline QString TargetLine(const QWidget& window)
{
    return window.findChild<QLabel*>(QStringLiteral("targetLine"))->text();
}

// The results' Details toggle and the notes above the table (the methods
// left out, the 1.25·Rl rule).
inline QCheckBox* ResultsDetails(const QWidget& window)
{
    return window.findChild<QCheckBox*>(QStringLiteral("resultsDetails"));
}

inline QLabel* ResultsNotes(const QWidget& window)
{
    return window.findChild<QLabel*>(QStringLiteral("resultsNotes"));
}

// Whether a table's columns in view fit its viewport: no sideways scroll.
// The header's length is in the widget's own font and style.
inline bool FitsWithoutSidewaysScroll(const QTableView& table)
{
    return table.horizontalHeader()->length() <= table.viewport()->width() &&
           table.horizontalScrollBar()->maximum() == 0;
}

} // namespace tarvik::testing
