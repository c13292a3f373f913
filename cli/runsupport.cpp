// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/runsupport.h"

#include "engine/files/fileformats.h"
#include "engine/files/projectfile.h"
#include "engine/files/soilmapfile.h"
#include "platform/wholefile.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace tarvik::cli {

namespace {

// The context of the run's messages in the catalogue.
struct Run {
    // The same context as planrun.cpp's Run, so a message shared between files is translated once.
    Q_DECLARE_TR_FUNCTIONS(tarvik::cli::Run)
};

} // namespace

QString StdinLabel()
{
    // A name no file can have as given, so messages about standard input are told apart from those
    // about files.
    return QStringLiteral("<stdin>");
}

QString Said(const QString& text)
{
    return Run::tr("tarvik-cli: %1").arg(text);
}

QString Warned(const QString& text)
{
    return Run::tr("tarvik-cli: warning: %1").arg(text);
}

QString CannotWrite(const QString& path, const QString& reason)
{
    return Said(
        Run::tr("cannot write %1: %2; any earlier file there is unchanged").arg(path, reason));
}

QString CannotWriteResults(const QString& reason)
{
    return Said(Run::tr("cannot write the results: %1").arg(reason));
}

QString CannotBeRead(const QString& reason)
{
    return Run::tr("cannot be read: %1").arg(reason);
}

void WriteLine(QIODevice* device, const QString& text)
{
    // Control characters are removed before encoding in UTF-8, so each message stays on one line
    // of its own.
    device->write(depth::WithoutControlCharacters(text).toUtf8() + '\n');
}

bool WriteReadMessages(QIODevice* err, const QString& label,
                       const std::vector<depth::ReadWarning>& warnings,
                       const std::vector<depth::ReadError>& errors, bool moreErrors)
{
    // Warnings and errors are merged so that they are written in the order of the lines they name.
    std::vector<std::pair<qint64, QString>> messages;
    messages.reserve(warnings.size() + errors.size());
    for (const depth::ReadWarning& warning : warnings)
        messages.emplace_back(warning.line, warning.toString());
    for (const depth::ReadError& error : errors)
        messages.emplace_back(error.line, error.toString());
    std::stable_sort(messages.begin(), messages.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& message : messages)
        WriteLine(err, message.second);
    if (moreErrors)
        WriteLine(err, depth::ReadError{label, 0,
                                        Run::tr("more errors were found; only the first "
                                                "%1 are shown")
                                            .arg(depth::kMaxReadErrors)}
                           .toString());
    // True means the file was refused; warnings alone never refuse.
    return !errors.empty() || moreErrors;
}

depth::SoilMap MergedSoilMap(depth::SoilMap base, const depth::SoilMap& over)
{
    for (const depth::SoilMap::Entry& entry : over.entries())
        base.set(entry.text, entry.choice);
    return base;
}

bool ReadSoilMapOption(const QString& path, const CliStreams& io, depth::SoilMap* map)
{
    QByteArray data;
    QString reason;
    if (!ReadWholeFile(path, &data, &reason)) {
        WriteLine(io.err, depth::ReadError{path, 0, CannotBeRead(reason)}.toString());
        return false;
    }
    // A project file may serve as the soil map: its soil map is taken, and its one read error, if
    // any, is written and refuses.
    if (depth::ChooseFileFormat(path, data) == depth::FileFormat::Project) {
        depth::ProjectReadResult project = depth::ReadProject(data, path);
        std::vector<depth::ReadError> errors;
        if (project.error)
            errors.push_back(*project.error);
        if (WriteReadMessages(io.err, path, project.warnings, errors, false))
            return false;
        *map = std::move(project.project.soilMap);
        return true;
    }
    depth::SoilMapReadResult read = depth::ReadSoilMapCsv(data, path);
    if (WriteReadMessages(io.err, path, read.warnings, read.errors, read.moreErrors))
        return false;
    *map = std::move(read.map);
    return true;
}

depth::Settings ApplyOptions(depth::Settings settings, const CliOptions& o)
{
    if (o.methods)
        settings.methods = *o.methods;
    if (o.pointN)
        settings.pointN = *o.pointN;
    if (o.factors)
        settings.factors = *o.factors;
    if (o.nCap)
        settings.nCap = *o.nCap;
    if (o.fs)
        settings.fs = *o.fs;
    // The option can only declare base cleaning; leaving it out never clears what the project
    // declares.
    if (o.baseCleaning)
        settings.baseCleaningDeclared = true;
    return settings;
}

int BadUsage(const CliStreams& io, const QString& error, bool plan)
{
    WriteLine(io.err, Said(error));
    WriteLine(io.err, plan ? Run::tr("Try 'tarvik-cli plan --help' for more information.")
                           : Run::tr("Try 'tarvik-cli --help' for more information."));
    // The usage status is returned for the caller to pass on as the exit status.
    return kExitUsage;
}

} // namespace tarvik::cli
