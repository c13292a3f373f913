// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/runstate.h"
#include "platform/textfile.h"
#include "report/printreport.h"
#include "ui/mainwindow.h"
#include "ui/messageboxservice.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tarvik::IgnoreFileSizeSignal(); // a full ulimit -f is a write error, not a kill
    QApplication::setApplicationName(QStringLiteral("Tarvik"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("tarvik"));
    tarvik::MainWindow::registerFontSubstitutes();

    // The program's state lives exactly as long as the program.
    tarvik::RunState runState;
    tarvik::ReportState reportState;
    tarvik::MessageBoxService messages;
    tarvik::MainWindow frmIO(runState, reportState, messages);
    messages.setParent(&frmIO);

    frmIO.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frmIO.size(),
                                          frmIO.screen()->availableGeometry()));
    frmIO.show();
    return app.exec();
}
