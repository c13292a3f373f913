// SPDX-License-Identifier: GPL-3.0-or-later
// The foundation plan's workbook written under real faults: a folder that
// does not exist or is a file, a full disk where it goes or where it is
// made, a file-size limit. What it holds is read by an independent reader in
// check_planworkbook.py.

#include "engine/files/planworkbook.h"
#include "faults.h"
#include "plansample.h"
#include "writerfaults.h"

#include <QTemporaryDir>

#include <QTest>

using namespace tarvik;
using namespace tarvik::depth;
using namespace tarvik::testing;
using namespace Qt::StringLiterals;

class TestPlanWorkbook : public QObject {
    Q_OBJECT

  private slots:
    void writesTheWorkbook()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"plan.xlsx"_s);
        QString why;
        QVERIFY2(
            WritePlanWorkbook(SamplePlan(), ProjectInfo{u"Ponte"_s, {}}, path, &why, Catalogue()),
            qPrintable(why));
        QVERIFY(contentsOf(path).startsWith("PK\x03\x04"));
        QCOMPARE(entriesOf(dir.path()), QStringList{u"plan.xlsx"_s});
    }

    // Each fault: the call fails with the system's reason, the earlier file
    // is as it was, and nothing is left beside it.
    void faultLeavesTheEarlierFile_data() { AddWriterFaultRows(); }
    void faultLeavesTheEarlierFile()
    {
        // Smaller than the workbook: the library's file fails.
        CheckWriterFault(u"plan.xlsx"_s, 2048, [](const QString& path, QString* why) {
            return WritePlanWorkbook(SamplePlan(), {}, path, why, Catalogue());
        });
    }
};

QTEST_GUILESS_MAIN(TestPlanWorkbook)
#include "tst_planworkbook.moc"
