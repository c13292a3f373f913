// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

class QTextStream;

namespace tarvik {

// What the command line asks for, read before any window system is touched.
struct StartRequest {
    // Set when the program is to end at once with this exit status: after
    // --help or --version (0), or after a command line it cannot accept (2).
    std::optional<int> exitCode;
    // The positional arguments, in order. None is accepted today; a caller
    // that opens files takes them from here once the refusal in
    // readCommandLine() is lifted.
    QStringList files;
};

// Reads `arguments` (the program name first) with QCommandLineParser. Help
// and version go to `out`; a refused command line prints the reason and the
// usage to `err`. Qt's own window-system options (-style, -platform,
// -geometry, …) are accepted and left for QApplication. Needs a
// QCoreApplication, whose name and version the help and version texts use.
StartRequest readCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace tarvik
