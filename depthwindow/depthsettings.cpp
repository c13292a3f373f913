// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/depthsettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace tarvik::depth::DepthSettings {

namespace {

const QString kRecentKey = QStringLiteral("depthWindow/recentFiles");
const QString kGeometryKey = QStringLiteral("depthWindow/geometry");
const QString kSplitterKey = QStringLiteral("depthWindow/splitter");
const QString kDetailsKey = QStringLiteral("depthWindow/resultDetails");
const QString kSiteDetailsKey = QStringLiteral("depthWindow/siteDetails");
const QString kDescriptionsKey = QStringLiteral("depthWindow/descriptions");
const QString kLastFolderKey = QStringLiteral("depthWindow/lastFolder");

// Where QSettings kept the settings while the program set no organisation.
const QString kUnnamedOrganization = QStringLiteral("Unknown Organization");

} // namespace

QStringList recentFiles()
{
    return QSettings().value(kRecentKey).toStringList();
}

void addRecentFile(const QString& path)
{
    QSettings settings;
    QStringList files = settings.value(kRecentKey).toStringList();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    settings.setValue(kRecentKey, files);
}

QByteArray windowGeometry()
{
    return QSettings().value(kGeometryKey).toByteArray();
}

void setWindowGeometry(const QByteArray& geometry)
{
    QSettings().setValue(kGeometryKey, geometry);
}

bool showResultDetails()
{
    return QSettings().value(kDetailsKey, false).toBool();
}

void setShowResultDetails(bool on)
{
    QSettings().setValue(kDetailsKey, on);
}

bool showSiteDetails()
{
    return QSettings().value(kSiteDetailsKey, false).toBool();
}

void setShowSiteDetails(bool on)
{
    QSettings().setValue(kSiteDetailsKey, on);
}

bool showDescriptions()
{
    return QSettings().value(kDescriptionsKey, false).toBool();
}

void setShowDescriptions(bool on)
{
    QSettings().setValue(kDescriptionsKey, on);
}

QByteArray splitterState()
{
    return QSettings().value(kSplitterKey).toByteArray();
}

void setSplitterState(const QByteArray& state)
{
    QSettings().setValue(kSplitterKey, state);
}

QString lastFolder()
{
    return QSettings().value(kLastFolderKey).toString();
}

void setLastFolder(const QString& folder)
{
    QSettings().setValue(kLastFolderKey, folder);
}

int moveSettingsOfUnnamedOrganization()
{
    const QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty() || organization == kUnnamedOrganization)
        return 0;
    QSettings old(QSettings::NativeFormat, QSettings::UserScope, kUnnamedOrganization,
                  QCoreApplication::applicationName());
    const QStringList keys = old.allKeys();
    if (keys.isEmpty())
        return 0;
    QSettings settings;
    for (const QString& key : keys) {
        if (!settings.contains(key)) // what the new place holds is newer
            settings.setValue(key, old.value(key));
    }
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return 0; // keep the old ones until they can be moved
    old.clear();
    old.sync();
    return int(keys.size());
}

} // namespace tarvik::depth::DepthSettings
