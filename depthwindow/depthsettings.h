// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the capacity-by-depth window keeps between runs, in QSettings under
// the program's organisation: the recent files, the window's geometry, the
// splitter's state and the folder of the file dialogs. One place for the keys.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarvik::depth::DepthSettings {

inline constexpr int kMaxRecentFiles = 8;

// The recent files, newest first.
QStringList recentFiles();
// Puts path first in the recent files (once), keeping kMaxRecentFiles.
void addRecentFile(const QString& path);

QByteArray windowGeometry();
void setWindowGeometry(const QByteArray& geometry);
QByteArray splitterState();
void setSplitterState(const QByteArray& state);
// Whether the results, and the site's table, show each method's details;
// whether the layer table shows the descriptions read from the log.
bool showResultDetails();
void setShowResultDetails(bool on);
bool showSiteDetails();
void setShowSiteDetails(bool on);
bool showDescriptions();
void setShowDescriptions(bool on);

// The folder of the file last chosen in one of the window's file dialogs.
QString lastFolder();
void setLastFolder(const QString& folder);

// Settings written while the program named no organisation sit under
// QSettings' "Unknown Organization": moves them once to the program's own
// place, keeping any key already there (it is newer). Returns how many keys
// were moved; 0 when none, or when they cannot be written yet (they then
// stay where they are).
int moveSettingsOfUnnamedOrganization();

} // namespace tarvik::depth::DepthSettings
