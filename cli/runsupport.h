// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every run of tarvik-cli says the same way: its messages on the error
// stream, bad usage, the reading of a file's warnings and errors and of the
// --soil-map file.

#include "cli/clirun.h"
#include "engine/files/readers.h"
#include "engine/soilmapping.h"

#include <QIODevice>
#include <QString>

#include <vector>

namespace tarvik::cli {

// Standard input as messages and results name it (the same in every
// language: the JSON results hold it).
QString StdinLabel();

// "tarvik-cli: text".
QString Said(const QString& text);
// "tarvik-cli: warning: text".
QString Warned(const QString& text);
// "tarvik-cli: cannot write PATH: REASON; any earlier file there is unchanged".
QString CannotWrite(const QString& path, const QString& reason);
// "tarvik-cli: cannot write the results: REASON".
QString CannotWriteResults(const QString& reason);
// "cannot be read: REASON".
QString CannotBeRead(const QString& reason);

// One line of a message; whatever it quotes, without control characters, so
// that no file or argument can send commands to a terminal.
void WriteLine(QIODevice* device, const QString& text);

// A read's warnings and errors, in line order (what concerns the whole file
// first), each as "file:line: message"; true when anything was refused.
bool WriteReadMessages(QIODevice* err, const QString& label,
                       const std::vector<depth::ReadWarning>& warnings,
                       const std::vector<depth::ReadError>& errors, bool moreErrors);

// The entries of the user's map over those of a project's own.
depth::SoilMap MergedSoilMap(depth::SoilMap base, const depth::SoilMap& over);

// The --soil-map file: a soil-map CSV, or a project file whose mapping is
// taken. False, with every error written, when it cannot be used.
bool ReadSoilMapOption(const QString& path, const CliStreams& io, depth::SoilMap* map);

// The settings of a calculation with the options over them (--method,
// --point-n, --factors, --n-cap, --fs, --base-cleaning).
depth::Settings ApplyOptions(depth::Settings settings, const CliOptions& options);

// Bad usage: the error, and where to look (the plan's help for the plan
// subcommand); exit 2.
int BadUsage(const CliStreams& io, const QString& error, bool plan = false);

} // namespace tarvik::cli
