// SPDX-License-Identifier: GPL-3.0-or-later
// tarvik-cli: allowable pile loads by depth for many boreholes at once.
#include "cli/clirun.h"
#include "cli/descriptoroutput.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QFile>

#ifdef TARVIK_CLI_PDF
#include "cli/clioutput.h"
#include "depthui/depthreport.h"

#include <QFileInfo>
#include <QGuiApplication>
#endif

#include <memory>

#include <unistd.h>

namespace {

#ifdef TARVIK_CLI_PDF
bool writePdf(const tarvik::cli::BoreholeResults& results, const QString& path, QString* error)
{
    tarvik::depth::DepthReport report;
    report.projectName = QFileInfo(results.file).fileName();
    if (results.project)
        report.info = *results.project;
    report.borehole = *results.borehole;
    report.pile = results.pile;
    report.settings = results.settings;
    report.rows = *results.rows;
    report.locale = QLocale::system();
    return tarvik::depth::WriteDepthReportPdf(report, path, error);
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    // The arguments are parsed once, before any application object exists:
    // the parse chooses which one to start. Only a PDF needs QtGui, started
    // on the offscreen platform so that no display is needed.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const tarvik::cli::ParsedArguments parsed = tarvik::cli::ParseArguments(arguments);

    std::unique_ptr<QCoreApplication> app;
#ifdef TARVIK_CLI_PDF
    const bool pdf = tarvik::cli::WantsPdf(parsed);
    if (pdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvik-cli"));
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
    if (pdf)
        streams.writePdf = writePdf;
#endif
    return tarvik::cli::RunCli(parsed, streams);
}
