// SPDX-License-Identifier: GPL-3.0-or-later
// tarvik-cli: allowable pile loads by depth for many boreholes at once.
#include "cli/clirun.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvik-cli"));

    QFile in;
    QFile out;
    QFile err;
    in.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    out.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
             QFileDevice::DontCloseHandle);

    tarvik::cli::CliStreams streams;
    streams.in = &in;
    streams.out = &out;
    streams.err = &err;
    streams.progress = isatty(STDERR_FILENO) == 1;

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const int status = tarvik::cli::RunCli(arguments, streams);
    if (!out.flush() && status == tarvik::cli::kExitSuccess) {
        err.write("tarvik-cli: cannot write the results: " + out.errorString().toUtf8() + '\n');
        return tarvik::cli::kExitRefused;
    }
    return status;
}
