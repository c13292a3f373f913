// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built program with no display at all: --help and --version must
// answer without starting the window system, and a command line the program
// cannot accept must end with the usage and status 2.
#include "platform/version.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");

        const QString version = QStringLiteral("Tarvik %1\n").arg(QLatin1String(tarvik::kVersion));
        QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << version << QString();
        QTest::newRow("-v") << QStringList{u"-v"_s} << 0 << version << QString();
        QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << QStringLiteral("--version")
                                << QString();
        QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << QStringLiteral("--help") << QString();
        QTest::newRow("Qt option before --version")
            << QStringList{u"-style"_s, u"Fusion"_s, u"--version"_s} << 0 << version << QString();
        QTest::newRow("--bogus") << QStringList{u"--bogus"_s} << 2 << QString()
                                 << QStringLiteral("Unknown option 'bogus'");
        QTest::newRow("--bogus after --help")
            << QStringList{u"--help"_s, u"--bogus"_s} << 2 << QString()
            << QStringLiteral("Unknown option 'bogus'");
        QTest::newRow("--version with a value")
            << QStringList{u"--version=2"_s} << 2 << QString() << QStringLiteral("version");
        QTest::newRow("a file and --version")
            << QStringList{u"borehole.csv"_s, u"--version"_s} << 0 << version << QString();
    }

    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrHas);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        // English, whatever the machine's locale, and no language chosen in
        // the user's settings.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        env.insert(u"XDG_CONFIG_HOME"_s, config.path());
        env.insert(u"LC_ALL"_s, u"C"_s);
        env.insert(u"LANG"_s, u"C"_s);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TARVIK_PROGRAM), arguments);
        QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == exitCode, qPrintable(err));
        if (exitCode == 0) {
            QVERIFY2(out.contains(stdoutHas), qPrintable(out));
            QVERIFY2(err.isEmpty(), qPrintable(err));
        } else {
            // The reason first, then the usage; nothing on standard output.
            QVERIFY2(out.isEmpty(), qPrintable(out));
            QVERIFY2(err.startsWith(QStringLiteral("tarvik: ")), qPrintable(err));
            QVERIFY2(err.contains(stderrHas), qPrintable(err));
            QVERIFY2(err.contains(QStringLiteral("Usage: ")), qPrintable(err));
        }
        if (arguments.contains(QStringLiteral("--help")) && exitCode == 0) {
            QVERIFY(out.contains(QStringLiteral("Usage: ")));
            // Qt's own options are accepted but not listed one by one.
            QVERIFY2(!out.contains(QStringLiteral("--style")), qPrintable(out));
        }
    }

    // Under a Portuguese locale the help is Portuguese: the program's own
    // texts and Qt's.
    void helpFollowsTheLocale()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        QTemporaryDir config;
        QVERIFY(config.isValid());
        env.insert(u"XDG_CONFIG_HOME"_s, config.path());
        env.insert(u"LC_ALL"_s, u"pt_BR.UTF-8"_s);
        env.insert(u"LANG"_s, u"pt_BR.UTF-8"_s);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TARVIK_PROGRAM), {u"--help"_s});
        QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(out.contains(u"Carga axial admissível"_s), qPrintable(out));
        QVERIFY2(out.contains(u"--version"_s), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
