// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QTimer>

#include <chrono>
#include <functional>

namespace tarvik::testing {

// What happened while runEventLoop ran.
struct LoopRun {
    bool endedByItself = false; // false: the guard stopped a loop that would not end
    int stepsRun = 0;
    // The step (counted from 1) during which the application found its last
    // window closed, once for each time it did.
    QList<int> lastWindowClosedAt;
};

// Runs the application's own event loop, QCoreApplication::exec(), as the
// program's main does, and performs the steps in it one after the other, each
// as a posted event, so that what one step set off (a posted quit) is handled
// before the next. The loop ends as the program would: by
// QApplication::quitOnLastWindowClosed, or by the guard after 20 seconds, which
// only a program that would go on with no window ever reaches.
inline LoopRun runEventLoop(const QList<std::function<void()>>& steps)
{
    LoopRun run;
    QObject context;
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, &context,
                     [&run] { run.lastWindowClosedAt << run.stepsRun; });
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &context, [&guardFired] {
        guardFired = true;
        QCoreApplication::exit(1);
    });
    guard.start(std::chrono::seconds(20));

    std::function<void()> next = [&] {
        if (run.stepsRun == steps.size())
            return;
        steps[run.stepsRun++]();
        QMetaObject::invokeMethod(&context, next, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&context, next, Qt::QueuedConnection);
    QCoreApplication::exec();
    run.endedByItself = !guardFired;
    return run;
}

} // namespace tarvik::testing
