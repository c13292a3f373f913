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
        QTest::addColumn<QString>("locale"); // the program's LC_ALL

        const QString version = QStringLiteral("Tarvik %1\n").arg(QLatin1String(tarvik::kVersion));
        QTest::newRow("--version")
            << QStringList{u"--version"_s} << 0 << version << QString() << u"C.UTF-8"_s;
        QTest::newRow("-v") << QStringList{u"-v"_s} << 0 << version << QString() << u"C.UTF-8"_s;
        QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << QStringLiteral("--version")
                                << QString() << u"C.UTF-8"_s;
        QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << QStringLiteral("--help") << QString()
                            << u"C.UTF-8"_s;
        QTest::newRow("Qt option before --version")
            << QStringList{u"-style"_s, u"Fusion"_s, u"--version"_s} << 0 << version << QString()
            << u"C.UTF-8"_s;
        QTest::newRow("--bogus") << QStringList{u"--bogus"_s} << 2 << QString()
                                 << QStringLiteral("Unknown option 'bogus'") << u"C.UTF-8"_s;
        QTest::newRow("--bogus after --help")
            << QStringList{u"--help"_s, u"--bogus"_s} << 2 << QString()
            << QStringLiteral("Unknown option 'bogus'") << u"C.UTF-8"_s;
        QTest::newRow("--version with a value") << QStringList{u"--version=2"_s} << 2 << QString()
                                                << QStringLiteral("version") << u"C.UTF-8"_s;
        QTest::newRow("a file and --version") << QStringList{u"borehole.csv"_s, u"--version"_s} << 0
                                              << version << QString() << u"C.UTF-8"_s;
        // In Portuguese, the program's description and Qt's own texts of the
        // command line are Portuguese.
        QTest::newRow("--help in Portuguese")
            << QStringList{u"--help"_s} << 0 << u"Carga axial admissível"_s << QString()
            << u"pt_BR.UTF-8"_s;
        QTest::newRow("--bogus in Portuguese")
            << QStringList{u"--bogus"_s} << 2 << QString() << u"Opção desconhecida 'bogus'"_s
            << u"pt_BR.UTF-8"_s;
    }

    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrHas);
        QFETCH(QString, locale);

        // The language follows the locale; the program's settings (where a
        // language may be chosen) are a folder of this test's own.
        QTemporaryDir settings;
        QVERIFY(settings.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert(u"LC_ALL"_s, locale);
        env.insert(u"XDG_CONFIG_HOME"_s, settings.path());
        const QString usage = locale.startsWith(u"pt"_s) ? u"Uso: "_s : u"Usage: "_s;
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
            QVERIFY2(err.contains(usage), qPrintable(err));
        }
        if (arguments.contains(QStringLiteral("--help")) && exitCode == 0) {
            QVERIFY(out.contains(usage));
            // Qt's own options are accepted but not listed one by one.
            QVERIFY2(!out.contains(QStringLiteral("--style")), qPrintable(out));
        }
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
