// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Settings of a test (geometry, recent files, the language choice) go to a
// temporary folder of its own, never the user's, and work without a
// writable home.

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

inline void UseTemporarySettings(const QTemporaryDir& dir, const QString& application)
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("TarvikTests"));
    QCoreApplication::setApplicationName(application);
    QSettings().clear();
}
