// SPDX-License-Identifier: GPL-3.0-or-later
// The results workbook's sheet names, and its writing under real faults: a
// full disk where it goes or where it is made, a file-size limit, a folder
// that is a file. What it holds is read by an independent reader in
// check_workbook.py.

#include "engine/evaluation.h"
#include "engine/files/resultsworkbook.h"
#include "engine/files/workbookwriter.h"
#include "faults.h"
#include "writerfaults.h"

#include <QTemporaryDir>

#include <QTest>
#include <cerrno>
#include <cstring>

using namespace tarvik;
using namespace tarvik::depth;
using namespace tarvik::testing;
using namespace Qt::StringLiterals;

namespace {

ProjectEvaluation SampleEvaluation()
{
    std::vector<Layer> layers;
    for (int i = 0; i < 12; ++i)
        layers.emplace_back(i % 2 ? 100 : 320, 4.0 + 3 * i);
    EvaluationSetup setup;
    setup.pile.type = PileType::Precast;
    setup.pile.section.size = 0.3;
    return EvaluateBoreholes({Borehole(QStringLiteral("SP-01"), layers)}, setup);
}

} // namespace

class TestResultsWorkbook : public QObject {
    Q_OBJECT

  private slots:
    void sheetNames_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QStringList>("names");
        const QString long40 = QString(40, u'x');
        QTest::newRow("forbidden")
            << QStringList{u"a[b]:c*d?e/f\\g"_s} << QStringList{u"a_b__c_d_e_f_g"_s};
        QTest::newRow("cut") << QStringList{long40} << QStringList{QString(31, u'x')};
        QTest::newRow("repeated, any case")
            << QStringList{u"Results"_s, u"results"_s, u"RESULTS"_s}
            << QStringList{u"Results"_s, u"results (2)"_s, u"RESULTS (3)"_s};
        QTest::newRow("repeated long")
            << QStringList{long40, long40}
            << QStringList{QString(31, u'x'), QString(27, u'x') + u" (2)"_s};
        QTest::newRow("apostrophes, blank") << QStringList{u"'quoted'"_s, u"  "_s, u""_s}
                                            << QStringList{u"quoted"_s, u"Sheet"_s, u"Sheet (2)"_s};
        // A character outside the BMP at the cut is left out whole.
        QTest::newRow("surrogate pair")
            << QStringList{QString(30, u'y') + QString::fromUtf8("\xF0\x9F\x98\x80") + u"z"_s}
            << QStringList{QString(30, u'y')};
    }

    void sheetNames()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QStringList, names);
        QCOMPARE(WorkbookSheetNames(wanted), names);
    }

    // Each fault: the call fails with the reason, the earlier file is as it
    // was, and nothing is left beside it.
    void faultLeavesTheEarlierFile_data() { AddWriterFaultRows(); }
    void faultLeavesTheEarlierFile()
    {
        const ProjectEvaluation evaluation = SampleEvaluation();
        CheckWriterFault(u"results.xlsx"_s, 2048, [&evaluation](const QString& path, QString* why) {
            return WriteResultsWorkbook(evaluation, ProjectInfo(), path, why);
        });
    }

    void writesAWorkbook()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"results.xlsx"_s);
        QString why;
        QVERIFY2(WriteResultsWorkbook(SampleEvaluation(), ProjectInfo(), path, &why),
                 qPrintable(why));
        QVERIFY(contentsOf(path).startsWith("PK\x03\x04"));
        QCOMPARE(entriesOf(dir.path()), QStringList{u"results.xlsx"_s});
    }
};

QTEST_GUILESS_MAIN(TestResultsWorkbook)
#include "tst_resultsworkbook.moc"
