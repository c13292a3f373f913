// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depth/capacity.h"
#include "depth/readers.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tarvik::depth {

// Everything a .tarvik project file holds.
struct Project {
    std::vector<Borehole> boreholes;
    Pile pile;
    Settings settings;
};

struct ProjectReadResult {
    Project project;
    std::vector<ReadWarning> warnings; // empty when error is set
    std::optional<ReadError> error;
};

// Reads a project file's bytes (JSON with a format name and a version).
ProjectReadResult ReadProject(QByteArrayView data, const QString& fileName);

// The JSON text of a project.
QByteArray ProjectToJson(const Project& project);

// Writes the project whole (platform/wholefile.h): a failed save leaves the
// old file byte for byte as it was. A project that ReadProject would refuse
// (a blank or repeated borehole name, say) is not written at all. On failure
// returns false and sets *errorText to the path and reason.
bool SaveProject(const Project& project, const QString& path, QString* errorText);

} // namespace tarvik::depth
