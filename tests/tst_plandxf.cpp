// SPDX-License-Identifier: GPL-3.0-or-later
// The foundation plan's drawing: its bytes whatever the locale, a plan it
// cannot draw, and its writing under real faults (a folder that does not
// exist, a full disk where it goes or where dxflib makes it, a file-size
// limit). What it holds is read by an independent reader in
// check_plandxf.py.

#include "engine/files/plandxf.h"
#include "faults.h"
#include "plansample.h"
#include "writerfaults.h"

#include <QTemporaryDir>

#include <QTest>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace tarvik;
using namespace tarvik::depth;
using namespace tarvik::testing;
using namespace Qt::StringLiterals;

class TestPlanDxf : public QObject {
    Q_OBJECT

  private slots:
    void writesTheDrawing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"plan.dxf"_s);
        QString why;
        QVERIFY2(WritePlanDxf(SamplePlan(), path, &why, Catalogue()), qPrintable(why));
        const QByteArray bytes = contentsOf(path);
        QCOMPARE(entriesOf(dir.path()), QStringList{u"plan.dxf"_s});
        QVERIFY(bytes.contains("$ACADVER\n  1\nAC1015\n"));
        QVERIFY(bytes.contains("$INSUNITS\n 70\n6\n"));
        QVERIFY(bytes.endsWith("  0\nEOF\n"));
        // The name outside ASCII is escaped; the file is ASCII.
        QVERIFY(bytes.contains("\nP2-A\\U+00E7\\U+00E3o\n"));
        QVERIFY(std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }));
    }

    // Numbers keep their decimal point under a decimal-comma locale: the
    // bytes are those made in the C locale.
    void bytesDoNotDependOnTheLocale()
    {
        const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
        QString why;
        std::setlocale(LC_NUMERIC, "C");
        const std::optional<QByteArray> inC = PlanDxfBytes(SamplePlan(), &why, Catalogue());
        QVERIFY2(inC, qPrintable(why));
        if (!std::setlocale(LC_NUMERIC, "pt_BR.UTF-8")) {
            std::setlocale(LC_NUMERIC, saved.c_str());
            QSKIP("no pt_BR.UTF-8 locale here");
        }
        char comma[8];
        std::snprintf(comma, sizeof comma, "%.1f", 1.5);
        const std::optional<QByteArray> inPortuguese =
            PlanDxfBytes(SamplePlan(), &why, Catalogue());
        std::setlocale(LC_NUMERIC, saved.c_str());
        QCOMPARE(QByteArray(comma), QByteArray("1,5"));
        QVERIFY2(inPortuguese, qPrintable(why));
        QCOMPARE(*inPortuguese, *inC);
    }

    void refusesWhatItCannotDraw_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a number") << u"not a number"_s << u"column P2"_s;
        QTest::newRow("beyond the Earth") << u"beyond the Earth"_s << u"column P1"_s;
        QTest::newRow("no such candidate") << u"no such candidate"_s << u"column P1"_s;
        QTest::newRow("no such column") << u"no such column"_s << u"column it does not hold"_s;
    }

    void refusesWhatItCannotDraw()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        PlanEvaluation plan = SamplePlan();
        if (fault == u"not a number")
            plan.results[1].chosen->piles[0].y = std::numeric_limits<double>::quiet_NaN();
        else if (fault == u"beyond the Earth")
            plan.columns[0].x = 1e300;
        else if (fault == u"no such candidate")
            plan.results[0].chosen->candidate = 2;
        else
            plan.results[2].column = 3;
        QTemporaryDir dir;
        QString why;
        QVERIFY(!WritePlanDxf(plan, dir.filePath(u"plan.dxf"_s), &why, Catalogue()));
        QVERIFY2(why.contains(reason), qPrintable(why));
        QVERIFY(entriesOf(dir.path()).isEmpty());
    }

    // Each fault: the call fails with the system's reason, the earlier file
    // is as it was, and nothing is left beside it.
    void faultLeavesTheEarlierFile_data() { AddWriterFaultRows(); }
    void faultLeavesTheEarlierFile()
    {
        // Smaller than the drawing: dxflib's file fails.
        CheckWriterFault(u"plan.dxf"_s, 2048, [](const QString& path, QString* why) {
            return WritePlanDxf(SamplePlan(), path, why, Catalogue());
        });
    }
};

QTEST_GUILESS_MAIN(TestPlanDxf)
#include "tst_plandxf.moc"
