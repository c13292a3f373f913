// SPDX-License-Identifier: GPL-3.0-or-later
// tarvik-cli: allowable pile loads by depth for many boreholes at once.
#include "cli/clirun.h"
#include "cli/descriptoroutput.h"
#include "platform/language.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QFile>

#ifdef TARVIK_CLI_PDF
#include "report/projectreport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/stat.h>
#endif

#include <memory>

#include <unistd.h>

namespace {

#ifdef TARVIK_CLI_PDF
// Whether path is a folder, not a link, of this user's alone (mode 0700): the
// runtime folder that XDG_RUNTIME_DIR must name.
bool isPrivateFolder(const QByteArray& path)
{
    struct stat st {};
    return !path.isEmpty() && ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

// QtGui, as it starts, looks in the user's runtime folder for a Flatpak
// sandbox (to choose its platform theme), and warns on standard error when
// XDG_RUNTIME_DIR is unset or names no private folder, as under cron, su or
// a container. Such a run gets a private folder of its own: made 0700 by
// QTemporaryDir under the temporary folder, removed when the returned object
// goes. Null when the variable is right already (or no folder could be made).
std::unique_ptr<QTemporaryDir> privateRuntimeFolder()
{
    if (isPrivateFolder(qgetenv("XDG_RUNTIME_DIR")))
        return nullptr;
    auto folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarvik-cli-XXXXXX"));
    if (!folder->isValid() || !isPrivateFolder(QFile::encodeName(folder->path())))
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

bool writePdf(const tarvik::cli::ReportInput& input, const QString& path, QString* error)
{
    using namespace tarvik::depth;
    const ProjectReport report =
        ReportOfEvaluation(*input.evaluation, QFileInfo(input.file).fileName(),
                           input.project ? *input.project : ProjectInfo(), input.locale);
    return WriteProjectReportPdf(report, path, error);
}

bool writePlanPdf(const tarvik::cli::PlanReportInput& input, const QString& path, QString* error)
{
    using namespace tarvik::depth;
    const ProjectReport report =
        PlanReportOf(*input.plan, input.settings, QFileInfo(input.file).fileName(),
                     input.project ? *input.project : ProjectInfo(), input.locale);
    return WriteProjectReportPdf(report, path, error);
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    // The arguments are parsed once before any application object exists,
    // to choose which one to start (only a PDF needs QtGui, started on the
    // offscreen platform so that no display is needed) and the language.
    // Once that language is installed they are parsed again, so that the
    // help and any message are in it.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const tarvik::cli::ParsedArguments first = tarvik::cli::ParseArguments(arguments);

#ifdef TARVIK_CLI_PDF
    std::unique_ptr<QTemporaryDir> runtimeFolder; // outlives the application
#endif
    std::unique_ptr<QCoreApplication> app;
#ifdef TARVIK_CLI_PDF
    const bool pdf = tarvik::cli::WantsPdf(first);
    if (pdf) {
        runtimeFolder = privateRuntimeFolder();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvik-cli"));
    // --lang, else the locale's (an unknown --lang is then refused in it).
    // Without Qt's own catalogue the program's texts are still installed.
    tarvik::InstallLanguage(
        tarvik::LocaleFor(first.language.value_or(tarvik::LanguageChoice::System)));
    const tarvik::cli::ParsedArguments parsed = tarvik::cli::ParseArguments(arguments);
    tarvik::IgnoreFileSizeSignal(); // past ulimit -f a write fails with a message

    QFile in;
    in.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    // Unbuffered: the results come in large blocks already, and a failed write
    // reports the system's reason.
    tarvik::cli::DescriptorOutput out(STDOUT_FILENO);
    tarvik::cli::DescriptorOutput err(STDERR_FILENO);

    tarvik::cli::CliStreams streams;
    streams.in = &in;
    streams.out = &out;
    streams.err = &err;
    streams.progress = isatty(STDERR_FILENO) == 1;
#ifdef TARVIK_CLI_PDF
    if (pdf) {
        streams.writePdf = writePdf;
        streams.writePlanPdf = writePlanPdf;
    }
#endif
    return tarvik::cli::RunCli(parsed, streams);
}
