// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/depthchecks.h"
#include "fuzz/fuzzchecks.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace tarvik::fuzz;

namespace {

const QString kSourceDir = QStringLiteral(TARVIK_SOURCE_DIR);
const QStringList kTargets = {QStringLiteral("conversions"), QStringLiteral("run"),
                              QStringLiteral("csv"),         QStringLiteral("ags"),
                              QStringLiteral("project"),     QStringLiteral("xlsx")};

// The check of each target, in the order of kTargets.
using Check = void (*)(const std::uint8_t*, std::size_t);
const Check kChecks[] = {CheckConversions, CheckRun, CheckCsv, CheckAgs, CheckProject, CheckXlsx};

QFileInfoList filesIn(const QString& folder, const QStringList& nameFilters = {})
{
    return QDir(kSourceDir + u'/' + folder).entryInfoList(nameFilters, QDir::Files, QDir::Name);
}

} // namespace

// Replays every input a fuzzer ever crashed on, and the seed corpora, through
// the fuzz targets' own checks.
class TestFuzzRegressions : public QObject {
    Q_OBJECT

  private slots:
    void foldersAreFound()
    {
        QVERIFY2(QFile::exists(kSourceDir + QStringLiteral("/tests/fuzz-regressions/README.md")),
                 qPrintable(kSourceDir));
        for (const QString& target : kTargets)
            QVERIFY2(!filesIn(QStringLiteral("fuzz/corpus/") + target).isEmpty(),
                     qPrintable(target));
    }

    void replay_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        for (const QFileInfo& file :
             filesIn(QStringLiteral("tests/fuzz-regressions"), {QStringLiteral("*.bin")})) {
            QTest::addRow("regression %s", qPrintable(file.fileName()))
                << file.filePath() << file.fileName().section(u'-', 0, 0);
        }
        for (const QString& target : kTargets) {
            for (const QFileInfo& file : filesIn(QStringLiteral("fuzz/corpus/") + target))
                QTest::addRow("corpus %s/%s", qPrintable(target), qPrintable(file.fileName()))
                    << file.filePath() << target;
        }
    }

    void replay()
    {
        QFETCH(QString, path);
        QFETCH(QString, target);
        QVERIFY2(kTargets.contains(target),
                 "name regression inputs <target>-<what>.bin, target conversions, run, csv, ags, "
                 "project or xlsx");
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray input = file.readAll();
        const auto* data = reinterpret_cast<const std::uint8_t*>(input.constData());
        try {
            kChecks[kTargets.indexOf(target)](data, std::size_t(input.size()));
        } catch (const InvariantBroken& broken) {
            QFAIL(broken.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
