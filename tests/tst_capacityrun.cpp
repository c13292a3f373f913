// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/capacityrun.h"
#include "calc/runstate.h"
#include "calc/soilcodes.h"
#include "fakes.h"

#include <QTest>

#include <cmath>

using namespace tarvik;
using namespace tarvik::testing;

using FieldEdits = QMap<QString, QString>;
Q_DECLARE_METATYPE(FieldEdits)

class TestCapacityRun : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void lookup_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<float>("k");
        QTest::addColumn<float>("alpha");
        QTest::addColumn<bool>("known");
        for (const SoilCodeRow& row : SoilCodeTable)
            QTest::addRow("%d", row.code) << int(row.code) << row.K() << row.alpha() << true;
        QTest::newRow("110 unknown") << 110 << 7.0f << 9.0f << false;
        QTest::newRow("negative unknown") << -100 << 7.0f << 9.0f << false;
    }

    void lookup()
    {
        QFETCH(int, code);
        QFETCH(float, k);
        QFETCH(float, alpha);
        QFETCH(bool, known);
        RunState state;
        state.CurrentK = 7.0f; // a pair left by an earlier lookup
        state.CurrentAlpha = 9.0f;
        RecordingMessageService messages;
        state.LookupCode = std::int16_t(code);
        LookupSoilCode(state, messages);
        QCOMPARE(state.CurrentK, k);
        QCOMPARE(state.CurrentAlpha, alpha);
        if (known) {
            QVERIFY(messages.messages.isEmpty());
        } else {
            QCOMPARE(messages.messages.size(), 1);
            QCOMPARE(messages.messages[0].text, QStringLiteral("Erro de Código"));
            QCOMPARE(messages.messages[0].style, 0);
            QVERIFY(messages.messages[0].title.isEmpty());
        }
    }

    void tableValues()
    {
        // Spot checks against the published coefficients.
        const auto find = [](int code) {
            for (const SoilCodeRow& row : SoilCodeTable)
                if (row.code == code)
                    return row;
            return SoilCodeRow{-1, 0, 0, "", ""};
        };
        QCOMPARE(find(100).K(), 10.0f);
        QCOMPARE(find(100).alpha(), 1.4f);
        QCOMPARE(find(230).K(), 2.3f);
        QCOMPARE(find(230).alpha(), 3.4f);
        QCOMPARE(find(321).K(), 3.3f);
        QCOMPARE(find(321).alpha(), 3.0f);
        QCOMPARE(SoilCodeTable.size(), 16u);
    }

    void completedRun_data()
    {
        QTest::addColumn<FieldEdits>("edits");
        QTest::addColumn<bool>("franki");
        QTest::addColumn<QString>("outputs"); // Ppa/Pfa/Pa as shown
        QTest::addColumn<double>("pfa");
        QTest::addColumn<double>("ppa");
        QTest::addColumn<double>("pa");
        QTest::addColumn<QString>("layers");

        QTest::newRow("defaults, precast")
            << FieldEdits{} << false << "366/49/415" << 49.19 << 365.71 << 414.90 << "6";
        QTest::newRow("defaults, Franki")
            << FieldEdits{} << true << "256/34/290" << 34.43 << 256.00 << 290.43 << "6";
        QTest::newRow("N3 = 0: tip in layer 2")
            << FieldEdits{{"txtN3", "0"}} << false << "5/1/6" << 1.37 << 5.03 << 6.40 << "2";
        QTest::newRow("N4 = 0: tip in layer 3")
            << FieldEdits{{"txtN4", "0"}} << false << "18/3/22" << 3.38 << 18.29 << 21.67 << "3";
        QTest::newRow("N3 = 0 ignores N4 = 8") << FieldEdits{{"txtN3", "0"}, {"txtN4", "8"}}
                                               << false << "5/1/6" << 1.37 << 5.03 << 6.40 << "2";
        QTest::newRow("N3 = 0, N4 = 0") << FieldEdits{{"txtN3", "0"}, {"txtN4", "0"}} << false
                                        << "5/1/6" << 1.37 << 5.03 << 6.40 << "2";
        QTest::newRow("all codes 0")
            << FieldEdits{{"txtCod1", "0"}, {"txtCod2", "0"}, {"txtCod3", "0"},
                          {"txtCod4", "0"}, {"txtCod5", "0"}, {"txtCod6", "0"}}
            << false << "0/0/0" << 0.0 << 0.0 << 0.0 << "6";
        QTest::newRow("negative entries flow through")
            << FieldEdits{{"txtU", "-80"}, {"txtAp", "-400"}} << false << "-366/-49/-415" << -49.19
            << -365.71 << -414.90 << "6";
        QTest::newRow("negative zero shows 0") << FieldEdits{{"txtAp", "-0"}, {"txtU", "-0"}}
                                               << false << "0/0/0" << 0.0 << 0.0 << 0.0 << "6";
    }

    void completedRun()
    {
        QFETCH(FieldEdits, edits);
        QFETCH(bool, franki);
        QFETCH(QString, outputs);
        QFETCH(double, pfa);
        QFETCH(double, ppa);
        QFETCH(double, pa);
        QFETCH(QString, layers);

        RunState state;
        FakeWindow window;
        RecordingMessageService messages;
        for (auto it = edits.cbegin(); it != edits.cend(); ++it)
            window.fields[it.key()] = it.value();
        window.precast = !franki;
        window.franki = franki;

        QVERIFY(RunCalculation(state, window, messages));
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(window.outputs(), outputs);
        QCOMPARE(window.writes, (QStringList{"txtPfa", "txtPa", "txtPpa"}));
        QVERIFY(std::fabs(state.Pfa - pfa) < 0.005);
        QVERIFY(std::fabs(state.Ppa - ppa) < 0.005);
        QVERIFY(std::fabs(state.Pa - pa) < 0.005);
        QCOMPARE(state.LayerCountText, layers);
        QCOMPARE(state.F1, franki ? 2.5f : 1.75f);
        QCOMPARE(state.F2, franki ? 5.0f : 3.5f);
    }

    void exactSinglePrecisionResults()
    {
        // The defaults, computed in single precision operation by operation.
        RunState state;
        FakeWindow window;
        RecordingMessageService messages;
        QVERIFY(RunCalculation(state, window, messages));
        float pl = 0;
        float pfa = 0;
        const float k[] = {0, 2.0f, 2.2f, 4.0f, 5.5f, 8.0f, 10.0f};
        const float a[] = {0, 6.0f, 4.0f, 3.0f, 2.2f, 2.0f, 1.4f};
        for (int i = 1; i <= 5; ++i) {
            volatile float v = 80.0f;
            v = v * 100.0f;
            v = v * a[i];
            v = v * k[i];
            v = v * float(1 << (i - 1));
            v = v / 3.5f;
            v = v / 10000.0f;
            v = v / 2.0f;
            pl = v;
            QCOMPARE(state.Pl[i], pl);
            pfa = i == 1 ? pl : pfa + pl;
        }
        QCOMPARE(state.Pfa, pfa);
        volatile float pp = 400.0f;
        pp = pp * 10.0f;
        pp = pp * 32.0f;
        pp = pp / 1.75f;
        pp = pp / 100.0f;
        pp = pp / 2.0f;
        QCOMPARE(state.Ppa, float(pp));
        QCOMPARE(state.Pa, float(pfa + float(pp)));
    }

    void abortedRun_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("SF 0") << "txtFS"
                              << "0";
        QTest::newRow("SF 0 with no load (0/0)") << "txtFS"
                                                 << "0";
        QTest::newRow("empty SF") << "txtFS"
                                  << "";
        QTest::newRow("letters in U") << "txtU"
                                      << "abc";
        QTest::newRow("empty Ap") << "txtAp"
                                  << "";
        QTest::newRow("letters in a code") << "txtCod3"
                                           << "clay";
        QTest::newRow("empty code") << "txtCod6"
                                    << "";
        QTest::newRow("code 40000") << "txtCod1"
                                    << "40000";
        QTest::newRow("letters in N") << "txtN5"
                                      << "x";
        QTest::newRow("empty N") << "txtN1"
                                 << "";
        QTest::newRow("other separator") << "txtN2"
                                         << "2,5";
        QTest::newRow("overflow") << "txtU"
                                  << "300000000000000000000000000000000000000";
    }

    void abortedRun()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        RunState state;
        FakeWindow window;
        RecordingMessageService messages;
        QVERIFY(RunCalculation(state, window, messages)); // a good run first
        const QString before = window.outputs();
        window.writes.clear();
        messages.messages.clear();

        window.fields[field] = text;
        if (QTest::currentDataTag() == QLatin1String("SF 0 with no load (0/0)"))
            window.fields[QStringLiteral("txtU")] = window.fields[QStringLiteral("txtAp")] =
                QStringLiteral("0");
        QVERIFY(!RunCalculation(state, window, messages));
        QCOMPARE(window.outputs(), before);
        QVERIFY(window.writes.isEmpty());
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].text,
                 QStringLiteral("Fill all textboxes with zero or appropriates values"));
        QCOMPARE(messages.messages[0].style, 16);
        QVERIFY(messages.messages[0].title.isEmpty());
        QVERIFY(state.LayerCountText.isEmpty());
    }

    void abortedRunKeepsWhatItStored()
    {
        RunState state;
        FakeWindow window;
        RecordingMessageService messages;
        window.fields[QStringLiteral("txtU")] = QStringLiteral("90");
        window.fields[QStringLiteral("txtCod4")] = QStringLiteral("zzz");
        window.precast = false;
        window.franki = true;
        QVERIFY(!RunCalculation(state, window, messages));
        QCOMPARE(state.U, 90.0f);
        QCOMPARE(state.FS, 2.0f);
        QCOMPARE(state.F1, 2.5f);
        QCOMPARE(state.Cod[3], std::int16_t(200));
        QCOMPARE(state.Cod[4], std::int16_t(0)); // not reached
        QCOMPARE(state.N[1], 0.0f);
    }

    void noOptionKeepsTheFactors()
    {
        RunState state;
        FakeWindow window;
        RecordingMessageService messages;
        window.franki = true;
        window.precast = false;
        QVERIFY(RunCalculation(state, window, messages));
        window.franki = false;
        QVERIFY(RunCalculation(state, window, messages));
        QCOMPARE(state.F1, 2.5f);
        QCOMPARE(window.outputs(), QStringLiteral("256/34/290"));
    }

    void unknownCodesShowOneMessageEachInLayerOrder()
    {
        RunState state;
        FakeWindow window;
        RecordingMessageService messages;
        window.fields[QStringLiteral("txtCod2")] = QStringLiteral("999");
        window.fields[QStringLiteral("txtCod5")] = QStringLiteral("110");
        window.fields[QStringLiteral("txtCod6")] = QStringLiteral("-100");
        window.fields[QStringLiteral("txtN6")] =
            QStringLiteral("0"); // layer 6 not used: still looked up
        QVERIFY(RunCalculation(state, window, messages));
        QCOMPARE(messages.texts(), QStringList(3, QStringLiteral("Erro de Código")));
        // Layer 2 took layer 1's pair, layers 5 and 6 took layer 4's.
        QCOMPARE(state.K[2], 2.0f);
        QCOMPARE(state.Alpha[2], 6.0f);
        QCOMPARE(state.K[5], 5.5f);
        QCOMPARE(state.Alpha[6], 2.2f);
        QVERIFY(!window.fields.value(QStringLiteral("txtPa")).isEmpty());
    }

    void unknownCodeBeforeAbortStillShows()
    {
        RunState state;
        FakeWindow window;
        RecordingMessageService messages;
        window.fields[QStringLiteral("txtCod1")] = QStringLiteral("999");
        window.fields[QStringLiteral("txtFS")] = QStringLiteral("0");
        QVERIFY(!RunCalculation(state, window, messages));
        QCOMPARE(messages.texts(),
                 (QStringList{QStringLiteral("Erro de Código"), kFillAllMessage}));
    }

    void stickyPairAcrossRuns()
    {
        RunState state;
        FakeWindow window;
        RecordingMessageService messages;
        window.fields[QStringLiteral("txtCod1")] = QStringLiteral("999");

        // First run since start: nothing has matched yet, so layer 1 gets 0 and 0.
        QVERIFY(RunCalculation(state, window, messages));
        QCOMPARE(state.K[1], 0.0f);
        QCOMPARE(state.Alpha[1], 0.0f);
        QCOMPARE(state.Pl[1], 0.0f);

        // A later run: layer 1 takes the previous run's last match (layer 6: sand).
        QVERIFY(RunCalculation(state, window, messages));
        QCOMPARE(state.K[1], 10.0f);
        QCOMPARE(state.Alpha[1], 1.4f);
        QCOMPARE(messages.messages.size(), 2);
    }

    void decimalSeparatorFollowsTheLocale()
    {
        RunState state;
        FakeWindow window;
        RecordingMessageService messages;
        window.fields[QStringLiteral("txtFS")] = QStringLiteral("2,5");

        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QVERIFY(RunCalculation(state, window, messages));
        QCOMPARE(state.FS, 2.5f);

        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(!RunCalculation(state, window, messages)); // "2,5" is not 25 nor 2
        QCOMPARE(state.FS, 2.5f);                          // untouched: FS raised the error
        window.fields[QStringLiteral("txtFS")] = QStringLiteral("2.5");
        QVERIFY(RunCalculation(state, window, messages));
        QCOMPARE(state.FS, 2.5f);
    }
};

QTEST_GUILESS_MAIN(TestCapacityRun)
#include "tst_capacityrun.moc"
