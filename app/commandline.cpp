// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace tarvik {

namespace {

constexpr int kUsageError = 2;

// The options QGuiApplication and QApplication read themselves. They are
// accepted here, hidden from the help, and handled when the window starts.
void addWindowSystemOptions(QCommandLineParser& parser)
{
    const auto hidden = [](const QString& name, bool takesValue) {
        QCommandLineOption option(name);
        if (takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        return option;
    };
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
                             "geometry", "style", "stylesheet", "qmljsdebugger"})
        parser.addOption(hidden(QString::fromLatin1(name), true));
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb"})
        parser.addOption(hidden(QString::fromLatin1(name), false));
}

} // namespace

StartRequest readCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tarvik", "Allowable axial load of a pile from SPT blow counts by the Aoki-Velloso "
                  "method.\nQt's standard window options (-style, -platform, -reverse, …) "
                  "are accepted too."));
    // Qt's options are written with one dash (-style Fusion), as QApplication reads them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all would promise the hidden options below.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("tarvik", "Displays help on command-line options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    addWindowSystemOptions(parser);

    const QString program = QCoreApplication::applicationName().toLower();
    StartRequest request;
    const auto refuse = [&](const QString& reason) {
        err << program << ": " << reason << "\n\n" << parser.helpText();
        err.flush();
        request.exitCode = kUsageError;
        return request;
    };

    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(help)) {
        out << parser.helpText();
        out.flush();
        request.exitCode = 0;
        return request;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        out.flush();
        request.exitCode = 0;
        return request;
    }
    request.files = parser.positionalArguments();
    if (!request.files.isEmpty())
        return refuse(QCoreApplication::translate("tarvik", "unexpected argument '%1'")
                          .arg(request.files.first()));
    return request;
}

} // namespace tarvik
