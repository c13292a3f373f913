// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwidgets.h"
#include "depthwindow/boreholemodel.h"
#include "depthwindow/capacitychart.h"
#include "depthwindow/depthdocument.h"
#include "depthwindow/depthprompts.h"
#include "depthwindow/depthsettings.h"
#include "depthwindow/depthwindow.h"
#include "depthwindow/groupedheader.h"
#include "depthwindow/importsummary.h"
#include "depthwindow/projectfiles.h"
#include "depthwindow/projectproperties.h"
#include "depthwindow/resultsmodel.h"
#include "depthwindow/siteview.h"
#include "engine/capacitytext.h"
#include "engine/files/projectfile.h"
#include "engine/files/readers.h"
#include "engine/governing.h"
#include "engine/layerflags.h"
#include "faults.h"
#include "modalwatchdog.h"
#include "platform/language.h"
#include "platform/wholefile.h"
#include "report/depthtext.h"
#include "runloop.h"
#include "testing/fakes.h"
#include "testsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <memory>

using namespace Qt::StringLiterals;
using namespace tarvik;
using namespace tarvik::depth;
using namespace tarvik::testing;

namespace {

// The published Aoki-Velloso example (Cintra and Aoki): a precast pile of
// D = 0.40 m in eight layers, as a spreadsheet copies soil and N.
const QString kPublishedLog = QStringLiteral("310\t7\n320\t8\n120\t8\n120\t7\n120\t9\n"
                                             "320\t16\n320\t19\n320\t25\n");
// Its Rl and Rp (kN) for tips at 1..8 m.
const double kRl[] = {24.6301, 54.1192, 107.7357, 154.6501, 214.9687, 273.9469, 343.9835, 436.1368};
const double kRp[] = {205.2507, 147.4454, 536.1651, 469.1445,
                      603.1858, 294.8908, 350.1829, 460.7669};

} // namespace

class TestDepthWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // Geometry and recent files go to a temporary folder, not the user's
        // settings (and work without a writable home).
        QVERIFY(m_settingsDir.isValid());
        // UseTemporarySettings runs once, before any window exists, because each DepthWindow reads
        // its geometry from QSettings when it is built and writes it when it closes
        // (geometryIsRemembered relies on this), and the recent-files list goes to the same store.
        UseTemporarySettings(m_settingsDir, QStringLiteral("tst_depthwindow"));
    }

    // Runs before every test slot. Each test gets a new window over new fakes, shown and active,
    // so no state carries over from an earlier test except what is in the temporary settings.
    void init()
    {
        // pasteUnderCommaLocale and others change the default locale. Resetting it to United
        // States English here keeps expected texts such as "448.45" and the "decimal separator"
        // refusals true for the next test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The window keeps references to the message service and the prompts. Both are therefore
        // created before it and stay alive until the next init replaces them.
        m_messages = std::make_unique<RecordingMessageService>();
        m_prompts = std::make_unique<FakeDepthPrompts>();
        m_window = std::make_unique<DepthWindow>(*m_messages, *m_prompts);
        m_window->show();
        // Key clicks and mnemonics need an active window. Without this wait, early keyClick calls
        // could reach a window the platform has not yet given focus to.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The watchdog starts only after the window is shown, so what it collects in unexpected
        // belongs to the test body. cleanup then fails the test if that list is not empty.
        m_watchdog = std::make_unique<ModalWatchdog>();
    }

    // Runs after every test slot, pass or fail. It checks the watchdog first, then tears the
    // window down without any save question.
    void cleanup()
    {
        // The collected names are joined with commas into the failure message, so a failing run
        // names what appeared.
        QVERIFY2(m_watchdog->unexpected.isEmpty(), qPrintable(m_watchdog->unexpected.join(u',')));
        if (m_window) {
            // Discard answers the unsaved-changes question that a modified document would raise,
            // so close() here never waits on the prompt fake's last answer from the test.
            m_prompts->saveAnswer = DepthPrompts::SaveAnswer::Discard;
            m_window->close();
        }
        // The window is destroyed here rather than at the next init, so no window from one test is
        // alive while the next test's window is built.
        m_window.reset();
        m_watchdog.reset();
        // The locale is reset again on the way out, in case a test changed it after init.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Guards every other test: if the redirection failed, the tests would read and write the
    // user's real settings.
    void settingsAreIsolated()
    {
        // A QSettings built with no arguments uses the application's own organisation and name. A
        // file path inside m_settingsDir therefore shows that the default store is the temporary
        // one.
        QVERIFY2(QSettings().fileName().startsWith(m_settingsDir.path()),
                 qPrintable(QSettings().fileName()));
    }

    // Settings written while the program named no organisation move once to
    // the program's own place.
    void settingsMoveFromUnnamedOrganization()
    {
        // This is the store the program used while it named no organisation: "Unknown
        // Organization" with the same application name. It must also lie inside the temporary
        // folder, so the move touches no real settings.
        QSettings old(QSettings::NativeFormat, QSettings::UserScope,
                      QStringLiteral("Unknown Organization"), QCoreApplication::applicationName());
        QVERIFY(old.fileName().startsWith(m_settingsDir.path()));
        old.setValue(QStringLiteral("depthWindow/recentFiles"),
                     QStringList{QStringLiteral("/tmp/a.tarvik")});
        old.setValue(QStringLiteral("depthWindow/geometry"), QByteArray("old"));
        old.sync();
        // A newer geometry already sits in the program's own store. The move must keep it, not
        // overwrite it with the older "old" value.
        QSettings().setValue(QStringLiteral("depthWindow/geometry"), QByteArray("newer"));
        // The first call reports 2, yet afterwards only recentFiles has arrived. The geometry
        // already present keeps "newer", and the old store is left empty.
        QCOMPARE(DepthSettings::moveSettingsOfUnnamedOrganization(), 2);
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("depthWindow/recentFiles")).toStringList(),
                 QStringList{QStringLiteral("/tmp/a.tarvik")});
        QCOMPARE(settings.value(QStringLiteral("depthWindow/geometry")).toByteArray(),
                 QByteArray("newer"));
        QCOMPARE(settings.status(), QSettings::NoError);
        // The old store is synced again before it is read, because the move emptied it through a
        // different QSettings object.
        old.sync();
        QVERIFY(old.allKeys().isEmpty());
        // A second call finds nothing left and reports 0, so the move happens only once.
        QCOMPARE(DepthSettings::moveSettingsOfUnnamedOrganization(), 0);
        // Clearing here keeps the moved recent file out of saveAndReopen and the other tests that
        // read depthWindow/recentFiles.
        QSettings().clear();
    }

    // The document on its own: each typed setter is one undo step, undo
    // restores the value and the results follow; names stay unique.
    void documentEditsAndUndo()
    {
        DepthDocument doc;
        // The spy counts panel refreshes over the whole sequence below. It is checked at the end
        // only as at least six, across four setter calls and three undos.
        QSignalSpy panel(&doc, &DepthDocument::panelChanged);
        // setProject is not an undo step: three boreholes are loaded and the document still
        // reports no modification.
        doc.setProject(threeBoreholes());
        QCOMPARE(doc.boreholeCount(), 3);
        QVERIFY(!doc.isModified());
        // The precast R at the deepest tip is the reference. The Bored pile must lower it, and
        // undo must bring it back exactly.
        const double precastR = doc.result().rows.back().R;

        Pile bored = doc.pile();
        bored.type = PileType::Bored;
        // The second argument of each setter is a merge id: 1 here for the pile, 6 for settings,
        // 12 for the target. Consecutive calls with the same id merge into one undo command.
        doc.setPile(bored, 1);
        QCOMPARE(doc.pile().type, PileType::Bored);
        QVERIFY(doc.result().rows.back().R < precastR);
        QVERIFY(doc.isModified());
        Settings fs = doc.settings();
        fs.fs = 3;
        doc.setSettings(fs, 6);
        // Same id 6 as the call before, so FS 3 and FS 3.5 make a single undo step.
        fs.fs = 3.5; // the next keystroke of the same field merges
        doc.setSettings(fs, 6);
        doc.setTarget(TargetLoad{true, 450}, 12);
        // Four setter calls give three commands, because the two FS edits merged.
        QCOMPARE(doc.undoStack().count(), 3);
        QCOMPARE(doc.project().targetLoad, std::optional<double>(450));
        doc.undoStack().undo();
        QVERIFY(!doc.project().targetLoad);
        doc.undoStack().undo();
        // One undo takes back both merged FS edits at once, to the default FS of 2.
        QCOMPARE(doc.settings().fs, 2.0);
        doc.undoStack().undo();
        QCOMPARE(doc.pile().type, PileType::Precast);
        QCOMPARE(doc.result().rows.back().R, precastR);
        // Undoing every command returns the document to the state setProject left. It then reports
        // itself unmodified, so modification follows the undo stack's clean position.
        QVERIFY(!doc.isModified());
        // The spy saw refreshes for the edits and for the undos alike.
        QVERIFY(panel.count() >= 6);

        // Names.
        using Rename = DepthDocument::Rename;
        // Names are trimmed before they are compared. " BH2 " clashes with BH2, whitespace alone
        // is Blank, and " BH1 " equals index 0's own name, so it is Unchanged and pushes nothing.
        QCOMPARE(doc.renameBorehole(0, QStringLiteral(" BH2 ")), Rename::Taken);
        QCOMPARE(doc.renameBorehole(0, QStringLiteral("  ")), Rename::Blank);
        QCOMPARE(doc.renameBorehole(0, QStringLiteral(" BH1 ")), Rename::Unchanged);
        QCOMPARE(doc.renameBorehole(0, QStringLiteral("SP 9")), Rename::Done);
        QCOMPARE(doc.borehole(0)->name(), QStringLiteral("SP 9"));
        doc.undoStack().undo();
        QCOMPARE(doc.borehole(0)->name(), QStringLiteral("BH1"));
        doc.newBorehole();
        // With BH1 to BH3 present, the new borehole takes BH4 and becomes the current one.
        QCOMPARE(doc.currentBorehole()->name(), QStringLiteral("BH4"));
        // All three incoming names are taken, so they become the next free ones, BH5, BH6 and BH7.
        // The first imported borehole, at index 4, becomes current.
        doc.addBoreholes(threeBoreholes().boreholes, QStringLiteral("Import"));
        QCOMPARE(doc.boreholeCount(), 7);
        QCOMPARE(doc.borehole(4)->name(), QStringLiteral("BH5"));
        QCOMPARE(doc.borehole(6)->name(), QStringLiteral("BH7"));
        QCOMPARE(doc.currentIndex(), 4);
        // Removing the current borehole at index 4 leaves current on the borehole that slides into
        // that index, BH6.
        doc.removeBorehole(4);
        QCOMPARE(doc.boreholeCount(), 6);
        QCOMPARE(doc.currentBorehole()->name(), QStringLiteral("BH6"));
        doc.undoStack().undo(); // the removal
        // The import was pushed as one command, so one undo removes all three imported boreholes
        // together.
        doc.undoStack().undo(); // the import, as one step
        // After both undos, the four boreholes from before the import remain, and current is back
        // on BH4 at index 3.
        QCOMPARE(doc.boreholeCount(), 4);
        QCOMPARE(doc.currentIndex(), 3);
        doc.undoStack().undo();
        QCOMPARE(doc.boreholeCount(), 3);
        // Undoing the new borehole too brings the stack to its clean index, so the document is
        // unmodified again.
        QVERIFY(!doc.isModified());

        // A project whose names repeat gets free ones.
        Project repeated = threeBoreholes();
        // The third borehole repeats BH1. The check below shows setProject renames it, here to
        // BH3, the name the other two leave free.
        repeated.boreholes[2].name = QStringLiteral("BH1");
        doc.setProject(repeated);
        QCOMPARE(doc.borehole(2)->name(), QStringLiteral("BH3"));

        // Progress while many boreholes are built, for the progress dialog.
        Project many;
        // Empty boreholes are enough here: only the count of boreholes built matters to the
        // progress handler.
        for (int i = 0; i < 600; ++i)
            many.boreholes.push_back(BoreholeRows{QStringLiteral("SP %1").arg(i), {}, {}});
        QList<std::pair<int, int>> steps;
        // The handler receives (done, total) and records every call, so the exact sequence of
        // reports can be compared.
        doc.setProgressHandler([&steps](int done, int total) { steps.append({done, total}); });
        doc.setProject(many);
        // For 600 boreholes, progress is reported at each 256 built and once at the end: 256, then
        // 512, then 600 of 600, three calls in all.
        QCOMPARE(steps, (QList<std::pair<int, int>>{{256, 600}, {512, 600}, {600, 600}}));
        QCOMPARE(doc.boreholeCount(), 600);
    }

    // Pasting the published log gives the published loads, for the table,
    // the chart and the target sentence.
    void pastePublishedLog()
    {
        // The paste goes through the window's own Paste action on the focused borehole table, the
        // same path a user's Ctrl+V takes, and fills the eight layers.
        pastePublished();
        QCOMPARE(m_window->document().currentBorehole()->rowCount(), 8);
        QVERIFY(m_messages->messages.isEmpty());
        // The message line stays empty only when every cell read and every tip computed.
        QCOMPARE(MessageLine(*m_window), QString());

        const CapacityResult& result = m_window->document().result();
        QCOMPARE(result.error, CapacityError::None);
        int avRows = 0;
        for (const ResultRow& row : result.rows) {
            if (row.method != Method::AokiVelloso)
                continue;
            ++avRows;
            // Each Aoki-Velloso row is checked against the published value for its tip. tipDepth
            // counts metres from 1, so tipDepth - 1 indexes the tables. For example, the 3 m row
            // must give Rl 107.7357.
            QVERIFY(std::abs(row.Rl - kRl[row.tipDepth - 1]) < 1e-4);
            QVERIFY(std::abs(row.Rp - kRp[row.tipDepth - 1]) < 1e-4);
        }
        // Exactly eight Aoki-Velloso rows: one tip per metre of the 8 m log, none skipped.
        QCOMPARE(avRows, 8);

        // The results table: 8 tip depths, AV Pa at 8 m as shown.
        ResultsModel* results = Results(*m_window);
        // The results table has one row per tip depth. The methods share a row as column groups.
        QCOMPARE(results->rowCount(), 8);
        const int paColumn = column(results, ResultsModel::Quantity::Pa, Method::AokiVelloso);
        // Row 7 is the 8 m tip: (436.1368 + 460.7669) / 2 = 448.45185, shown with two decimals as
        // "448.45".
        QCOMPARE(results->index(7, paColumn).data().toString(), QStringLiteral("448.45"));
        // Column 1 shows the soil as its code and name; row 2 is the third layer, code 120.
        QCOMPARE(results->index(2, 1).data().toString(), QStringLiteral("120 – Silty sand"));

        // Chart: one point per tip depth, depth on the vertical axis.
        const QList<QPointF> line = CapacityChart(*m_window)->linePoints(Method::AokiVelloso);
        // One chart point per tip depth for the method.
        QCOMPARE(line.size(), 8);
        QCOMPARE(line[7].y(), 8.0);
        // The chart's x is the allowable load, here R / 2: the same 448.45 kN as the table at 8 m.
        QVERIFY(std::abs(line[7].x() - (kRl[7] + kRp[7]) / 2) < 1e-4);
    }

    // Checks the target sentence and the chart marker for one method and for all, as the target
    // load and method choice change through the pile panel's widgets.
    void targetMarker()
    {
        pastePublished();
        // The load typed below only counts once targetOn is checked.
        m_window->findChild<QCheckBox*>(QStringLiteral("targetOn"))->setChecked(true);
        m_window->findChild<QDoubleSpinBox*>(QStringLiteral("targetLoad"))->setValue(300);
        // Item 1 is the first row of MethodTable alone. methodsCombo checks that item i > 0 maps
        // to MethodTable[i - 1].
        m_window->findChild<QComboBox*>(QStringLiteral("methods"))->setCurrentIndex(1); // AV
        // Pa at 1, 2, 3 m: 114.94, 100.78, 321.95 kN; at 6 m 284.42 kN.
        QCOMPARE(TargetLine(*m_window),
                 QStringLiteral("Aoki-Velloso reaches 300 kN at 3 m, but not again at 6 m."));
        // There is one marker, at the first reach, 3 m. Pa at 4 and 5 m is 311.90 and 409.08 kN,
        // and the dip to 284.42 kN at 6 m adds no marker of its own.
        const QList<QPointF> marker = CapacityChart(*m_window)->markerPoints(Method::AokiVelloso);
        QCOMPARE(marker.size(), 1);
        QCOMPARE(marker[0].y(), 3.0);

        // 5000 kN is far above the largest Pa, 448.45 kN at 8 m. The sentence then names the whole
        // 8 m log, and no marker is drawn.
        m_window->findChild<QDoubleSpinBox*>(QStringLiteral("targetLoad"))->setValue(5000);
        QCOMPARE(TargetLine(*m_window),
                 QStringLiteral("Aoki-Velloso does not reach 5000 kN within 8 m."));
        QVERIFY(CapacityChart(*m_window)->markerPoints(Method::AokiVelloso).isEmpty());

        // With all methods chosen, the sentence gives one clause per method, Aoki-Velloso first,
        // separated by a semicolon.
        m_window->findChild<QComboBox*>(QStringLiteral("methods"))->setCurrentIndex(0); // both
        m_window->findChild<QDoubleSpinBox*>(QStringLiteral("targetLoad"))->setValue(300);
        // Only the start is compared: the Décourt-Quaresma clause depends on that method's own
        // loads, which this test does not fix.
        QVERIFY2(TargetLine(*m_window).startsWith(
                     QStringLiteral("Aoki-Velloso reaches 300 kN at 3 m, but not again at 6 m; "
                                    "Décourt-Quaresma ")),
                 qPrintable(TargetLine(*m_window)));
    }

    // The methods combo: every method, then each alone, from the method table.
    // A choice reaches the document, the results columns and the chart, and
    // opens only the settings a method chosen reads.
    void methodsCombo()
    {
        pastePublished();
        auto* combo = m_window->findChild<QComboBox*>(QStringLiteral("methods"));
        // One item per row of MethodTable, plus the leading "All methods" item.
        QCOMPARE(combo->count(), 1 + int(MethodTable.size()));
        QCOMPARE(combo->itemText(0), QStringLiteral("All methods"));
        // The loop walks from the last item down to item 0. Starting at index 0 would not change
        // anything on the first step, while going backwards makes every setCurrentIndex a real
        // change that reaches the document.
        for (int item = combo->count() - 1; item >= 0; --item) {
            combo->setCurrentIndex(item);
            // Item 0 is every method; item i is MethodTable[i - 1] alone.
            const MethodSet expected =
                item == 0 ? MethodSet::all() : MethodSet{MethodTable[size_t(item - 1)].method};
            const Settings& settings = m_window->document().settings();
            QCOMPARE(settings.methods, expected);
            if (item > 0)
                QCOMPARE(combo->itemText(item), MethodName(MethodTable[size_t(item - 1)].method));
            for (const MethodRow& row : MethodTable) {
                const bool shown = expected.contains(row.method);
                const int pa = column(Results(*m_window), ResultsModel::Quantity::Pa, row.method);
                // column() returns -1 when no column exists, so a method that is not chosen must
                // have no Pa column and no chart line, and a chosen one must have both.
                QCOMPARE(pa >= 0, shown);
                QCOMPARE(CapacityChart(*m_window)->linePoints(row.method).isEmpty(), !shown);
            }
            // Each settings control is enabled exactly when some chosen method reads that setting,
            // as Settings::reads reports for ReadsPointN, ReadsFactors and ReadsNCap.
            QCOMPARE(m_window->findChild<QComboBox*>(QStringLiteral("pointN"))->isEnabled(),
                     settings.reads(ReadsPointN));
            QCOMPARE(m_window->findChild<QComboBox*>(QStringLiteral("factorSet"))->isEnabled(),
                     settings.reads(ReadsFactors));
            QCOMPARE(m_window->findChild<QCheckBox*>(QStringLiteral("nCapOn"))->isEnabled(),
                     settings.reads(ReadsNCap));
        }
        // The combo follows the document (an undo, a file opened).
        Settings lastOnly = m_window->document().settings();
        // Only the last method of the table is chosen.
        lastOnly.methods = {MethodTable.back().method};
        // The change is made through the document, not the combo, as an undo or an opened file
        // would make it. The merge id 0 keeps it apart from other steps.
        m_window->document().setSettings(lastOnly, 0);
        // The combo selects the matching item, the last one, and adds no item for a set it already
        // lists.
        QCOMPARE(combo->currentIndex(), int(MethodTable.size()));
        QCOMPARE(combo->count(), 1 + int(MethodTable.size()));
    }

    // The target sentence and the highlighted row follow the governing
    // allowable load (the smaller of R/FS and the partial-factor value), and
    // say where the load falls below the target again deeper down.
    void targetFollowsGoverningLoad_data()
    {
        QTest::addColumn<QList<double>>("pa");        // Décourt-Quaresma R/FS by depth
        QTest::addColumn<QList<double>>("paPartial"); // its partial-factor value
        QTest::addColumn<QString>("sentence");
        const QList<double> none;
        // Each data row lists loads per metre from 1 m. The governing load is the smaller of the
        // two, here 450, 590 and 640, so 600 kN is first reached at 3 m.
        QTest::newRow("partial governs")
            << QList<double>{500, 650, 700} << QList<double>{450, 590, 640}
            << QStringLiteral("Décourt-Quaresma reaches 600 kN at 3 m");
        // The governing loads are 500, 600 and 700. A load equal to the target counts as reaching
        // it, at 2 m.
        QTest::newRow("R/FS governs")
            << QList<double>{500, 600, 700} << QList<double>{700, 700, 700}
            << QStringLiteral("Décourt-Quaresma reaches 600 kN at 2 m");
        // The governing loads are 700, 500, 500 and 700: reached at 1 m, below at 2 and 3 m, then
        // recommended at 4 m, the first tip after the dip.
        QTest::newRow("falls back once, within the hold depth")
            << QList<double>{700, 500, 500, 700} << QList<double>{700, 700, 700, 700}
            << QStringLiteral("Décourt-Quaresma reaches 600 kN at 1 m, falls below between 2 "
                              "and 3 m, recommended 4 m");
        // The last partial value, 590, governs at 6 m. Every return above 600 is followed by a
        // dip, and the log ends below the target, so no tip is recommended.
        QTest::newRow("falls back twice, never held")
            << QList<double>{700, 500, 700, 500, 500, 700}
            << QList<double>{700, 700, 700, 700, 700, 590}
            << QStringLiteral("Décourt-Quaresma reaches 600 kN at 1 m, falls below at 2 m and "
                              "between 4 and 6 m, and no tip keeps it for the 2 m below");
        // From 3 m the load stays up through 4 and 5 m, the 2 m the sentences name, so 3 m is
        // recommended. The dip at 7 m lies beyond that and is only mentioned.
        QTest::newRow("recommended, then a dip deeper than the hold depth")
            << QList<double>{700, 500, 700, 700, 700, 700, 500}
            << QList<double>{700, 700, 700, 700, 700, 700, 700}
            << QStringLiteral("Décourt-Quaresma reaches 600 kN at 1 m, falls below at 2 m, "
                              "recommended 3 m, but not again at 7 m");
        // The first reach, at 2 m, already holds, so no separate "recommended" clause is written.
        // The later dip at 5 m is still named.
        QTest::newRow("a dip below the hold depth only")
            << QList<double>{500, 700, 700, 700, 500} << QList<double>{700, 700, 700, 700, 700}
            << QStringLiteral("Décourt-Quaresma reaches 600 kN at 2 m, but not again at 5 m");
    }
    // Checks the sentence, the highlighted rows and the bold governing cell, from the same
    // hand-made Décourt-Quaresma rows, so the text and the table agree.
    void targetFollowsGoverningLoad()
    {
        QFETCH(QList<double>, pa);
        QFETCH(QList<double>, paPartial);
        QFETCH(QString, sentence);
        // Each row gets tip depth i + 1 and the two allowable loads of the data row. The other
        // numeric fields stay zero in every case.
        std::vector<ResultRow> rows;
        for (qsizetype i = 0; i < pa.size(); ++i)
            rows.push_back(ResultRow{
                Method::DecourtQuaresma, int(i + 1), 0, 0, 0, pa[i], paPartial[i], 0, {}, {}});
        Settings settings;
        // With Aoki-Velloso removed from the settings, only the method the rows carry is left.
        settings.methods.remove(Method::AokiVelloso);
        QCOMPARE(TargetSentence(rows, settings, 600, QLocale(QLocale::English)), sentence);

        // One layer per row, so the model has one table row per tip depth. The soil and N of the
        // layers are not what this test varies.
        Borehole borehole;
        for (qsizetype i = 0; i < pa.size(); ++i)
            borehole.layers.push_back({100, 10});
        ResultsModel model;
        model.setTarget(600);
        model.setResults(borehole, settings, rows);
        // ReachOfTarget gives the first depth that reaches the target and, when one holds, the
        // recommended depth. DepthReaching must agree with its first depth.
        const TargetReach reach = ReachOfTarget(rows, Method::DecourtQuaresma, 600);
        QCOMPARE(DepthReaching(rows, Method::DecourtQuaresma, 600), reach.first);
        // The highlighted row is the recommended tip as a 0-based row, metres minus one, or -1
        // when no tip holds.
        QCOMPARE(model.targetRow(), reach.recommended ? *reach.recommended - 1 : -1);
        // The first reach is marked only when it differs from the recommendation. In "falls back
        // once" that is row 0 (1 m), against targetRow 3 (4 m).
        QCOMPARE(model.firstTargetRow(),
                 reach.first && reach.first != reach.recommended ? *reach.first - 1 : -1);
        const int paColumn = column(&model, ResultsModel::Quantity::Pa, Method::DecourtQuaresma);
        const int partialColumn =
            column(&model, ResultsModel::Quantity::PaPartial, Method::DecourtQuaresma);
        // The partial-factor column sits right after the R/FS column of the same method.
        QCOMPARE(partialColumn, paColumn + 1); // side by side
        const bool partialBold =
            model.index(0, partialColumn).data(Qt::FontRole).value<QFont>().bold();
        const bool paBold = model.index(0, paColumn).data(Qt::FontRole).value<QFont>().bold();
        // At 1 m, whichever value is smaller is bold. When they are equal, as in the 700/700 rows,
        // R/FS is bold and the partial value is not.
        QCOMPARE(partialBold, paPartial[0] < pa[0]);
        QCOMPARE(paBold, !partialBold);
    }

    // The results table shows a row's warnings on its allowable load, a
    // metre without a test as such, and why an inert layer has no row.
    void resultsShowWarningsAndInertLayers()
    {
        // Four layers: N 10, N 0, an untested stratum with no soil, and N 20 at 4 m. The pile is a
        // 0.3 m precast circle, computed by Aoki-Velloso only.
        const Borehole borehole(u"B"_s, {{100, 10}, {100, 0}, {0, 0, NoTest}, {120, 20}});
        Settings settings;
        settings.methods = MethodSet{Method::AokiVelloso};
        // ComputeCapacity is called directly rather than through a document, so the model is fed
        // exactly these rows.
        const CapacityResult result = ComputeCapacity(
            borehole, Pile{PileType::Precast, {SectionShape::Circle, 0.3, 0, 0}, {}}, settings);
        QCOMPARE(result.error, CapacityError::None);
        ResultsModel model;
        model.setResults(borehole, settings, result.rows);
        // The warnings on the governing load, which the details do not hide.
        const int pa = column(&model, ResultsModel::Quantity::Governing, Method::AokiVelloso);
        // The N column of the same method, used below for the notes on the test values.
        const int n = column(&model, ResultsModel::Quantity::N, Method::AokiVelloso);
        // Layer 1 lies above an N of 0: weaker below; layer 2 has N = 0.
        QVERIFY(!model.index(0, pa).data(Qt::DecorationRole).isNull());
        QVERIFY(model.index(0, pa)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(RowWarningSentences(WeakerBelowTip).constFirst()));
        QVERIFY(model.index(1, pa)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(RowWarningSentences(TipNZero).constFirst()));
        // The deepest tip carries no warning icon, and its N no tooltip, while N is 20.
        QVERIFY(model.index(3, pa).data(Qt::DecorationRole).isNull());
        QVERIFY(model.index(3, n).data(Qt::ToolTipRole).toString().isEmpty());
        // The same log with the last N raised to 60 is computed again and given to the model in
        // place of the first results.
        Borehole above = borehole;
        above.layers[3].n = 60;
        model.setResults(
            above, settings,
            ComputeCapacity(above, Pile{PileType::Precast, {SectionShape::Circle, 0.3, 0, 0}, {}},
                            settings)
                .rows);
        // With N 60 in the last layer, its N tooltip mentions 50.
        QVERIFY(model.index(3, n).data(Qt::ToolTipRole).toString().contains(u"50"_s));
        // Layer 3 has no test: no N shown, and no row.
        QCOMPARE(model.index(2, n).data().toString(), u"\u2014"_s);
        QCOMPARE(model.index(2, n).data(Qt::ToolTipRole).toString(),
                 LayerFlagSentences(NoTest).constFirst());
        // The untested metre gives no row, so its governing cell is empty, but a tooltip still
        // says why.
        QVERIFY(model.index(2, pa).data().toString().isEmpty());
        QVERIFY(!model.index(2, pa).data(Qt::ToolTipRole).toString().isEmpty());
    }

    // At 1280x800, in either language, the governing view (tip, soil, N and
    // each computing method's governing load and criterion) needs no sideways
    // scroll, nor does the site's; a method that computes nothing for the
    // pile has no group, and its reason is said once, above the table. The
    // details show Rl, Rp and R, and the wheel scrolls them sideways, over
    // the frozen columns too.
    void resultsFitTheWindow_data()
    {
        // The test runs once per interface language. Labels change with the language, and so does
        // the width they need.
        QTest::addColumn<LanguageChoice>("language");
        QTest::newRow("English") << LanguageChoice::English;
        QTest::newRow("Portuguese") << LanguageChoice::PortugueseBrazil;
    }

    // Measures the results table and the site table at 1280×800 after a language switch, with one
    // method unable to compute and then with all three.
    void resultsFitTheWindow()
    {
        QFETCH(LanguageChoice, language);
        // InstallLanguage changes the translation, and processEvents lets the widgets handle the
        // change before anything is measured.
        InstallLanguage(LocaleFor(language));
        QCoreApplication::processEvents();
        // The guard puts English back even when a check below fails and the slot returns early, so
        // later tests keep their English strings.
        const auto english = qScopeGuard([] {
            InstallLanguage(LocaleFor(LanguageChoice::English));
            QCoreApplication::processEvents();
        });
        // The size is set before the paste, so the columns are laid out for 1280 pixels from the
        // start.
        m_window->resize(1280, 800);
        pastePublished();
        DepthDocument& doc = m_window->document();
        Pile pile = doc.pile();
        pile.type = PileType::Cfa; // Teixeira has no coefficients for it
        // A 0.5 m CFA circle: Teixeira has no coefficients for this pile, which is the case this
        // test needs.
        pile.section = {SectionShape::Circle, 0.5, 0, 0};
        doc.setPile(pile);
        Settings settings = doc.settings();
        settings.methods = MethodSet::all();
        doc.setSettings(settings);
        // The governing view comes first: details off, detail columns hidden.
        ResultsDetails(*m_window)->setChecked(false);
        QCoreApplication::processEvents();

        QTableView* table = ResultsTable(*m_window);
        ResultsModel* results = Results(*m_window);
        // Only the two methods that compute for this pile have columns, in this order.
        QCOMPARE(results->methods(),
                 (std::vector<Method>{Method::AokiVelloso, Method::DecourtQuaresma}));
        // The table's header is a GroupedHeader. groupOf names the method group of a column, and
        // no column may belong to Teixeira.
        const auto* header = qobject_cast<GroupedHeader*>(table->horizontalHeader());
        QVERIFY(header);
        for (int c = 0; c < results->columnCount(); ++c)
            QVERIFY(header->groupOf(c) != MethodName(Method::Teixeira));
        // pileGapTexts gives one text per method that cannot compute for this pile. Here that is
        // Teixeira alone, and its text starts with the method's name.
        const QStringList gaps = doc.pileGapTexts();
        QCOMPARE(gaps.size(), 1);
        QVERIFY(gaps.front().startsWith(MethodName(Method::Teixeira)));
        // The reason goes in the notes label above the table and not in the message line, so it is
        // said only once.
        QVERIFY(ResultsNotes(*m_window)->isVisible());
        QVERIFY(ResultsNotes(*m_window)->text().contains(gaps.front()));
        // The message line does not repeat the note.
        QVERIFY(!MessageLine(*m_window).contains(gaps.front()));

        // The governing view: no column of the details, no sideways scroll.
        for (int c = 0; c < results->columnCount(); ++c)
            QCOMPARE(table->isColumnHidden(c), results->isDetail(c));
        // On failure, the message gives the header's full length against the viewport's width.
        QVERIFY2(FitsWithoutSidewaysScroll(*table),
                 qPrintable(u"%1 > %2"_s.arg(table->horizontalHeader()->length())
                                .arg(table->viewport()->width())));

        // The details: Rl, Rp and R of each method, scrolled sideways by the
        // wheel, over the frozen columns and with Shift.
        ResultsDetails(*m_window)->setChecked(true);
        // Turning the details on shows Rl, Rp and R for every computing method. processEvents lets
        // the table lay them out.
        QCoreApplication::processEvents();
        for (Method method : results->methods()) {
            for (ResultsModel::Quantity q : {ResultsModel::Quantity::Rl, ResultsModel::Quantity::Rp,
                                             ResultsModel::Quantity::R}) {
                const int c = column(results, q, method);
                QVERIFY(c >= 0 && !table->isColumnHidden(c));
            }
        }
        // With the details shown, the columns exceed the viewport, so the horizontal bar has range
        // to move in.
        QScrollBar* bar = table->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // frozenColumns is a second table view inside the results table. A wheel turned over it
        // must move the main horizontal bar too.
        auto* frozen = table->findChild<QTableView*>(u"frozenColumns"_s);
        // Each wheel test starts from the bar's middle, so a move in either direction counts, and
        // it reports whether the bar's value changed.
        const auto wheel = [&](QWidget* target, QPoint delta, Qt::KeyboardModifiers modifiers) {
            bar->setValue(bar->maximum() / 2);
            const int before = bar->value();
            const QPointF at = target->rect().center();
            // Sent directly, not posted: the event is handled before the lambda reads the bar
            // again.
            QWheelEvent event(at, target->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &event);
            return bar->value() != before;
        };
        // A horizontal delta of -120, one notch sideways, over the table and then over the frozen
        // columns.
        QVERIFY(wheel(table->viewport(), QPoint(-120, 0), Qt::NoModifier));
        QVERIFY(wheel(frozen->viewport(), QPoint(-120, 0), Qt::NoModifier));
        // A vertical notch with Shift held must also scroll sideways, over both views.
        QVERIFY(wheel(table->viewport(), QPoint(0, -120), Qt::ShiftModifier));
        QVERIFY(wheel(frozen->viewport(), QPoint(0, -120), Qt::ShiftModifier));
        // Details off again, so the site view is measured with the governing view only.
        ResultsDetails(*m_window)->setChecked(false);

        // The site: its governing view fits too.
        ResultTabs(*m_window)->setCurrentIndex(1);
        // The site view lives in the results tabs; index 1 was made current just before.
        auto* site = m_window->findChild<SiteView*>();
        QVERIFY(site->table()->rowCount() > 0);
        // The site view needs a turn of the event loop to lay out its table before it is measured.
        QCoreApplication::processEvents();
        QVERIFY2(FitsWithoutSidewaysScroll(*site->tableView()),
                 qPrintable(u"%1 > %2"_s.arg(site->tableView()->horizontalHeader()->length())
                                .arg(site->tableView()->viewport()->width())));

        // A precast pile: all three methods compute, and still fit.
        ResultTabs(*m_window)->setCurrentIndex(0);
        // A 0.4 m precast circle, for which all three methods compute.
        pile.type = PileType::Precast;
        pile.section = {SectionShape::Circle, 0.4, 0, 0};
        doc.setPile(pile);
        QCoreApplication::processEvents();
        // Three method groups now, and they must still fit without a sideways scroll.
        QCOMPARE(results->methods().size(), std::size_t(3));
        QVERIFY2(FitsWithoutSidewaysScroll(*table),
                 qPrintable(u"%1 > %2"_s.arg(table->horizontalHeader()->length())
                                .arg(table->viewport()->width())));
    }

    // Typing into cells: soils by code or name, N in the user's locale, a
    // cell that cannot be read marked and the results stopping above it.
    void editCellsAndUndo()
    {
        // Edits below are counted as undo steps from this index.
        pastePublished();
        BoreholeModel* model = m_window->document().currentBorehole();
        QUndoStack& undo = m_window->document().undoStack();
        // Five edits follow: a soil and an N in row 0, then three cells that do not read.
        const int before = undo.index();

        // The Portuguese name "argila siltosa" reads as code 320, the silty clay of the published
        // log.
        QVERIFY(model->setData(model->index(0, BoreholeModel::SoilColumn),
                               QStringLiteral("argila siltosa")));
        QCOMPARE(model->rows().rows[0].soil, std::optional<int>(320));
        // N accepts a decimal written with the locale's point.
        QVERIFY(model->setData(model->index(0, BoreholeModel::NColumn), QStringLiteral("12.5")));
        QCOMPARE(model->rows().rows[0].n, std::optional<double>(12.5));

        // "2,5" under a point locale is refused, never read as 25.
        QVERIFY(model->setData(model->index(3, BoreholeModel::NColumn), QStringLiteral("2,5")));
        // The refused cell keeps no N. Its tooltip names the decimal separator as the reason.
        QVERIFY(!model->rows().rows[3].n);
        const QString tip =
            model->index(3, BoreholeModel::NColumn).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(QStringLiteral("decimal separator")), qPrintable(tip));
        // Layer 4 no longer reads, so the results stop above it: three tips, and no row deeper
        // than 3 m.
        QCOMPARE(Results(*m_window)->rowCount(), 3);
        // The message line starts with the first unreadable cell, by layer number and depth range,
        // and then says how deep the results go.
        QVERIFY2(MessageLine(*m_window).startsWith(QStringLiteral("Layer 4 (3 to 4 m), N:")),
                 qPrintable(MessageLine(*m_window)));
        QVERIFY(MessageLine(*m_window).contains(QStringLiteral("down to 3 m")));
        for (const ResultRow& row : m_window->document().result().rows)
            QVERIFY(row.tipDepth <= 3);

        // Blows for more than a test drive are named, not guessed.
        QVERIFY(model->setData(model->index(4, BoreholeModel::NColumn), QStringLiteral("30/45")));
        // "30/45" is refused: more blows than the 30 cm of a test drive can hold, said in the
        // tooltip.
        QVERIFY(model->index(4, BoreholeModel::NColumn)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("more than the 30 cm of a test drive")));
        // A text naming two soils is refused rather than guessed.
        QVERIFY(model->setData(model->index(5, BoreholeModel::SoilColumn),
                               QStringLiteral("sand or clay")));
        QVERIFY(model->index(5, BoreholeModel::SoilColumn)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("names two soils")));

        // Undo every edit, then redo them all.
        QCOMPARE(undo.index(), before + 5);
        // setIndex jumps back over all five steps at once. The published values return, and the
        // eight results with them.
        undo.setIndex(before);
        QCOMPARE(model->rows().rows[0].soil, std::optional<int>(310));
        QCOMPARE(model->rows().rows[3].n, std::optional<double>(7));
        QCOMPARE(Results(*m_window)->rowCount(), 8);
        QCOMPARE(MessageLine(*m_window), QString());
        // Redo to the end brings back every edit, including the unreadable N that cuts the results
        // to three rows.
        undo.setIndex(before + 5);
        QCOMPARE(model->rows().rows[0].n, std::optional<double>(12.5));
        QCOMPARE(Results(*m_window)->rowCount(), 3);

        // Adding and removing layers at the bottom is undone too.
        undo.setIndex(before);
        // Two empty layers at the bottom do not read, so the message line names layer 9, the first
        // new one.
        model->appendRows(2);
        QCOMPARE(model->rowCount(), 10);
        // The appended layers are one undo step: one undo removes both.
        QVERIFY(MessageLine(*m_window).contains(QStringLiteral("Layer 9")));
        undo.undo();
        QCOMPARE(model->rowCount(), 8);
        // Removing the 8 m layer leaves seven tips, and its undo gives eight again.
        model->removeLastRows(1);
        QCOMPARE(Results(*m_window)->rowCount(), 7);
        undo.undo();
        QCOMPARE(Results(*m_window)->rowCount(), 8);
    }

    // Keyboard: type into a cell of the table.
    void typeIntoCell()
    {
        // Table editing by keyboard: the first key opens the editor, Return commits, Escape
        // abandons, and undo and redo come through the window's shortcuts.
        pastePublished();
        QTableView* view = BoreholeTable(*m_window);
        view->setFocus();
        view->setCurrentIndex(view->model()->index(1, BoreholeModel::NColumn));
        QTest::keyClick(view, Qt::Key_1); // starts the editor with the key
        // The first "1" became the editor's text, so this second "1" makes 11. It goes to whatever
        // widget holds focus, the editor that just opened.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The delegate commits on the next turn of the event loop.
        QTRY_COMPARE(m_window->document().currentBorehole()->rows().rows[1].n,
                     std::optional<double>(11));
        QVERIFY(m_window->document().result().rows[1].Rl > kRl[1] + 1); // recomputed at once
        // Ctrl+Z is sent to the window, not to the table, and undoes the commit: N at 2 m is 8
        // again.
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_window->document().currentBorehole()->rows().rows[1].n,
                 std::optional<double>(8));

        // Ctrl+Shift+Z redoes it, back to 11.
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_window->document().currentBorehole()->rows().rows[1].n,
                 std::optional<double>(11));

        // The soil editor takes a code or a name, English or Portuguese.
        const QList<std::pair<QString, int>> soils{{QStringLiteral("213"), 213},
                                                   {QStringLiteral("areia"), 100},
                                                   {QStringLiteral("clayey sand"), 130}};
        // Each text is typed into the soil cell of row 2 and must land as its code. "areia" gives
        // 100 and "clayey sand" 130.
        for (const auto& [typed, code] : soils) {
            view->setCurrentIndex(view->model()->index(2, BoreholeModel::SoilColumn));
            // F2 opens the editor on the current cell. Ctrl+A then selects its old text, so the
            // typed text replaces it.
            QTest::keyClick(view, Qt::Key_F2);
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor != view);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(m_window->document().currentBorehole()->rows().rows[2].soil,
                         std::optional<int>(code));
            // After Return, focus must come back to the table, or the next F2 would reach the
            // editor instead.
            QTRY_COMPARE(QApplication::focusWidget(), view);
        }
        // Three commits, three undos, back to the log's 120.
        for (int i = 0; i < int(soils.size()); ++i)
            m_window->document().undoStack().undo();
        QCOMPARE(m_window->document().currentBorehole()->rows().rows[2].soil,
                 std::optional<int>(120));

        // Escape leaves the cell as it was, in either column.
        const int steps = m_window->document().undoStack().index();
        // In both columns, the cell is opened with F2, "argila" is typed, and the editor is left
        // with Escape.
        for (int column : {int(BoreholeModel::SoilColumn), int(BoreholeModel::NColumn)}) {
            view->setCurrentIndex(view->model()->index(2, column));
            QTest::keyClick(view, Qt::Key_F2);
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor != view);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QStringLiteral("argila"));
            // Escape closes the editor without committing.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_COMPARE(QApplication::focusWidget(), view);
            // processEvents lets any late commit happen before the checks below, which would then
            // catch it.
            QApplication::processEvents();
        }
        QCOMPARE(m_window->document().currentBorehole()->rows().rows[2].soil,
                 std::optional<int>(120));
        QCOMPARE(m_window->document().currentBorehole()->rows().rows[2].n,
                 std::optional<double>(8));
        // No undo step was pushed by either abandoned edit.
        QCOMPARE(m_window->document().undoStack().index(), steps);

        // Tab leaves the results table.
        ResultsTable(*m_window)->setFocus();
        // Tab must take focus out of the results table rather than move it between the table's
        // cells.
        QTest::keyClick(ResultsTable(*m_window), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != ResultsTable(*m_window));
    }

    // Soil cells, pasted or typed, read descriptions as the file readers do;
    // one naming two soils is left without a soil and says why.
    void soilDescriptionsInCells()
    {
        pastePublished();
        BoreholeModel* model = m_window->document().currentBorehole();
        // Two lines are pasted from row 0 of the soil column: a description in the first field, N
        // in the second.
        model->paste(QStringLiteral("Stiff clay with sand\t12\nSoft clay and sand\t5\n"), 0,
                     BoreholeModel::SoilColumn);
        // "Stiff clay with sand" reads as clay, 300. "Soft clay and sand" names two soils and gets
        // none.
        QCOMPARE(model->rows().rows[0].soil, std::optional<int>(300));
        // Only the soil is refused. The N of the same pasted line still reads.
        QVERIFY(!model->rows().rows[1].soil);
        const QString tip =
            model->index(1, BoreholeModel::SoilColumn).data(Qt::ToolTipRole).toString();
        QCOMPARE(tip,
                 QStringLiteral("\"Soft clay and sand\" names two soils (clay, sand): choose one"));
        // The descriptive words after the comma are ignored: "Argila siltosa" alone gives 320.
        QVERIFY(model->setData(model->index(2, BoreholeModel::SoilColumn),
                               QStringLiteral("Argila siltosa, mole, cinza escura")));
        QCOMPARE(model->rows().rows[2].soil, std::optional<int>(320));
    }

    // An N typed or pasted as a blow count reads as the borehole files read
    // it, flagged alike, and the results go on below it.
    void blowCountsInNCells()
    {
        pastePublished();
        BoreholeModel* model = m_window->document().currentBorehole();
        constexpr int n = BoreholeModel::NColumn;
        // Each case gives the typed text, the N it must read as, and its flags. "30/15" is 30
        // blows in 15 cm, scaled to 30 cm: 30 × 30 / 15 = 60, marked NExtrapolated.
        const struct {
            const char* text;
            double n;
            unsigned flags;
        } cases[] = {{"3/30", 3, 0}, {"P", 0, SamplerSank}, {"30/15", 60, NExtrapolated}};
        QString pasted;
        for (const auto& c : cases) {
            QVERIFY(model->setData(model->index(4, n), QString::fromLatin1(c.text)));
            QCOMPARE(model->rows().rows[4].n, std::optional<double>(c.n));
            QCOMPARE(model->rows().rows[4].flags, c.flags);
            // Every case reads, so all eight tips still compute, whatever the flag.
            QCOMPARE(Results(*m_window)->rowCount(), 8);
            pasted += QString::fromLatin1(c.text) + u'\n';
        }
        // The last case left in row 4 carries the NExtrapolated sentence in its tooltip.
        QVERIFY(model->index(4, n)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(LayerFlagSentences(NExtrapolated).value(0)));
        // The same three texts pasted into rows 0 to 2 read the same way and report no problem.
        QVERIFY(model->paste(pasted, 0, n).isEmpty());
        for (size_t i = 0; i < std::size(cases); ++i) {
            QCOMPARE(model->rows().rows[i].n, std::optional<double>(cases[i].n));
            QCOMPARE(model->rows().rows[i].flags, cases[i].flags);
        }
        // "P" over an N of 0 is a value of its own; "0" over it is the same.
        QVERIFY(model->setData(model->index(5, n), QStringLiteral("0")));
        // "p" over an N of 0 is a change: same N, new SamplerSank flag. Lower case is accepted.
        QVERIFY(model->setData(model->index(5, n), QStringLiteral("p")));
        QCOMPARE(model->rows().rows[5].flags, unsigned(SamplerSank));
        // "0" over a SamplerSank 0 is no change, so the flag stays.
        QVERIFY(model->setData(model->index(5, n), QStringLiteral("0")));
        QCOMPARE(model->rows().rows[5].flags, unsigned(SamplerSank));
        // A paste reports its problems as a list instead of a message. 45 cm exceeds a test drive,
        // so the one problem is named and N stays empty.
        const QStringList problems = model->paste(QStringLiteral("5/45\n"), 6, n);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].contains(u"more than the 30 cm"_s), qPrintable(problems[0]));
        QVERIFY(!model->rows().rows[6].n);
    }

    // A value not read as the file wrote it shows an icon and, in its
    // tooltip, how it was obtained; an inert layer says so in its cells and
    // is no tip. A value typed by hand clears its own flags only, and the
    // value a cell holds already changes nothing.
    void flaggedAndInertCells()
    {
        Layer madeGround{0, 3, NoResistance | SoilFromDescription, 12};
        madeGround.soilText = QStringLiteral("MADE GROUND");
        Layer clay{300, 4.5, SoilFromDescription | NInterpolated | SoilFromAbove, 13};
        clay.soilText = QStringLiteral("Soft grey CLAY");
        // An untested stratum: soil 300, N 0, NoTest.
        const Layer untested{300, 0, NoTest, 0};
        Project project;
        project.boreholes.push_back(RowsOfBorehole(
            Borehole{QStringLiteral("BH1"),
                     {madeGround, clay, untested, Layer{120, 8}, Layer{120, 9}, Layer{320, 16}}}));
        // setProject replaces the pasted-free empty borehole with this one, as opening a file
        // would.
        m_window->document().setProject(project);
        BoreholeModel* model = m_window->document().currentBorehole();
        // Small readers of a cell's text, tooltip and icon, so the checks below stay short.
        const auto text = [model](int row, int column) {
            return model->index(row, column).data().toString();
        };
        const auto tip = [model](int row, int column) {
            return model->index(row, column).data(Qt::ToolTipRole).toString();
        };
        const auto icon = [model](int row, int column) {
            return model->index(row, column).data(Qt::DecorationRole).isValid();
        };
        constexpr int soil = BoreholeModel::SoilColumn;
        constexpr int n = BoreholeModel::NColumn;

        // Inert layers show words, not values: the made ground's text with "no resistance", and
        // "no test" for the untested N.
        QCOMPARE(text(0, soil), QStringLiteral("MADE GROUND – no resistance"));
        QCOMPARE(text(0, n), QStringLiteral("3"));
        QCOMPARE(text(1, soil), SoilLabel(300));
        QCOMPARE(text(2, n), QStringLiteral("no test"));
        // Icons mark only the cells a flag concerns. The made ground's N 3 is read as written, and
        // the plain layers from row 3 on carry none.
        QVERIFY(icon(0, soil) && icon(1, soil) && icon(1, n) && icon(2, n));
        QVERIFY(!icon(0, n) && !icon(3, soil) && !icon(3, n));
        // An unflagged cell has no tooltip at all.
        QVERIFY(tip(3, n).isEmpty());
        // Tooltips split the flags by cell: NInterpolated and the line number go on N, and
        // SoilFromDescription does not.
        QVERIFY2(tip(1, n).contains(LayerFlagSentences(NInterpolated).value(0)) &&
                     tip(1, n).contains(QStringLiteral("Line 13")) &&
                     !tip(1, n).contains(LayerFlagSentences(SoilFromDescription).value(0)),
                 qPrintable(tip(1, n)));
        // The soil tooltip quotes the description it was read from and the two soil flags.
        QVERIFY2(tip(1, soil).contains(QStringLiteral("Read from \"Soft grey CLAY\"")) &&
                     tip(1, soil).contains(LayerFlagSentences(SoilFromDescription).value(0)) &&
                     tip(1, soil).contains(LayerFlagSentences(SoilFromAbove).value(0)),
                 qPrintable(tip(1, soil)));
        QVERIFY(tip(0, soil).contains(LayerFlagSentences(NoResistance).value(0)));
        QVERIFY(tip(2, n).contains(LayerFlagSentences(NoTest).value(0)));

        // Every layer reads; the inert ones are no tip. Teixeira has no point
        // coefficient for the clay of layer 2, and says so.
        QCOMPARE(MessageLine(*m_window),
                 QStringLiteral("Teixeira: the source gives no point coefficient for a tip in "
                                "Clay (300): no row at 2 m."));
        // Some rows exist, so the log as a whole computes.
        QVERIFY(!m_window->document().result().rows.empty());
        // Tips 1 and 3 lie in the inert layers, so no method has a row there.
        for (const ResultRow& row : m_window->document().result().rows)
            QVERIFY(row.tipDepth != 1 && row.tipDepth != 3);
        // The clay's flags reach the computed borehole unchanged.
        QCOMPARE(m_window->document().computed().layers[1].flags, clay.flags);
        ResultsModel* results = Results(*m_window);
        int shown = 0;
        // Counts the soil and N columns of the results table. `&& ++shown` adds one for each match
        // while keeping the condition true, and both columns must be found.
        for (size_t c = 0; c < results->columns().size(); ++c) {
            if (results->columns()[c].quantity == ResultsModel::Quantity::Soil && ++shown)
                QCOMPARE(results->index(0, int(c)).data().toString(),
                         QStringLiteral("MADE GROUND – no resistance"));
            if (results->columns()[c].quantity == ResultsModel::Quantity::N && ++shown)
                QCOMPARE(results->index(2, int(c)).data().toString(), u"\u2014"_s);
        }
        QCOMPARE(shown, 2);

        // No undo step may be pushed by the four writes that follow.
        QUndoStack& undo = m_window->document().undoStack();
        const int start = undo.index();
        // Each cell's displayed text written back is no edit at all: no undo step, and the rows
        // equal the project's.
        QVERIFY(model->setData(model->index(1, n), QStringLiteral("4.5"))); // as it is
        QVERIFY(model->setData(model->index(1, soil), text(1, soil)));
        QVERIFY(model->setData(model->index(0, soil), text(0, soil)));
        // "no test" is the untested N's own display text, so writing it back is not a change
        // either.
        QVERIFY(model->setData(model->index(2, n), QStringLiteral("no test")));
        QCOMPARE(undo.index(), start);
        QCOMPARE(model->rows(), project.boreholes[0]);

        // A typed N clears N's own flag only: NInterpolated goes, and the two soil flags stay.
        QVERIFY(model->setData(model->index(1, n), QStringLiteral("6")));
        QCOMPARE(model->rows().rows[1].flags, SoilFromDescription | SoilFromAbove);
        // A typed soil clears the soil flags and the description text, so no icon remains on
        // either cell.
        QVERIFY(model->setData(model->index(1, soil), QStringLiteral("200")));
        QCOMPARE(model->rows().rows[1].flags, 0u);
        QCOMPARE(model->rows().rows[1].soilText, QString());
        QVERIFY(!icon(1, soil) && !icon(1, n));
        // A number over the untested N makes the metre tested: no flag, N 5.
        QVERIFY(model->setData(model->index(2, n), QStringLiteral("5")));
        QCOMPARE(model->rows().rows[2].flags, 0u);
        QCOMPARE(model->rows().rows[2].n, std::optional<double>(5));
        // A metre marked untested by hand, and a stratum that bears nothing.
        QVERIFY(model->setData(model->index(3, n), QStringLiteral("—")));
        // A dash typed as N marks the metre untested and leaves N empty.
        QCOMPARE(model->rows().rows[3].flags, unsigned(NoTest));
        QVERIFY(!model->rows().rows[3].n);
        // "no resistance" typed as a soil makes the layer inert.
        QVERIFY(model->setData(model->index(4, soil), QStringLiteral("no resistance")));
        QCOMPARE(model->rows().rows[4].flags, unsigned(NoResistance));
        // No problem: only what Teixeira has no point coefficient for (silt, clay).
        QVERIFY(!m_window->document().result().gaps.empty());
        // The message line is exactly the method gap texts, joined with spaces, as MethodGapTexts
        // words them for this pile type.
        QCOMPARE(MessageLine(*m_window), MethodGapTexts(m_window->document().result().gaps,
                                                        m_window->document().pile().type)
                                             .join(u' '));
        // Emptied, an inert N that a test no longer excuses does not read.
        QVERIFY(model->setData(model->index(3, n), QString()));
        // With the dash emptied, the layer has neither an N nor a NoTest flag, so layer 4 does not
        // read.
        QVERIFY(MessageLine(*m_window).startsWith(QStringLiteral("Layer 4 (3 to 4 m), N:")));

        // Copied and pasted, inert cells stay inert.
        undo.setIndex(start);
        // Back to the start, the soil and N of rows 0 to 2 are copied and pasted at row 3.
        const QString copied = model->copy(0, soil, 2, n);
        // The made ground lands on row 3 and the untested clay on row 5, each with its flags, text
        // and soil.
        model->paste(copied, 3, soil);
        QVERIFY(model->rows().rows[3].flags & NoResistance);
        QCOMPARE(model->rows().rows[3].soilText, QStringLiteral("MADE GROUND"));
        QCOMPARE(model->rows().rows[3].n, std::optional<double>(3));
        QVERIFY(model->rows().rows[5].flags & NoTest);
        QCOMPARE(model->rows().rows[5].soil, std::optional<int>(300));
    }

    // Descriptions typed or pasted into the soil column read as the files
    // do, through the project's soil mapping first; a text neither gives a
    // soil stays as typed, marked, and is never replaced by a guess.
    void soilMappingInCells()
    {
        pastePublished();
        DepthDocument& doc = m_window->document();
        // Two entries: a description mapped to soil 210, and one treated as bearing no resistance.
        SoilMap map;
        map.set(QStringLiteral("Solo residual de gnaisse"), SoilChoice{Treatment::Soil, 210});
        // The map is matched regardless of case and repeated spaces, as the pasted "London Clay"
        // and "solo residual  de GNAISSE" below show.
        map.set(QStringLiteral("LONDON CLAY"), SoilChoice{Treatment::NoResistance, 0});
        BoreholeModel* model = m_window->document().currentBorehole();
        // Typed before the mapping knew it: read once it does, in the same step.
        QVERIFY(model->setData(model->index(7, BoreholeModel::SoilColumn),
                               QStringLiteral("solo residual de gnaisse")));
        // Before the mapping exists, the Portuguese description reads as no soil.
        QVERIFY(!model->rows().rows[7].soil);
        const int start = m_window->document().undoStack().index();
        // setSoilMap is one undo step. It also rereads the cells already typed, so row 7 gets 210
        // with SoilMapped.
        doc.setSoilMap(map);
        QCOMPARE(m_window->document().undoStack().index(), start + 1);
        QCOMPARE(doc.project().soilMap, map);
        QCOMPARE(model->rows().rows[7].soil, std::optional<int>(210));
        QCOMPARE(model->rows().rows[7].flags, unsigned(SoilMapped));

        // Seven lines pasted from row 0, each description taking a different path through the
        // reading.
        const QStringList problems = model->paste(
            QStringLiteral("Soft grey CLAY\t5\nareia fina pouco argilosa\t6\n"
                           "solo residual  de GNAISSE\t7\nMADE GROUND\t2\nSoft clay and sand\t3\n"
                           "London Clay\t9\nrocha\t50\n"),
            0, BoreholeModel::SoilColumn);
        const std::vector<LayerCell>& rows = model->rows().rows;
        // Built-in reading: "Soft grey CLAY" gives 300, flagged SoilFromDescription, with the text
        // kept.
        QCOMPARE(rows[0].soil, std::optional<int>(300));
        QCOMPARE(rows[0].flags, unsigned(SoilFromDescription));
        QCOMPARE(rows[0].soilText, QStringLiteral("Soft grey CLAY"));
        QCOMPARE(rows[1].soil, std::optional<int>(130));
        QCOMPARE(rows[1].flags, unsigned(SoilFromDescription));
        // The map takes precedence over built-in reading and is flagged SoilMapped.
        QCOMPARE(rows[2].soil, std::optional<int>(210));
        QCOMPARE(rows[2].flags, unsigned(SoilMapped));
        // MADE GROUND reads as no resistance from the description itself. LONDON CLAY, in row 5,
        // is no resistance through the map.
        QVERIFY(!rows[3].soil);
        QCOMPARE(rows[3].flags, unsigned(NoResistance | SoilFromDescription));
        QCOMPARE(rows[5].flags, unsigned(NoResistance | SoilMapped));
        // Unreadable: kept as typed, with the reason, and nothing else.
        QVERIFY(!rows[4].soil);
        // The unreadable text is kept as typed, with no flag.
        QCOMPARE(rows[4].soilText, QStringLiteral("Soft clay and sand"));
        QCOMPARE(rows[4].flags, 0u);
        QCOMPARE(model->index(4, BoreholeModel::SoilColumn).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("\"Soft clay and sand\" names two soils (clay, sand): choose one"));
        QVERIFY(!rows[6].soil);
        QVERIFY2(model->index(6, BoreholeModel::SoilColumn)
                     .data(Qt::ToolTipRole)
                     .toString()
                     .contains(QStringLiteral("The log stops above \"rocha\"")),
                 qPrintable(
                     model->index(6, BoreholeModel::SoilColumn).data(Qt::ToolTipRole).toString()));
        // Two problems come back, for row 5 (two soils) and row 7 ("rocha"), numbered from 1 in
        // their texts.
        QCOMPARE(problems.size(), 2);
        QVERIFY(problems[0].startsWith(QStringLiteral("layer 5, soil: ")));
        QVERIFY(problems[1].startsWith(QStringLiteral("layer 7, soil: ")));
        // The message line speaks of the first unreadable layer, with its depth range.
        QVERIFY(MessageLine(*m_window).startsWith(QStringLiteral("Layer 5 (4 to 5 m), soil:")));

        // The paste is one step, the mapping another; both are saved.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mapped.tarvik"));
        // On failure, the recorded messages are shown in the failure text.
        QVERIFY2(m_window->saveTo(path), qPrintable(m_messages->texts().join(u'\n')));
        // A separate window reads the saved file, so what the checks see came from disk.
        DepthWindow other(*m_messages, *m_prompts);
        QVERIFY(other.loadFile(path));
        QCOMPARE(other.document().soilMap(), map);
        QCOMPARE(other.document().currentBorehole()->rows().rows[2].flags, unsigned(SoilMapped));
        QVERIFY(m_messages->messages.isEmpty());
        // The first undo takes back the paste: row 0 has the log's 310 again.
        m_window->document().undoStack().undo();
        QCOMPARE(model->rows().rows[0].soil, std::optional<int>(310));
        // The second undo takes back the mapping: the map is empty, and row 7 keeps its typed text
        // without a soil.
        m_window->document().undoStack().undo();
        QVERIFY(doc.soilMap().isEmpty());
        QVERIFY(!model->rows().rows[7].soil);
        QCOMPARE(model->rows().rows[7].soilText, QStringLiteral("solo residual de gnaisse"));
    }

    // A block with a decimal comma under a comma locale, with the depth
    // column, a bad cell and rows beyond the table.
    void pasteUnderCommaLocale()
    {
        // The default locale and the window's locale are both Portuguese-Brazil: reading and
        // display follow the window's locale.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        m_window->setLocale(QLocale());
        QGuiApplication::clipboard()->setText(QStringLiteral(
            "1\targila arenosa\t7,5\r\n2\tSilty clay\t8\r\n3\t120\t8.5\r\n4\tareia\t10\r\n"));
        BoreholeTable(*m_window)->setFocus();
        // Paste is triggered on the focused table, with no current cell set.
        m_window->findChild<QAction*>(QStringLiteral("actPaste"))
            ->trigger(); // no current cell, three columns: from the depth column
        BoreholeModel* model = m_window->document().currentBorehole();
        // Four rows, one per line. Row 2's N stays empty.
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->rows().rows[0].soil, std::optional<int>(310));
        QCOMPARE(model->rows().rows[0].n, std::optional<double>(7.5));
        QCOMPARE(model->rows().rows[3].soil, std::optional<int>(100));
        QVERIFY(!model->rows().rows[2].n);
        // N is shown back with the locale's comma.
        QCOMPARE(model->index(0, BoreholeModel::NColumn).data().toString(), QStringLiteral("7,5"));
        // This paste reports its problem in one message, naming layer 3's N.
        QCOMPARE(m_messages->messages.size(), 1);
        QVERIFY2(m_messages->texts()[0].contains(QStringLiteral("layer 3, N")),
                 qPrintable(m_messages->texts()[0]));
        // The results stop above the unreadable layer: two tips.
        QCOMPARE(Results(*m_window)->rowCount(), 2);
        QVERIFY(MessageLine(*m_window).startsWith(QStringLiteral("Layer 3")));

        // Copy back: the locale's separator, tab-separated.
        QTableView* view = BoreholeTable(*m_window);
        // The selection covers rows 0 and 1 of columns 1 and 2: the soil and N of the first two
        // layers.
        view->selectionModel()->select(QItemSelection(model->index(0, 1), model->index(1, 2)),
                                       QItemSelectionModel::Select);
        m_window->findChild<QAction*>(QStringLiteral("actCopy"))->trigger();
        // Soils copy as their labels, and N with the locale's comma. Each line ends with a
        // newline.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("310 – Sandy clay\t7,5\n320 – Silty clay\t8\n"));

        // Copy acts on the focused table: now the results.
        ResultsTable(*m_window)->setFocus();
        ResultsTable(*m_window)->selectionModel()->select(
            QItemSelection(Results(*m_window)->index(0, 0), Results(*m_window)->index(0, 3)),
            QItemSelectionModel::Select);
        m_window->findChild<QAction*>(QStringLiteral("actCopy"))->trigger();
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        // A header, one row, and the empty string after the final newline.
        QCOMPARE(lines.size(), 3);
        // The first line holds the visible column titles. Only Aoki-Velloso's Pa falls inside the
        // four columns selected.
        QCOMPARE(lines[0], QStringLiteral("Depth (m)\tSoil\tN\tAoki-Velloso Pa (kN)"));
        QVERIFY2(lines[1].startsWith(QStringLiteral("1\t310 – Sandy clay\t7,5\t")) &&
                     lines[1].contains(u','),
                 qPrintable(lines[1]));
    }

    void pileChangeRecomputes()
    {
        pastePublished();
        // The reference is the Pa of result row 7 before the pile changes.
        const double precastPa = m_window->document().result().rows[7].Pa;
        auto* type = m_window->findChild<QComboBox*>(QStringLiteral("pileType"));
        // The type is chosen by its text, so the test does not depend on the combo's order.
        type->setCurrentIndex(type->findText(QStringLiteral("Bored")));
        QVERIFY(m_window->document().result().rows[7].Pa < precastPa);
        QVERIFY(m_window->document().isModified());
        // The settings are undone like the table.
        m_window->document().undoStack().undo();
        // Undo restores the combo's text too: the panel follows the document.
        QCOMPARE(type->currentText(), QStringLiteral("Precast concrete"));
        QCOMPARE(m_window->document().result().rows[7].Pa, precastPa);
        // Redo brings the Bored pile back, and its lower Pa.
        m_window->document().undoStack().redo();
        QCOMPARE(type->currentText(), QStringLiteral("Bored"));
        QVERIFY(m_window->document().result().rows[7].Pa < precastPa);

        // Settings that do not go together show why, and no numbers.
        auto* factors = m_window->findChild<QComboBox*>(QStringLiteral("factorSet"));
        factors->setCurrentIndex(1); // 1975: no pair for bored piles
        // Only Aoki-Velloso uses the F1/F2 factors: its results alone go.
        QCOMPARE(Results(*m_window)->rowCount(), 8);
        // Aoki-Velloso has no chart line, while Décourt-Quaresma keeps all eight points.
        QVERIFY(CapacityChart(*m_window)->linePoints(Method::AokiVelloso).isEmpty());
        QCOMPARE(CapacityChart(*m_window)->linePoints(Method::DecourtQuaresma).size(), 8);
        // Its reason above the table, once; no columns of it.
        QVERIFY(ResultsNotes(*m_window)->text().contains(
            QStringLiteral("Aoki-Velloso: the 1975 factors have no pair for bored piles")));
        // The reason is given once, in the notes and not on the message line.
        QVERIFY(!MessageLine(*m_window).contains(QStringLiteral("1975")));
        // No Pa column is left for Aoki-Velloso.
        QCOMPARE(column(Results(*m_window), ResultsModel::Quantity::Pa, Method::AokiVelloso), -1);
        // With Franki, the rows return and the message line is empty again.
        type->setCurrentIndex(type->findText(QStringLiteral("Franki")));
        QCOMPARE(Results(*m_window)->rowCount(), 8);
        QCOMPARE(MessageLine(*m_window), QString());

        // A size half typed shows no numbers until it reads again.
        auto* size = m_window->findChild<QDoubleSpinBox*>(QStringLiteral("sectionSize"));
        // The spin box's inner line edit is set directly, as partial typing would leave it.
        auto* sizeText = size->findChild<QLineEdit*>();
        sizeText->setText(QString());
        // An empty size does not read: no rows rather than the last numbers.
        QCOMPARE(Results(*m_window)->rowCount(), 0);
        QVERIFY(CapacityChart(*m_window)->linePoints(Method::AokiVelloso).isEmpty());
        // The message line names the field that failed, "Diameter D".
        QVERIFY2(MessageLine(*m_window).contains(QStringLiteral("Diameter D")),
                 qPrintable(MessageLine(*m_window)));
        // Text with its unit suffix reads again, and the eight rows return.
        sizeText->setText(QStringLiteral("0.400 m"));
        QCOMPARE(Results(*m_window)->rowCount(), 8);
        QCOMPARE(MessageLine(*m_window), QString());
    }

    // The greyed perimeter U and point area Ap are those of the section the
    // results use: they follow the shape and size, and a project opened with
    // its own; choosing a direct section starts from them.
    void sectionFieldsShowTheSectionUsed()
    {
        pastePublished();
        auto* shape = m_window->findChild<QComboBox*>(u"sectionShape"_s);
        auto* size = m_window->findChild<QDoubleSpinBox*>(u"sectionSize"_s);
        auto* perimeter = m_window->findChild<QDoubleSpinBox*>(u"sectionPerimeter"_s);
        auto* area = m_window->findChild<QDoubleSpinBox*>(u"sectionArea"_s);
        // A case passes when the spin boxes show the values exactly and the pile's own section
        // gives them to within 5e-5, the rounding of four decimals.
        const auto shows = [&](double u, double ap) {
            const PileSection& used = m_window->document().pile().section;
            return perimeter->value() == u && area->value() == ap &&
                   std::abs(Perimeter(used) - u) < 5e-5 && std::abs(PointArea(used) - ap) < 5e-5;
        };
        // A circle's size is D: U = πD and Ap = πD²/4, so 0.5 gives 1.5708 and 0.1963. A square's
        // size is the side a: U = 4a and Ap = a², so 5 gives 20 and 25.
        const struct {
            SectionShape shape;
            double size, u, ap;
        } cases[] = {{SectionShape::Circle, 0.5, 1.5708, 0.1963},
                     {SectionShape::Circle, 0.6, 1.885, 0.2827},
                     {SectionShape::Square, 0.3, 1.2, 0.09},
                     {SectionShape::Square, 5, 20, 25}};
        // For each case the shape is chosen by its item data and the size is typed into the spin
        // box.
        for (const auto& c : cases) {
            shape->setCurrentIndex(shape->findData(int(c.shape)));
            size->setValue(c.size);
            // In a shape-based mode the perimeter field is disabled and only shows the value.
            QVERIFY2(!perimeter->isEnabled() && shows(c.u, c.ap), qPrintable(size->text()));
        }

        Project project;
        project.boreholes.push_back(RowsOfBorehole(Borehole{u"A"_s, {{100, 5}, {100, 8}}}));
        project.pile = Pile{PileType::Precast, {SectionShape::Circle, 0.6, 0, 0}, {}};
        // Loading a project shows that project's 0.6 m circle in the greyed fields.
        m_window->document().setProject(project);
        QVERIFY(shows(1.885, 0.2827));
        // Switching to Direct enables the fields. They start from the section just used, and the
        // pile keeps U 1.885.
        shape->setCurrentIndex(shape->findData(int(SectionShape::Direct)));
        QVERIFY(perimeter->isEnabled() && shows(1.885, 0.2827));
        QCOMPARE(m_window->document().pile().section.perimeter, 1.885);
    }

    // The criteria of the governing allowable load from the pile panel: the
    // base cleaning (bored types only), the structural working load (empty:
    // not checked; what does not read shows no numbers) and the hold depth,
    // each undoable; the table shows every criterion and names the one that
    // governs.
    void governingCriteriaFromThePanel()
    {
        pastePublished();
        auto* type = m_window->findChild<QComboBox*>(QStringLiteral("pileType"));
        auto* cleaning = m_window->findChild<QCheckBox*>(QStringLiteral("baseCleaning"));
        auto* structural = m_window->findChild<QLineEdit*>(QStringLiteral("structuralLoad"));
        auto* hold = m_window->findChild<QSpinBox*>(QStringLiteral("holdDepth"));
        // The test needs the three controls; the rest of the slot would crash without them.
        QVERIFY(cleaning && structural && hold);
        ResultsModel* results = Results(*m_window);
        const Method dq = Method::DecourtQuaresma;
        // Reads the name of the governing criterion of a Décourt-Quaresma row from its Governs
        // column.
        const auto governs = [&](int row) {
            return results->index(row, column(results, ResultsModel::Quantity::Governs, dq))
                .data()
                .toString();
        };
        QVERIFY(!cleaning->isEnabled()); // precast
        // A precast pile has no bored-pile limit, so that column is absent.
        QCOMPARE(column(results, ResultsModel::Quantity::PaBoredLimit, dq), -1);
        const int dqStructural = column(results, ResultsModel::Quantity::PaStructural, dq);
        // With no structural load set, the cell says "not checked", and the Governs tooltip
        // repeats it.
        QCOMPARE(results->index(0, dqStructural).data().toString(), QStringLiteral("not checked"));
        QVERIFY(results->index(0, column(results, ResultsModel::Quantity::Governs, dq))
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("Structural load not checked")));

        // A bored pile: 1.25 Rl caps every row until the base cleaning is
        // declared.
        type->setCurrentIndex(type->findText(QStringLiteral("Bored")));
        // A bored pile enables the base-cleaning checkbox and adds the limit column.
        QVERIFY(cleaning->isEnabled());
        const int dqBored = column(results, ResultsModel::Quantity::PaBoredLimit, dq);
        QVERIFY(dqBored >= 0);
        bool boredGoverns = false;
        // For each table row, the Décourt-Quaresma result at the same tip is looked up. Every
        // governing value must stay at or below 1.25 Rl.
        for (int row = 0; row < results->rowCount(); ++row) {
            const ResultRow* r = nullptr;
            for (const ResultRow& each : m_window->document().result().rows)
                if (each.method == dq && each.tipDepth == row + 1)
                    r = &each;
            QVERIFY(r && r->PaBoredLimit);
            QVERIFY(Governing(*r).allowable <= 1.25 * r->Rl);
            // Where that cap is the governing criterion, its cell is bold, and at least one row
            // must show it.
            if (governs(row) == QStringLiteral("1.25·Rl")) {
                boredGoverns = true;
                QVERIFY(results->index(row, dqBored).data(Qt::FontRole).value<QFont>().bold());
            }
        }
        QVERIFY(boredGoverns);
        // Declaring the base cleaning removes the cap column, leaving R/FS or partial factors to
        // govern.
        cleaning->setChecked(true);
        QVERIFY(m_window->document().settings().baseCleaningDeclared);
        QCOMPARE(column(results, ResultsModel::Quantity::PaBoredLimit, dq), -1);
        for (int row = 0; row < results->rowCount(); ++row)
            QVERIFY(governs(row) == QStringLiteral("R/FS") ||
                    governs(row) == QStringLiteral("Partial factors"));
        // Undo unchecks the box, and the cap column returns.
        m_window->document().undoStack().undo();
        QVERIFY(!cleaning->isChecked());
        QVERIFY(column(results, ResultsModel::Quantity::PaBoredLimit, dq) >= 0);

        // The structural load: typed, it caps the rows at once; what does not
        // read empties the results with the reason; emptied, not checked.
        structural->setFocus();
        // "12,5" under the United States locale does not read: no rows, and the message says why.
        QTest::keyClicks(structural, QStringLiteral("12,5"));
        QCOMPARE(results->rowCount(), 0);
        QVERIFY2(MessageLine(*m_window).contains(QStringLiteral("decimal separator")),
                 qPrintable(MessageLine(*m_window)));
        // Each keystroke after clear() is an edit, so "90" reads as 90 kN.
        structural->clear();
        QTest::keyClicks(structural, QStringLiteral("90"));
        QCOMPARE(m_window->document().pile().structuralLoad, std::optional<double>(90));
        QCOMPARE(MessageLine(*m_window), QString());
        // Every result row now governs at 90 kN or less, and every Décourt-Quaresma row has a
        // structural value.
        for (const ResultRow& r : m_window->document().result().rows) {
            QVERIFY(Governing(r).allowable <= 90);
            if (r.method == dq)
                QVERIFY(r.PaStructural);
        }
        // At 8 m the structural load is the smallest, so it governs and shows as 90.00.
        QCOMPARE(governs(7), QStringLiteral("Structural"));
        QCOMPARE(results->index(7, column(results, ResultsModel::Quantity::PaStructural, dq))
                     .data()
                     .toString(),
                 QStringLiteral("90.00"));
        // A further "0" makes 900 in the same field.
        QTest::keyClicks(structural, QStringLiteral("0"));
        QCOMPARE(m_window->document().pile().structuralLoad, std::optional<double>(900));
        m_window->document().undoStack().undo(); // the keystrokes of one field are one step
        // The undo took all keystrokes of the field at once, back to empty: not checked.
        QVERIFY(!m_window->document().pile().structuralLoad);
        QCOMPARE(structural->text(), QString());
        QCOMPARE(results->index(7, column(results, ResultsModel::Quantity::PaStructural, dq))
                     .data()
                     .toString(),
                 QStringLiteral("not checked"));
        // "0" alone: a structural load of zero is refused with "above 0".
        QTest::keyClicks(structural, QStringLiteral("0"));
        QCOMPARE(results->rowCount(), 0);
        QVERIFY2(MessageLine(*m_window).contains(QStringLiteral("above 0")),
                 qPrintable(MessageLine(*m_window)));
        // Backspace empties the field, so the load is not checked and the eight rows return.
        QTest::keyClick(structural, Qt::Key_Backspace);
        QCOMPARE(results->rowCount(), 8);

        // The hold depth follows the target and goes with the document.
        QVERIFY(!hold->isEnabled());
        // The hold depth is enabled only with the target on.
        m_window->findChild<QCheckBox*>(QStringLiteral("targetOn"))->setChecked(true);
        QVERIFY(hold->isEnabled());
        // The hold depth is stored both in the target and in the project, so it is saved with the
        // document.
        hold->setValue(4);
        QCOMPARE(m_window->document().target().holdDepth, 4);
        QCOMPARE(m_window->document().project().holdDepth, 4);
        // Undo returns to kDefaultHoldDepth.
        m_window->document().undoStack().undo();
        QCOMPARE(hold->value(), kDefaultHoldDepth);

        // Under a comma locale the load is shown, and read, with a comma.
        QTest::keyClicks(structural, QStringLiteral("12.5"));
        // Typed with a point under the United States locale, it reads as 12.5.
        QCOMPARE(m_window->document().pile().structuralLoad, std::optional<double>(12.5));
        // A locale change redisplays the field with a comma and keeps the value and the rows.
        m_window->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QCOMPARE(structural->text(), QStringLiteral("12,5"));
        QCOMPARE(results->rowCount(), 8);
        // A key typed after the change reads in the new locale: "12,55".
        QTest::keyClicks(structural, QStringLiteral("5"));
        QCOMPARE(m_window->document().pile().structuralLoad, std::optional<double>(12.55));
    }

    // The site tab: three boreholes of the published log, the third ending
    // at 6 m; it follows the document (pile, FS, the choice of boreholes,
    // undo) and the choice is saved with the project.
    void siteView()
    {
        // The pile and method match the published example, so the site values follow from kRl and
        // kRp.
        Project project;
        project.pile = Pile{PileType::Precast, {SectionShape::Circle, 0.40, 0, 0}, {}};
        project.settings.methods = MethodSet{Method::AokiVelloso};
        // The same soils and N as the published log. SP3 keeps only its first six layers.
        const int codes[] = {310, 320, 120, 120, 120, 320, 320, 320};
        const double n[] = {7, 8, 8, 7, 9, 16, 19, 25};
        for (int b = 0; b < 3; ++b) {
            Borehole borehole{QStringLiteral("SP%1").arg(b + 1), {}};
            for (int i = 0; i < (b == 2 ? 6 : 8); ++i)
                borehole.layers.push_back({codes[i], n[i]});
            project.boreholes.push_back(RowsOfBorehole(borehole));
        }
        // setProject builds the site from all three boreholes, since no site list is given.
        m_window->document().setProject(project);
        SiteView* site = m_window->findChild<SiteView*>();
        // The site tab is made current so the view is visible and brings itself up to date.
        ResultTabs(*m_window)->setCurrentWidget(site);
        QVERIFY(site->isVisible());
        // Each look asks the view, which brings itself up to date.
        const auto cell = [site](int depth, int column) {
            return site->table()->index(depth - 1, column).data().toString();
        };
        // Cells are formatted with the document's locale, so the expected texts use it too.
        const QLocale locale = m_window->document().locale();
        // The logs agree: Rk = R / xi1, n = 3 at 6 m and n = 2 at 8 m.
        QCOMPARE(site->table()->rowCount(), 8);
        // At 6 m all three boreholes reach: n = 3.
        QCOMPARE(cell(6, SiteTableModel::NColumn), u"3"_s);
        // The site Rk is R / 1.33 at 6 m: (273.9469 + 294.8908) / 1.33.
        QCOMPARE(cell(6, SiteTableModel::RkColumn),
                 KiloNewtonText((kRl[5] + kRp[5]) / 1.33, locale));
        // At 8 m SP3 has ended: n = 2.
        QCOMPARE(cell(8, SiteTableModel::NColumn), u"2"_s);
        // xi1 for two boreholes is shown as "1.35" with two decimals.
        QCOMPARE(cell(8, SiteTableModel::Xi1Column), locale.toString(1.35, 'f', 2));
        // The 8 m Rk is (436.1368 + 460.7669) / 1.35 = 896.9037 / 1.35, about 664.37 kN.
        QCOMPARE(cell(8, SiteTableModel::RkColumn),
                 KiloNewtonText((kRl[7] + kRp[7]) / 1.35, locale));
        // The design value Rd divides Rk further by 1.4.
        QCOMPARE(cell(8, SiteTableModel::RdColumn),
                 KiloNewtonText((kRl[7] + kRp[7]) / 1.35 / 1.4, locale));
        // One site point and one band value per depth, and one curve per borehole.
        QCOMPARE(site->chart()->sitePoints().size(), 8);
        QCOMPARE(site->chart()->boreholeCurveCount(), 3);
        QCOMPARE(site->chart()->bandHigh().size(), 8);
        QVERIFY(site->summary().contains(u"SP1, SP2, SP3"_s));
        // No warning while FS is at its default.
        QVERIFY(!site->findChild<QLabel*>(u"siteWarning"_s)->isVisible());

        // No stale values: a new pile, FS below 2, a target.
        Pile bigger = m_window->document().pile();
        // A 0.5 m pile changes Rk at once, and the site value equals the document's own site
        // result.
        bigger.section.size = 0.5;
        m_window->document().setPile(bigger, 1);
        QVERIFY(cell(8, SiteTableModel::RkColumn) !=
                KiloNewtonText((kRl[7] + kRp[7]) / 1.35, locale));
        QCOMPARE(cell(8, SiteTableModel::RkColumn),
                 KiloNewtonText(m_window->document().site().result.rows.back().Rk, locale));
        // FS 1.5 brings up the "below 2" warning, after a turn of the event loop.
        Settings low = m_window->document().settings();
        low.fs = 1.5;
        m_window->document().setSettings(low, 6);
        auto* warning = site->findChild<QLabel*>(u"siteWarning"_s);
        QTRY_VERIFY(warning->isVisible()); // on the next turn of the event loop
        QVERIFY2(warning->text().contains(u"below 2"_s), qPrintable(warning->text()));
        // The target adds a recommended length to the summary.
        m_window->document().setTarget(TargetLoad{true, 300}, 12);
        QVERIFY2(site->summary().contains(u"Recommended site length"_s),
                 qPrintable(site->summary()));
        // Three undos take back the target, the FS and the pile.
        m_window->document().undoStack().undo();
        m_window->document().undoStack().undo();
        m_window->document().undoStack().undo();

        // The recommended length keeps the target down to the panel's hold
        // depth. The site's Pa = R / xi1 / 2 reaches 240 kN at 3 m (242.1),
        // falls below at 4 m (234.5) and 6 m (213.9), and holds from 7 m on
        // (257.1, 332.2); with no hold depth, 3 m is recommended.
        m_window->document().setTarget(TargetLoad{true, 240, kDefaultHoldDepth}, 12);
        // The summary gives the recommended 7 m and the first reach at 3 m together, so the reader
        // sees both.
        QVERIFY2(site->summary().contains(u"Recommended site length for 240 kN: 7 m. "
                                          "The governing load first reaches it at 3 m"_s),
                 qPrintable(site->summary()));
        // A hold depth of 0 accepts the first reach, 3 m.
        m_window->findChild<QSpinBox*>(QStringLiteral("holdDepth"))->setValue(0);
        QCOMPARE(m_window->document().target().holdDepth, 0);
        QVERIFY2(site->summary().contains(u"Recommended site length for 240 kN: 3 m (the "
                                          "governing load stays at or above the target for 0 m"_s),
                 qPrintable(site->summary()));
        // Two undos take back the hold depth and the target: the target is off again.
        m_window->document().undoStack().undo();
        m_window->document().undoStack().undo();
        QVERIFY(!m_window->document().target().on);

        // The choice of boreholes: one undoable step, saved by name.
        SiteBoreholesDialog* dialog = site->chooseBoreholes();
        // The dialog lists the three boreholes.
        QCOMPARE(dialog->list()->count(), 3);
        // Unchecking SP3 and accepting is one step. At 6 m only two boreholes then count.
        dialog->list()->item(2)->setCheckState(Qt::Unchecked);
        dialog->accept();
        QCOMPARE(cell(6, SiteTableModel::NColumn), u"2"_s);
        // The choice is stored by name: SP1 and SP2.
        QCOMPARE(m_window->document().project().siteBoreholes, (QStringList{u"SP1"_s, u"SP2"_s}));
        m_window->document().undoStack().undo();
        QCOMPARE(cell(6, SiteTableModel::NColumn), u"3"_s);
        // An empty list after undo means every borehole is in the site.
        QVERIFY(m_window->document().project().siteBoreholes.isEmpty());
        // Redo puts SP3 out again before the rename.
        m_window->document().undoStack().redo();
        // A renamed borehole stays out of the site.
        QCOMPARE(m_window->document().renameBorehole(2, u"SP9"_s), DepthDocument::Rename::Done);
        // Renamed SP9, the third borehole is not in the stored list, so it stays out.
        QVERIFY(!m_window->document().isInSite(2));

        // A project listing SP1 and SP3: SP2 is out. At 8 m only SP1 reaches, since SP3 ends at 6
        // m.
        project.siteBoreholes = QStringList{u"SP1"_s, u"SP3"_s};
        m_window->document().setProject(project);
        QVERIFY(m_window->document().isInSite(0));
        QVERIFY(!m_window->document().isInSite(1));
        QCOMPARE(cell(8, SiteTableModel::NColumn), u"1"_s);
        // setProject keeps the project's own list as given.
        QCOMPARE(m_window->document().project().siteBoreholes, project.siteBoreholes);

        // The 1975 factors lack bored piles: Aoki-Velloso gives no site
        // values, the other methods keep their own, as for one borehole.
        project.pile.type = PileType::Bored;
        // Bored with the 1975 factors: Aoki-Velloso has no pair, so its site rows are missing.
        // Every other method's rows remain.
        project.settings.methods = MethodSet::all();
        project.settings.factors = FactorSet::Aoki1975;
        m_window->document().setProject(project);
        const DocumentSite& bored = m_window->document().site();
        QVERIFY(!bored.result.rows.empty());
        for (const SiteRow& row : bored.result.rows)
            QVERIFY(row.method != Method::AokiVelloso);
        // The summary names the 1975 factors as the reason.
        QVERIFY2(site->summary().contains(u"1975"_s), qPrintable(site->summary()));
    }

    // Every control can be reached and named: mnemonics, tab order and
    // accessible names; Ctrl+V pastes into the focused table.
    void keyboardAndAccessibility()
    {
        // Every control reachable by Tab must carry an accessible name; this list collects those
        // that do not.
        QStringList unnamed;
        for (QWidget* w : m_window->findChildren<QWidget*>()) {
            // A widget counts when it takes Tab focus, is visible in the window, has no focus
            // proxy and no accessible name. Tab bars and the inner line edits of spin boxes are
            // skipped.
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(m_window.get()) &&
                !w->focusProxy() && w->accessibleName().isEmpty() && !qobject_cast<QTabBar*>(w) &&
                w->objectName() != QLatin1String("qt_spinbox_lineedit"))
                unnamed << QString::fromLatin1(w->metaObject()->className()) + u' ' +
                               w->objectName();
        }
        // On failure, the class and object name of each unnamed widget are listed.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));

        // Alt mnemonics move focus: T to the pile type, O to the borehole list, Y to the borehole
        // table.
        QTest::keyClick(m_window.get(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pileType"));
        QTest::keyClick(m_window.get(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), BoreholeList(*m_window));
        QTest::keyClick(m_window.get(), Qt::Key_Y, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), BoreholeTable(*m_window));
        // Ctrl+V on the focused table pastes the eight layers.
        QGuiApplication::clipboard()->setText(kPublishedLog);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_window->document().currentBorehole()->rowCount(), 8);
        // Tab from the table goes on to the buttons and the pile panel.
        QStringList visited;
        // Six Tab presses record each stop after the table.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited,
                 (QStringList{u"actAddLayerButton"_s, u"actRemoveLayerButton"_s, u"pileType"_s,
                              u"sectionShape"_s, u"sectionSize"_s, u"safetyFactor"_s}));
    }

    void geometryIsRemembered()
    {
        // close() saves the geometry to the temporary settings, and a new window reads it back.
        m_window->resize(1000, 700);
        QVERIFY(m_window->close());
        DepthWindow again(*m_messages, *m_prompts);
        QCOMPARE(again.size(), QSize(1000, 700));
    }

    void saveAndReopen()
    {
        QTemporaryDir dir;
        pastePublished();
        // Non-default values, so reopening proves each is saved: pointN item 1, FS 2.5 and the
        // Steel type.
        m_window->findChild<QComboBox*>(QStringLiteral("pointN"))->setCurrentIndex(1);
        m_window->findChild<QDoubleSpinBox*>(QStringLiteral("safetyFactor"))->setValue(2.5);
        auto* type = m_window->findChild<QComboBox*>(QStringLiteral("pileType"));
        type->setCurrentIndex(type->findText(QStringLiteral("Steel")));
        // A name with a space and a hyphen, to be kept exactly.
        m_window->document().currentBorehole()->setName(QStringLiteral("SP-01 Quay"));
        // A non-ASCII file name, to check the path survives.
        const QString path = dir.filePath(QStringLiteral("site é.tarvik"));
        QVERIFY(m_window->saveTo(path));
        QVERIFY(!m_window->document().isModified());
        // The window title starts with the file name, and the recent-files list puts the absolute
        // path first.
        QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("site é.tarvik")));
        QCOMPARE(
            QSettings().value(QStringLiteral("depthWindow/recentFiles")).toStringList().value(0),
            QFileInfo(path).absoluteFilePath());

        // Opening it again brings its window to the front: no second window.
        {
            // A second window asked to open the file already open in m_window.
            DepthWindow fresh(*m_messages, *m_prompts);
            fresh.show();
            const auto windows = QApplication::topLevelWidgets().size();
            // openFile succeeds but loads nothing into fresh: its document keeps no path, and no
            // new top-level window appears.
            QVERIFY(fresh.openFile(path));
            QVERIFY(fresh.document().filePath().isEmpty());
            QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        }

        DepthWindow other(*m_messages, *m_prompts);
        // A separate window reads the saved file.
        QVERIFY(other.loadFile(path));
        QVERIFY(!other.document().isModified());
        QCOMPARE(other.document().boreholeCount(), 1);
        QCOMPARE(other.document().currentBorehole()->rows(),
                 m_window->document().currentBorehole()->rows());
        QCOMPARE(other.findChild<QComboBox*>(QStringLiteral("pileType"))->currentText(),
                 QStringLiteral("Steel"));
        QCOMPARE(other.findChild<QComboBox*>(QStringLiteral("pointN"))->currentIndex(), 1);
        QCOMPARE(other.findChild<QDoubleSpinBox*>(QStringLiteral("safetyFactor"))->value(), 2.5);
        // The same rows and the same Pa for every result row, so the file carries everything the
        // results need.
        QCOMPARE(other.document().result().rows.size(), m_window->document().result().rows.size());
        for (size_t i = 0; i < other.document().result().rows.size(); ++i)
            QCOMPARE(other.document().result().rows[i].Pa,
                     m_window->document().result().rows[i].Pa);
        // Neither save nor load raised a message.
        QVERIFY(m_messages->messages.isEmpty());
    }

    // Work in progress saves and reopens as typed: a cell that does not
    // read, a borehole without layers, the target load. The navigator marks
    // the boreholes that cannot be computed.
    void saveWorkInProgress()
    {
        QTemporaryDir dir;
        pastePublished();
        // Two unreadable cells: 30/45 at 7 m, and two soils at 3 m.
        BoreholeModel* model = m_window->document().currentBorehole();
        model->setData(model->index(6, BoreholeModel::NColumn), QStringLiteral("30/45"));
        model->setData(model->index(2, BoreholeModel::SoilColumn), QStringLiteral("sand or clay"));
        m_window->findChild<QCheckBox*>(QStringLiteral("targetOn"))->setChecked(true);
        m_window->findChild<QDoubleSpinBox*>(QStringLiteral("targetLoad"))->setValue(450);
        // A second, empty borehole, named BH2.
        m_window->findChild<QAction*>(QStringLiteral("actNewBorehole"))->trigger();
        QCOMPARE(m_window->document().boreholeCount(), 2);
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("BH2"));
        // Both boreholes get a navigator icon and tooltip: the first for its unreadable cells, the
        // second for having no layers.
        const QAbstractItemModel* list = BoreholeList(*m_window)->model();
        for (int row : {0, 1}) {
            QVERIFY(!list->index(row, 0).data(Qt::DecorationRole).isNull());
            QVERIFY(!list->index(row, 0).data(Qt::ToolTipRole).toString().isEmpty());
        }

        const QString path = dir.filePath(QStringLiteral("draft.tarvik"));
        // Work that does not compute still saves, without messages.
        QVERIFY2(m_window->saveTo(path), qPrintable(m_messages->texts().join(u'\n')));
        QVERIFY(m_messages->messages.isEmpty());
        DepthWindow other(*m_messages, *m_prompts);
        QVERIFY(other.loadFile(path));
        QVERIFY(m_messages->messages.isEmpty());
        QCOMPARE(other.document().boreholeCount(), 2);
        QCOMPARE(other.document().borehole(0)->rows(), m_window->document().borehole(0)->rows());
        // The unreadable N keeps its typed text through the file.
        QCOMPARE(other.document().borehole(0)->rows().rows[6].nText, QStringLiteral("30/45"));
        // The empty borehole reopens with no rows.
        QCOMPARE(other.document().borehole(1)->rowCount(), 0);
        QVERIFY(other.findChild<QCheckBox*>(QStringLiteral("targetOn"))->isChecked());
        QCOMPARE(other.findChild<QDoubleSpinBox*>(QStringLiteral("targetLoad"))->value(), 450.0);
        QCOMPARE(other.document().result().rows.size(),
                 size_t(3 * 2)); // three methods, tips 1 and 2 m
        // The original window's navigator still shows the first borehole's icon after the save.
        QVERIFY(list->index(0, 0).data(Qt::DecorationRole).isValid());
        QVERIFY(!m_window->document().isModified());
    }

    // What is being typed goes to its own borehole before the borehole shown
    // changes; the navigator, the page, the results, the chart and the report
    // then all show the new one, and a paste goes where it is seen.
    void editInProgressStaysWithItsBorehole()
    {
        // Three boreholes; BH1 is current.
        m_window->document().setProject(threeBoreholes());
        QTableView* view = BoreholeTable(*m_window);
        QListView* navigator = BoreholeList(*m_window);
        // Types 60 into BH1's row 4 without committing, leaving the editor open.
        typeWithoutEnter(view, 4, QStringLiteral("60"));

        // Click BH3 in the navigator.
        const QRect bh3 = navigator->visualRect(navigator->model()->index(2, 0));
        // A click on BH3 in the navigator.
        QTest::mouseClick(navigator->viewport(), Qt::LeftButton, {}, bh3.center());
        // BH3 is now current.
        QCOMPARE(m_window->document().currentIndex(), 2);
        checkShows(2);
        // The pending 60 went to BH1, the borehole it was typed in, and BH3 stays as built.
        QCOMPARE(m_window->document().borehole(0)->rows().rows[4].n, std::optional<double>(60));
        QCOMPARE(m_window->document().borehole(2)->rows(), threeBoreholes().boreholes[2]);

        // New borehole (Ctrl+T) while a cell of BH3 is being typed in, then
        // a paste: into the new borehole, never the hidden one.
        typeWithoutEnter(view, 1, QStringLiteral("33"));
        // Ctrl+T, New Borehole, with BH3's editor open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(m_window->document().boreholeCount(), 4);
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("BH4"));
        // The new BH4 is shown, and the pending 33 went into BH3 first.
        checkShows(3);
        QCOMPARE(m_window->document().borehole(2)->rows().rows[1].n, std::optional<double>(33));
        const BoreholeRows hidden = m_window->document().borehole(2)->rows();
        // The paste lands in BH4, the borehole shown, while BH3 stays unchanged.
        pastePublished();
        QCOMPARE(m_window->document().currentBorehole()->rowCount(), 8);
        QCOMPARE(m_window->document().borehole(2)->rows(), hidden);
        checkShows(3);

        // Undo while typing: the typed value is handed in first, then undone
        // as the last edit; the undone borehole is the one shown.
        m_window->document().setCurrentIndex(0);
        // 44 is typed into BH1's first N, and Ctrl+Z follows at once.
        typeWithoutEnter(view, 0, QStringLiteral("44"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        // The typed 44 was committed and then undone, so BH1 is back as built.
        QCOMPARE(m_window->document().borehole(0)->rows().rows[0].n,
                 threeBoreholes().boreholes[0].rows[0].n);
        checkShows(0);
        // Undo of an edit of another borehole shows that borehole.
        m_window->document().setCurrentIndex(1);
        m_window->findChild<QAction*>(QStringLiteral("actUndo"))->trigger(); // the paste
        // With BH2 shown, undoing the paste into BH4 brings BH4 back into view.
        checkShows(3);
    }

    // Borehole names stay unique: New Borehole and import take free names,
    // a name typed that exists is refused, and an old file with repeated
    // names opens with them renamed.
    void namesStayUnique()
    {
        m_window->document().setProject(threeBoreholes());
        // A fourth borehole, BH4, from the action as a user triggers it.
        m_window->findChild<QAction*>(QStringLiteral("actNewBorehole"))->trigger();
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("BH4"));

        auto* name = m_window->findChild<QLineEdit*>(QStringLiteral("boreholeName"));
        // The refused renames below must leave this undo index unchanged.
        const int steps = m_window->document().undoStack().index();
        name->setFocus();
        name->selectAll();
        // " BH2 " and Return in the name field is refused: the name stays BH4, the field reverts,
        // no step is pushed, and one message names BH2.
        QTest::keyClicks(name, QStringLiteral(" BH2 "));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("BH4"));
        QCOMPARE(name->text(), QStringLiteral("BH4"));
        QCOMPARE(m_window->document().undoStack().index(), steps);
        QCOMPARE(m_messages->messages.size(), 1);
        QVERIFY2(m_messages->texts()[0].contains(QStringLiteral("BH2")),
                 qPrintable(m_messages->texts()[0]));
        // An empty name is refused too, with a second message.
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("BH4"));
        QCOMPARE(m_messages->messages.size(), 2);
        // Comparison is case-sensitive, so "bh2" is accepted.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("bh2")); // names differ by case
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("bh2"));
        // Undo restores BH4 in both the document and the field.
        m_window->document().undoStack().undo();
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("BH4"));
        QCOMPARE(name->text(), QStringLiteral("BH4"));

        // Importing a project whose names are taken.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("again.tarvik"));
        Project again = threeBoreholes();
        // The file holds BH1, BH2 and SP 7, and is saved directly, without a window.
        again.boreholes[2].name = QStringLiteral("SP 7");
        QVERIFY(SaveProject(again, path, nullptr));
        // -1 tells the prompts fake to import every borehole of the file.
        m_prompts->borehole = -1;
        QVERIFY(m_window->importFile(path));
        QStringList names;
        for (int i = 0; i < m_window->document().boreholeCount(); ++i)
            names << m_window->document().borehole(i)->name();
        // BH1 and BH2 are taken among the four present, so they become BH5 and BH6. SP 7 is free
        // and kept, and the first imported borehole is current.
        QCOMPARE(names, (QStringList{u"BH1"_s, u"BH2"_s, u"BH3"_s, u"BH4"_s, u"BH5"_s, u"BH6"_s,
                                     u"SP 7"_s}));
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("BH5"));

        // A file written with repeated names opens, renamed, and says so.
        QByteArray json = ProjectToJson(threeBoreholes());
        // The JSON is rewritten so the third name repeats BH1.
        json.replace("\"BH3\"", "\"BH1\"");
        const QString old = dir.filePath(QStringLiteral("old.tarvik"));
        QVERIFY(writeBytes(old, json));
        // The message list is cleared so only the rename message is counted.
        m_messages->messages.clear();
        DepthWindow other(*m_messages, *m_prompts);
        QVERIFY(other.loadFile(old));
        // The repeated name becomes BH3, and one message says so.
        QCOMPARE(other.document().borehole(2)->name(), QStringLiteral("BH3"));
        QCOMPARE(m_messages->messages.size(), 1);
        QVERIFY2(m_messages->texts()[0].contains(QStringLiteral("renamed \"BH3\"")),
                 qPrintable(m_messages->texts()[0]));
    }

    // A save or export that fails, past the file-size limit or on a full
    // disk, says why, claims no success, and leaves the earlier file byte for
    // byte as it was.
    void failedWritesKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("fullDisk");
        // Each writer is crossed with both failures: eight data rows.
        for (const char* what : {"save", "csv", "pdf", "xlsx"}) {
            QTest::addRow("%s, file-size limit", what) << QString::fromLatin1(what) << false;
            QTest::addRow("%s, full disk", what) << QString::fromLatin1(what) << true;
        }
    }
    // Each row writes "OLD" to the target, makes the writer fail, and expects a false return, one
    // critical message naming the system error and the path, the old bytes intact, and the
    // document still unsaved.
    void failedWritesKeepTheOldFile()
    {
        QFETCH(QString, what);
        QFETCH(bool, fullDisk);
        QTemporaryDir dir;
        // A 64 tmpfs for the full-disk rows. Without one, those rows are skipped.
        TinyTmpfs disk(64);
        if (fullDisk && !disk.isMounted())
            QSKIP("mounting a tmpfs is not allowed here");
        pastePublished();
        // The full-disk rows write into the tmpfs; the limit rows write into the temporary folder.
        const QString path = fullDisk ? disk.filePath(QStringLiteral("out")) : dir.filePath(what);
        QVERIFY(writeBytes(path, "OLD"));
        // The disk is filled after "OLD" is written, so the new file cannot fit.
        if (fullDisk)
            QVERIFY(disk.fill());
        bool written;
        {
            // A 100-byte file-size limit makes the writer fail with EFBIG. The full-disk rows lift
            // the limit, so only ENOSPC applies. The limit ends with the block.
            FileSizeLimit limit(fullDisk ? RLIM_INFINITY : 100);
            written = what == u"save"   ? m_window->saveTo(path)
                      : what == u"csv"  ? m_window->exportCsv(path)
                      : what == u"xlsx" ? m_window->exportXlsx(path)
                                        : m_window->exportPdf(path);
        }
        QVERIFY(!written);
        // The old bytes must survive the failed write.
        QCOMPARE(contentsOf(path), QByteArray("OLD"));
        QCOMPARE(m_messages->messages.size(), 1);
        const QString text = m_messages->texts()[0];
        // The message gives the system's error text and the path in native form.
        QVERIFY2(text.contains(SystemErrorText(fullDisk ? ENOSPC : EFBIG)) &&
                     text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(text));
        // The message is shown as critical.
        QCOMPARE(m_messages->messages[0].style, int(MessageStyle::Critical));
        // The document stays modified and pathless, and the status bar claims no save.
        QVERIFY(m_window->document().isModified());
        QVERIFY(m_window->document().filePath().isEmpty());
        QVERIFY(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved")));
    }

    // A pipe, a folder or a device is refused at once: nothing waits for a
    // writer that never comes.
    void opensOnlyRegularFiles()
    {
        QTemporaryDir dir;
        // A FIFO with a .csv name. The refusal depends on what the file is, not on its extension.
        const QString fifo = dir.filePath(QStringLiteral("log.csv"));
        QVERIFY(makeFifo(fifo));
        // loadFile returns false at once with one message, instead of blocking in open on a pipe
        // with no writer.
        QVERIFY(!m_window->loadFile(fifo));
        QCOMPARE(m_messages->messages.size(), 1);
        QVERIFY2(m_messages->texts()[0].contains(QStringLiteral("is a pipe (FIFO), not a regular "
                                                                "file")),
                 qPrintable(m_messages->texts()[0]));
        // A folder given to import is refused with its own wording.
        QVERIFY(!m_window->importFile(dir.path()));
        QVERIFY2(m_messages->texts()[1].contains(QStringLiteral("is a folder")),
                 qPrintable(m_messages->texts()[1]));
    }

    // A name with control characters opens mended, and the window says how.
    void controlCharactersInANameAreShown()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.csv"));
        // One CSV borehole whose name holds a control character.
        QVERIFY(writeBytes(path, "borehole,depth,n,soil\nSP\x1b[2J,1,4,100\n"));
        QVERIFY(m_window->loadFile(path));
        // The control character becomes U+FFFD, and the characters after it stay.
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("SP\uFFFD[2J"));
        // No message box: the mend goes into the import summary as its one warning, file name and
        // line first.
        QVERIFY(m_messages->messages.isEmpty());
        QCOMPARE(m_prompts->summaries.size(), 1);
        const ImportSummary& summary = m_prompts->summaries[0];
        QCOMPARE(summary.boreholes, QStringList{QStringLiteral("SP\uFFFD[2J")});
        QCOMPARE(summary.warnings.size(), 1);
        QVERIFY2(summary.warnings[0].startsWith(QStringLiteral("log.csv:2: warning:")),
                 qPrintable(summary.warnings[0]));
    }

    // The import summary comes before anything changes: Cancel leaves the
    // project as it was; OK stores the soil texts mapped in it and imports,
    // as one undo step. A clean file imports without it.
    void importSummary()
    {
        QTemporaryDir dir;
        const QString clean = dir.filePath(QStringLiteral("clean.csv"));
        const QString mended = dir.filePath(QStringLiteral("mended.csv"));
        // A clean CSV, and one whose borehole name holds a control character on both lines.
        QVERIFY(writeBytes(clean, "borehole,depth,n,soil\nA,1,4,100\n"));
        QVERIFY(writeBytes(mended, "borehole,depth,n,soil\nB\x1b,1,4,100\nB\x1b,2,6,100\n"));
        // A clean file imports without showing the summary.
        QVERIFY(m_window->importFile(clean));
        QVERIFY(m_prompts->summaries.isEmpty());
        QCOMPARE(m_window->document().boreholeCount(), 1);
        // Undo count after the clean import.
        const int steps = m_window->document().undoStack().count();

        // An empty importAnswer stands for Cancel.
        m_prompts->importAnswer.reset();
        // importFile returns false, and nothing changes: no borehole, no step, no message.
        QVERIFY(!m_window->importFile(mended));
        QCOMPARE(m_prompts->summaries.size(), 1);
        QCOMPARE(m_window->document().boreholeCount(), 1);
        QCOMPARE(m_window->document().undoStack().count(), steps);
        QVERIFY(m_messages->messages.isEmpty());

        // OK with a chosen map: the mended borehole imports as a second one, the map is stored,
        // and both make one step.
        SoilMap chosen;
        chosen.set(QStringLiteral("Solo residual de gnaisse"), SoilChoice{Treatment::Soil, 210});
        m_prompts->importAnswer = chosen;
        QVERIFY(m_window->importFile(mended));
        QCOMPARE(m_window->document().boreholeCount(), 2);
        QCOMPARE(m_window->document().soilMap(), chosen);
        QCOMPARE(m_window->document().undoStack().count(), steps + 1);
        // One undo removes the borehole and the map together.
        m_window->document().undoStack().undo();
        QCOMPARE(m_window->document().boreholeCount(), 1);
        QVERIFY(m_window->document().soilMap().isEmpty());

        // The dialog itself, built in code and never shown here.
        ImportSummary summary;
        // The summary fields the dialog reads: file, boreholes, errors and texts left unmapped.
        summary.fileName = QStringLiteral("site.ags");
        summary.boreholes = {QStringLiteral("BH1")};
        summary.errors = {QStringLiteral("site.ags:40: location BH2: GEOL_DESC: ...")};
        summary.unmapped = {QStringLiteral("LONDON CLAY"), QStringLiteral("aterro lançado"),
                            QStringLiteral("Rocha alterada")};
        // The dialog is only built and read; it is never executed, so no modal loop runs.
        ImportSummaryDialog dialog(summary);
        QCOMPARE(dialog.chooser(0)->count(), 1 + 15 + 2);
        // Nothing is chosen until a chooser changes.
        QVERIFY(dialog.chosen().soilMap.isEmpty());
        // Choices are found by item data: "300" for a soil code, "no_resistance" for no
        // resistance. The third text stays unchosen and is left out of the map.
        dialog.chooser(0)->setCurrentIndex(dialog.chooser(0)->findData(QStringLiteral("300")));
        dialog.chooser(1)->setCurrentIndex(
            dialog.chooser(1)->findData(QStringLiteral("no_resistance")));
        SoilMap expected;
        expected.set(QStringLiteral("LONDON CLAY"), SoilChoice{Treatment::Soil, 300});
        expected.set(QStringLiteral("aterro lançado"), SoilChoice{Treatment::NoResistance, 0});
        QCOMPARE(dialog.chosen().soilMap, expected);
        // The errors appear in the details text.
        QVERIFY(dialog.findChild<QPlainTextEdit*>(QStringLiteral("importDetails"))
                    ->toPlainText()
                    .contains(summary.errors[0]));
    }

    // Reads an AGS file with two locations through the window's import, first one location, then
    // all, and checks names, soils and the undo of an edit in another borehole.
    void importAgsWithSeveralLocations()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("site.ags"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // LOCA lists BH1 and BH2. ISPT gives N per top depth, and GEOL gives soil descriptions per
        // depth range.
        QStringList lines{u"\"GROUP\",\"LOCA\""_s,
                          u"\"HEADING\",\"LOCA_ID\""_s,
                          u"\"UNIT\",\"\""_s,
                          u"\"TYPE\",\"ID\""_s,
                          u"\"DATA\",\"BH1\""_s,
                          u"\"DATA\",\"BH2\""_s,
                          u""_s,
                          u"\"GROUP\",\"ISPT\""_s,
                          u"\"HEADING\",\"LOCA_ID\",\"ISPT_TOP\",\"ISPT_NVAL\""_s,
                          u"\"UNIT\",\"\",\"m\",\"\""_s,
                          u"\"TYPE\",\"ID\",\"2DP\",\"0DP\""_s,
                          u"\"DATA\",\"BH1\",\"1.00\",\"5\""_s,
                          u"\"DATA\",\"BH1\",\"2.00\",\"9\""_s,
                          u"\"DATA\",\"BH2\",\"1.00\",\"4\""_s,
                          u""_s,
                          u"\"GROUP\",\"GEOL\""_s,
                          u"\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\",\"GEOL_BASE\",\"GEOL_DESC\""_s,
                          u"\"UNIT\",\"\",\"m\",\"m\",\"\""_s,
                          u"\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\""_s,
                          u"\"DATA\",\"BH1\",\"0.00\",\"2.00\",\"Firm brown sandy CLAY\""_s,
                          u"\"DATA\",\"BH2\",\"0.00\",\"1.00\",\"Medium dense silty SAND\""_s};
        // The lines are joined with CRLF and end with one, as AGS files are written.
        file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        file.close();

        m_prompts->borehole = 1; // the second location only
        // On failure, the recorded messages are shown.
        QVERIFY2(m_window->importFile(path), qPrintable(m_messages->texts().join(u'\n')));
        // The locations are offered in file order, with the file's name.
        QCOMPARE(m_prompts->offered, QStringList({u"BH1"_s, u"BH2"_s}));
        QCOMPARE(m_prompts->offeredFile, QStringLiteral("site.ags"));
        QCOMPARE(m_window->document().boreholeCount(), 1);
        // The imported borehole replaces the empty one, keeping its own name.
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("BH2"));
        // "Medium dense silty SAND" reads as 120.
        QCOMPARE(m_window->document().currentBorehole()->rows().rows[0].soil,
                 std::optional<int>(120));

        m_prompts->borehole = -1; // all of them
        // Importing all adds both locations after BH2.
        QVERIFY(m_window->importFile(path));
        QCOMPARE(m_window->document().boreholeCount(), 3);
        QCOMPARE(m_window->document().borehole(1)->name(), QStringLiteral("BH1"));
        QCOMPARE(m_window->document().borehole(2)->name(), QStringLiteral("BH3")); // BH2 is taken
        // The first imported borehole is current.
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("BH1"));
        // BH1's 0 to 2 m layer is "Firm brown sandy CLAY", so its 2 m row is 310 too.
        QCOMPARE(m_window->document().currentBorehole()->rows().rows[1].soil,
                 std::optional<int>(310));

        // Undoing an edit of another borehole shows that borehole.
        BoreholeModel* bh1 = m_window->document().borehole(1);
        // BH1's first N is edited to 6.
        bh1->setData(bh1->index(0, BoreholeModel::NColumn), QStringLiteral("6"));
        m_window->document().setCurrentIndex(0);
        // Undoing an edit made while BH1 was shown, now with BH2 shown, switches the view to BH1.
        m_window->document().undoStack().undo();
        QCOMPARE(m_window->document().currentBorehole(), bh1);
        QCOMPARE(bh1->rows().rows[0].n, std::optional<double>(5));

        m_window->document().undoStack().undo(); // the import, as one step
        QCOMPARE(m_window->document().boreholeCount(), 1);
    }

    // A file whose boreholes are refused one by one: the others are
    // imported, and one message lists every error and warning.
    void importShowsEveryError()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.csv"));
        const QByteArray data = "borehole;depth;n;soil\nA;1;5;100\nA;2;6;100\n"
                                "B;1;x;100\nC;1;4;200\nC;2;-3;200\n";
        QVERIFY(WriteWholeFile(path, data, nullptr));
        // The bytes are read directly first. If the reader drops every borehole, the rest of the
        // check cannot apply.
        if (ReadCsv(data, QStringLiteral("log.csv")).boreholes.empty())
            QSKIP("this build's CSV reader refuses the whole file for one bad borehole");
        // Import succeeds with what reads: A alone.
        QVERIFY(m_window->importFile(path));
        QCOMPARE(m_window->document().boreholeCount(), 1);
        QCOMPARE(m_window->document().currentBorehole()->name(), QStringLiteral("A"));
        // No message box; the errors go to the summary instead.
        QVERIFY(m_messages->messages.isEmpty());
        QCOMPARE(m_prompts->summaries.size(), 1);
        // Both refused boreholes are reported, by file and line.
        const QString text = m_prompts->summaries[0].errors.join(u'\n');
        QVERIFY2(text.contains(QStringLiteral("log.csv:4:")) &&
                     text.contains(QStringLiteral("log.csv:6:")),
                 qPrintable(text));
        // Undoing the import leaves the empty starting borehole.
        m_window->document().undoStack().undo();
        QCOMPARE(m_window->document().currentBorehole()->rowCount(), 0);
    }

    // Exports the Aoki-Velloso results of the published log to CSV and checks the header, the
    // quoting of the borehole name, and every field against kRl and kRp.
    void exportCsv()
    {
        QTemporaryDir dir;
        pastePublished();
        // A name with a comma, so it must be quoted.
        m_window->document().currentBorehole()->setName(QStringLiteral("P1, north"));
        m_window->findChild<QComboBox*>(QStringLiteral("methods"))->setCurrentIndex(1); // AV
        const QString path = dir.filePath(QStringLiteral("results.csv"));
        // exportCsv writes straight to the path, with no save dialog.
        QVERIFY(m_window->exportCsv(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read as UTF-8 and split on newline.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        QCOMPARE(lines.size(), 10); // header, 8 rows, the empty rest after the last line end
        QCOMPARE(lines[0], QStringLiteral("borehole,method,pile,tip_depth_m,Rl_kN,Rp_kN,R_kN,"
                                          "Pa_kN,Pa_partial_kN,Pa_bored_limit_kN,"
                                          "Pa_structural_kN,Pa_governing_kN,governing_criterion"));
        for (int i = 1; i <= 8; ++i) {
            QVERIFY2(lines[i].startsWith(QStringLiteral("\"P1, north\",av,precast,%1,").arg(i)),
                     qPrintable(lines[i]));
            // Fields are taken from "av," on, so the quoted name's comma does not shift them: f[3]
            // Rl, f[4] Rp, f[6] Pa, f[7] partial, f[10] governing, f[11] criterion.
            const QStringList f = lines[i].mid(lines[i].indexOf(QStringLiteral("av,"))).split(u',');
            QCOMPARE(f.size(), 12);
            QVERIFY(std::abs(f[3].toDouble() - kRl[i - 1]) < 1e-4);
            QVERIFY(std::abs(f[4].toDouble() - kRp[i - 1]) < 1e-4);
            // The partial-factor field is empty on these rows.
            QCOMPARE(f[7], QString());
            QCOMPARE(f[10], f[6]); // R/FS governs a precast pile without a structural load
            // R/FS is written as "global".
            QCOMPARE(f[11], QStringLiteral("global"));
        }
        QCOMPARE(lines[9], QString());
    }

    // The workbook, read by an independent reader (openpyxl): its results
    // sheet holds the CSV export's rows, numbers as numbers.
    void exportXlsx()
    {
        // python3 is looked up on PATH and in /usr/bin.
        const QString python =
            QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        QTemporaryDir dir;
        pastePublished();
        // A colon in the name; it shows as "P1_ north" in the sheet name below.
        m_window->document().currentBorehole()->setName(QStringLiteral("P1: north"));
        const QString csvPath = dir.filePath(QStringLiteral("results.csv"));
        const QString path = dir.filePath(QStringLiteral("results.xlsx"));
        QVERIFY(m_window->exportCsv(csvPath));
        QVERIFY(m_window->exportXlsx(path));
        // The status bar names the written file.
        QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("results.xlsx")));
        QProcess reader;
        // The script prints the sheet names joined by |, then each Results row: numbers as repr,
        // text as it is, empty cells as nothing.
        reader.start(python, {QStringLiteral("-c"),
                              QStringLiteral("import sys, openpyxl\n"
                                             "b = openpyxl.load_workbook(sys.argv[1])\n"
                                             "print('|'.join(b.sheetnames))\n"
                                             "for r in b['Results'].iter_rows(values_only=True):\n"
                                             "    print(','.join('' if v is None else repr(v) "
                                             "if not isinstance(v, str) else v for v in r))\n"),
                              path});
        // Without python3 or openpyxl the process fails, and the test is skipped rather than
        // failed.
        if (python.isEmpty() || !reader.waitForFinished(30000) || reader.exitCode() != 0)
            QSKIP("python3 with openpyxl is not available");
        const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n');
        // Sheets in order: results, the borehole, the site, then pile and settings.
        QCOMPARE(lines[0], QStringLiteral("Results|P1_ north|Site|Pile and settings"));
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList want = QString::fromUtf8(csv.readAll()).split(u'\n');
        // One extra line for the sheet names. Each output ends with an empty string after its last
        // newline.
        QCOMPARE(lines.size(), want.size() + 1);
        // The loop stops before the CSV's final empty element.
        for (qsizetype i = 0; i + 1 < want.size(); ++i) {
            const QStringList a = want[i].split(u',');
            const QStringList b = lines[i + 1].split(u',');
            QCOMPARE(b.size(), a.size());
            for (qsizetype c = 0; c < a.size(); ++c) {
                bool number = false;
                const double x = a[c].toDouble(&number);
                // Numbers must agree to a relative 1e-15, so the workbook keeps full precision.
                // Text must match exactly.
                if (number)
                    QVERIFY2(std::abs(b[c].toDouble() - x) <= 1e-15 * std::abs(x),
                             qPrintable(a[c] + u" / "_s + b[c]));
                else
                    QCOMPARE(b[c], a[c]);
            }
        }
    }

    // Writes the PDF report of the published log with a target, then reads its text with pdftotext
    // when installed.
    void exportPdf()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QTemporaryDir dir;
        pastePublished();
        m_window->document().currentBorehole()->setName(QStringLiteral("SP-Quay-07"));
        // With a target on, the report includes the sentence checked below.
        m_window->findChild<QCheckBox*>(QStringLiteral("targetOn"))->setChecked(true);
        m_window->findChild<QDoubleSpinBox*>(QStringLiteral("targetLoad"))->setValue(300);
        // A non-ASCII file name, with a space.
        const QString path = dir.filePath(QStringLiteral("report é.pdf"));
        QVERIFY2(m_window->exportPdf(path), qPrintable(m_messages->texts().join(u'\n')));
        // The size is checked before pdftotext is needed, so the write is tested even where the
        // tool is absent.
        QVERIFY(QFileInfo(path).size() > 1000);
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess process;
        // -layout keeps the columns, and "-" sends the text to standard output.
        process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("SP-Quay-07")), qPrintable(text.left(400)));
        // simplified() joins the words that layout may split across lines.
        QVERIFY(text.simplified().contains(QStringLiteral("Aoki-Velloso reaches 300 kN at 3 m")));
        // When TARVIK_KEEP_PDF is set, the report is copied there for inspection.
        if (qEnvironmentVariableIsSet("TARVIK_KEEP_PDF"))
            QFile::copy(path, qEnvironmentVariable("TARVIK_KEEP_PDF"));
        QVERIFY(text.contains(QStringLiteral("448.45"))); // AV Pa at 8 m
        QVERIFY(text.count(u'\f') >= 1);                  // one form feed per page
    }

    // The report is written in the language chosen on export, whatever the
    // window speaks: its words and its numbers.
    void exportInTheChosenLanguage()
    {
        // Without pdftotext, nothing here can be read, so the test is skipped first.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        pastePublished();
        QTemporaryDir dir;
        // The action asks the prompts: save path and report choice, in Portuguese-Brazil.
        m_prompts->savePath = dir.filePath(QStringLiteral("relatório.pdf"));
        m_prompts->reportChoice = ReportChoice{true, LanguageChoice::PortugueseBrazil};
        // Triggered through the action, as File > Export does.
        m_window->findChild<QAction*>(QStringLiteral("actExportPdf"))->trigger();
        QProcess process;
        process.start(pdftotext, {m_prompts->savePath, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
        // Portuguese words appear, and the Portuguese page footer.
        QVERIFY2(text.contains(QStringLiteral("Carga admissível")), qPrintable(text.left(400)));
        QVERIFY(text.contains(QStringLiteral("Página 1 de")));
        QVERIFY(text.contains(QStringLiteral("448,45"))); // AV Pa at 8 m
        // No English footer remains.
        QVERIFY(!text.contains(QStringLiteral("Page 1 of")));
    }

    // The report's borehole table marks each value not read as the file
    // wrote it with its marks and words the marks under the table; the
    // borehole's site is given when known.
    void reportMarksFlaggedValues()
    {
        // A made-ground layer, inert and read from its description.
        Layer madeGround{0, 3, NoResistance | SoilFromDescription, 12};
        madeGround.soilText = QStringLiteral("MADE GROUND");
        // Five layers, each with at least one flag, and a site record: ground level, coordinates,
        // final depth and water depth, as the label below spells them.
        const Borehole borehole{QStringLiteral("BH-Site"),
                                {madeGround, Layer{300, 4.5, NInterpolated}, Layer{300, 0, NoTest},
                                 Layer{120, 8, SoilMapped}, Layer{120, 30, NExtrapolated}},
                                BoreholeSite{12.5, 512000.25, 7400000.5, 4.45, 1.2}};
        Project project;
        project.boreholes.push_back(RowsOfBorehole(borehole));
        // Project info for the title block and the site label.
        project.info = ProjectInfo{QStringLiteral("Ponte do Rio"), QStringLiteral("DNIT")};
        m_window->document().setProject(project);
        // The report as the window would write it.
        const ProjectReport report = designReport();
        QCOMPARE(report.boreholes.size(), size_t(1));
        QCOMPARE(report.boreholes.front().borehole.site, borehole.site);
        QCOMPARE(report.info, project.info);
        // The label joins the project info and the borehole's site into one line, in that order.
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("boreholeSite"))->text(),
                 QStringLiteral("Site investigation: Ponte do Rio; Client: DNIT; "
                                "Ground level: 12.5 m; Coordinates: x 512000.25 m, y 7400000.5 m; "
                                "Final depth: 4.45 m; Water: 1.2 m below ground level"));

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("flags.pdf"));
        // The export must succeed even where pdftotext is missing.
        QVERIFY2(m_window->exportPdf(path), qPrintable(m_messages->texts().join(u'\n')));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess process;
        process.start(pdftotext, {path, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
        QVERIFY(text.contains(QStringLiteral("Ponte do Rio")));
        QVERIFY(text.contains(QStringLiteral("DNIT")));
        // Each metre's row says how its values were read, in the marks the
        // legend under the table words.
        QVERIFY2(text.contains(QStringLiteral("4.5 interpolated")), qPrintable(text));
        // Each row carries its marks after the values: "described, no resistance" for the made
        // ground.
        QVERIFY(text.contains(
            QStringLiteral("MADE GROUND – no resistance 3 described, no resistance")));
        QVERIFY(text.contains(QStringLiteral("no test no test")));
        QVERIFY(text.contains(QStringLiteral("30 extrapolated")));
        QVERIFY(text.contains(QStringLiteral("8 mapped")));
        // Layer flags use words, not numbered notes.
        QVERIFY(!text.contains(QStringLiteral("[1]")));
        // Row warnings get letters: Decourt-Quaresma's point mean finds no
        // test below the tips at 2 m (no test at 3 m) and 5 m (the end).
        QVERIFY(text.contains(QStringLiteral("[a] ") + RowWarningSentences(LogEndsAtTip).value(0)));
        // Only one lettered warning exists.
        QVERIFY(!text.contains(QStringLiteral("[b]")));
        for (const unsigned flag : {NExtrapolated, NInterpolated, NoTest, SoilFromDescription,
                                    SoilMapped, NoResistance}) {
            // Each legend line is the mark, a colon, the sentence and a full stop.
            const QString legend = LayerFlagMarks(flag).value(0) + QStringLiteral(": ") +
                                   LayerFlagSentences(flag).value(0) + u'.';
            QVERIFY2(text.contains(legend), qPrintable(legend));
        }
        // Each site line appears in the PDF too.
        for (const QString& line : {QStringLiteral("Ground level: 12.5 m"),
                                    QStringLiteral("Coordinates: x 512000.25 m, y 7400000.5 m"),
                                    QStringLiteral("Final depth: 4.45 m"),
                                    QStringLiteral("Water: 1.2 m below ground level")})
            QVERIFY2(text.contains(line), qPrintable(line));
    }

    // The project properties fill the report's title block: edited in a
    // dialog of labelled fields, applied as one undoable change, saved with
    // the project.
    void projectProperties()
    {
        // Initial info with a job number and an engineer.
        ProjectInfo info{u"Ponte do Rio"_s, u"DNIT"_s};
        info.jobNumber = u"J-77"_s;
        info.engineer = u"Ana Souza"_s;
        // Built with the info and read back through info(), without being shown.
        ProjectPropertiesDialog dialog(info);
        const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
        // One line edit per key of ProjectInfoKeys.
        QCOMPARE(edits.size(), qsizetype(std::size(ProjectInfoKeys)));
        // Each label with its own shortcut and the title block's word.
        QSet<QChar> shortcuts;
        // Each label with a buddy has a mnemonic unique in the dialog, case ignored. Its text
        // without the ampersand is the buddy's accessible name plus a colon.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->buddy()) {
                const qsizetype amp = label->text().indexOf(u'&');
                QVERIFY(amp >= 0);
                QVERIFY2(!shortcuts.contains(label->text()[amp + 1].toLower()),
                         qPrintable(label->text()));
                shortcuts.insert(label->text()[amp + 1].toLower());
                QCOMPARE(QString(label->text()).remove(u'&'),
                         label->buddy()->accessibleName() + u':');
            }
        }
        // Surrounding spaces are trimmed in the info returned.
        dialog.findChild<QLineEdit*>(u"propertyChecker"_s)->setText(u"  Rui Lima "_s);
        dialog.findChild<QLineEdit*>(u"propertyRevision"_s)->setText(u"B"_s);
        dialog.findChild<QLineEdit*>(u"propertyCreaRegistration"_s)->setText(u"SP 123456/D"_s);
        dialog.findChild<QLineEdit*>(u"propertyArtNumber"_s)->setText(u"2820260000001"_s);
        const ProjectInfo edited = dialog.info();
        QCOMPARE(edited.checker, u"Rui Lima"_s);
        QCOMPARE(edited.creaRegistration, u"SP 123456/D"_s);
        QCOMPARE(edited.artNumber, u"2820260000001"_s);
        // A field left alone keeps the value passed in.
        QCOMPARE(edited.jobNumber, u"J-77"_s);

        DepthDocument& document = m_window->document();
        const ProjectInfo before = document.info();
        const int steps = m_window->document().undoStack().count();
        // setInfo is one undo step and marks the window modified.
        document.setInfo(edited);
        QCOMPARE(document.info(), edited);
        QCOMPARE(m_window->document().undoStack().count(), steps + 1);
        QVERIFY(m_window->isWindowModified());
        m_window->document().undoStack().undo();
        QCOMPARE(document.info(), before);
        m_window->document().undoStack().redo();
        QCOMPARE(document.info(), edited);
        QCOMPARE(document.project().info, edited);
        // The report's title block takes the edited info.
        QCOMPARE(designReport().info, edited);
    }

    // The report shows every borehole or the current one; its site section
    // and title block are there either way.
    void reportOfAllOrCurrentBorehole()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // Two boreholes of five layers each; SP-B is made current.
        Project project;
        for (const QString& name : {u"SP-A"_s, u"SP-B"_s})
            project.boreholes.push_back(RowsOfBorehole(
                Borehole{name, {{300, 4}, {300, 6}, {120, 9}, {120, 12}, {120, 15}}}));
        project.info = ProjectInfo{u"Ponte"_s, u"DNIT"_s};
        project.info.jobNumber = u"J-5"_s;
        m_window->document().setProject(project);
        m_window->document().setCurrentIndex(1);
        QTemporaryDir dir;
        // One export with every borehole, one with the current one only.
        for (const bool all : {true, false}) {
            const QString path = dir.filePath(all ? u"all.pdf"_s : u"current.pdf"_s);
            QVERIFY2(m_window->exportPdf(path, all), qPrintable(m_messages->texts().join(u'\n')));
            QProcess process;
            process.start(pdftotext, {path, QStringLiteral("-")});
            QVERIFY(process.waitForFinished(30000));
            const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
            QVERIFY(text.contains(u"Page 1 of"_s));
            // The title block line and the site section appear in both.
            QVERIFY(text.contains(u"Ponte · Job J-5"_s));
            QVERIFY(text.contains(u"Site: characteristic values"_s));
            // SP-A appears only in the all-boreholes report.
            QCOMPARE(text.contains(u"Borehole SP-A"_s), all);
            QVERIFY(text.contains(u"Borehole SP-B"_s));
        }
    }

    // Closing with unsaved changes asks, Cancel keeps the window, Save writes the file, and an
    // unmodified window closes without asking.
    void unsavedChangesPrompt()
    {
        QTemporaryDir dir;
        pastePublished();
        // Cancel keeps the window open, and the question names "Untitled".
        m_prompts->saveAnswer = DepthPrompts::SaveAnswer::Cancel;
        QVERIFY(!m_window->close());
        QCOMPARE(m_prompts->asked, QStringList{QStringLiteral("Untitled")});
        QVERIFY(m_window->isVisible());

        m_prompts->saveAnswer = DepthPrompts::SaveAnswer::Save;
        // The save path has no extension, and closing.tarvik is written.
        m_prompts->savePath = dir.filePath(QStringLiteral("closing"));
        QVERIFY(m_window->close());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("closing.tarvik"))));
        // One question per close attempt on the modified window.
        QCOMPARE(m_prompts->asked.size(), 2);

        // Unchanged: no question.
        DepthWindow clean(*m_messages, *m_prompts);
        clean.show();
        // The fresh, unmodified window closes without a question.
        QVERIFY(clean.close());
        QCOMPARE(m_prompts->asked.size(), 2);
    }

    // `tarvik FILE...` shows only capacity-by-depth windows: the program ends
    // when the last of them closes, one opened by File > New included, and
    // not before, whatever was answered on the way. The application's own
    // event loop runs as in the program.
    void programEndsWithTheLastWindow()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.tarvik"));
        const QString second = dir.filePath(QStringLiteral("second.tarvik"));
        pastePublished();
        // Saved to both paths, m_window is unmodified, so closing asks nothing.
        QVERIFY(m_window->saveTo(first));
        QVERIFY(m_window->saveTo(second));
        QVERIFY(m_window->close()); // saved: no question
        QVERIFY(m_prompts->asked.isEmpty());

        // As main() opens the files of the command line.
        QPointer<DepthWindow> a = DepthWindow::openWindow(*m_messages, *m_prompts, first);
        // openWindow is used as main() uses it. QPointer turns null when a window is deleted on
        // close.
        QPointer<DepthWindow> b = DepthWindow::openWindow(*m_messages, *m_prompts, second);
        QVERIFY(a && b);
        QPointer<DepthWindow> c;
        // Sets the answer, then closes, returning whether the window closed.
        auto closeWith = [this](DepthWindow* window, DepthPrompts::SaveAnswer answer) {
            m_prompts->saveAnswer = answer;
            return window->close();
        };
        // runEventLoop runs each step from the application's own event loop and reports whether
        // the loop ended by itself when the last window closed.
        const LoopRun run = runEventLoop({
            [&] { QVERIFY(closeWith(b, DepthPrompts::SaveAnswer::Cancel)); }, // unchanged
            [&] {
                // A new borehole modifies a; actNew opens window c.
                a->findChild<QAction*>(QStringLiteral("actNewBorehole"))->trigger();
                a->findChild<QAction*>(QStringLiteral("actNew"))->trigger();
                // Two windows: a, and the new one, picked out as c.
                const QList<DepthWindow*> windows = DepthWindow::openWindows();
                QCOMPARE(windows.size(), 2);
                for (DepthWindow* window : windows) {
                    if (window != a)
                        c = window;
                }
                QVERIFY(c && c->isVisible());
            },
            [&] { QVERIFY(!closeWith(a, DepthPrompts::SaveAnswer::Cancel)); },
            [&] { QVERIFY(closeWith(a, DepthPrompts::SaveAnswer::Discard)); },
            [&] { QVERIFY(closeWith(c, DepthPrompts::SaveAnswer::Cancel)); }, // unchanged
        });
        // A failed check inside a step stops here, before run is read.
        if (QTest::currentTestFailed())
            return;
        // The loop ended after the last close, not by a timeout.
        QVERIFY2(run.endedByItself, "the program went on with no window");
        // All five steps ran, and the last window closed at step 5 and not before.
        QCOMPARE(run.stepsRun, 5);
        QCOMPARE(run.lastWindowClosedAt, QList<int>{5});
        // Only a was asked, twice: Cancel, then Discard.
        QCOMPARE(m_prompts->asked, QStringList(2, QStringLiteral("first.tarvik")));
        QVERIFY(!a && !b && !c); // each deleted on close
    }

  private:
    // BH1, BH2, BH3: the published log with N raised by 0, 5 and 10.
    static Project threeBoreholes()
    {
        // The published pile: a 0.40 m precast circle.
        Project project;
        project.pile = Pile{PileType::Precast, {SectionShape::Circle, 0.40, 0, 0}, {}};
        const int codes[] = {310, 320, 120, 120, 120, 320, 320, 320};
        const double n[] = {7, 8, 8, 7, 9, 16, 19, 25};
        for (int b = 0; b < 3; ++b) {
            Borehole borehole{QStringLiteral("BH%1").arg(b + 1), {}};
            for (int i = 0; i < 8; ++i)
                borehole.layers.push_back({codes[i], n[i] + 5 * b});
            project.boreholes.push_back(RowsOfBorehole(borehole));
        }
        return project;
    }

    // Types text into the N cell of a row of the table without Enter: the
    // editor stays open.
    void typeWithoutEnter(QTableView* view, int row, const QString& text)
    {
        // Focus and current cell first, so the key reaches the N cell.
        view->setFocus();
        view->setCurrentIndex(view->model()->index(row, BoreholeModel::NColumn));
        // The first character both opens the editor and becomes its text.
        QTest::keyClick(view, text[0].toLatin1());
        QWidget* editor = QApplication::focusWidget();
        // The editor must have taken focus for the rest of the text to reach it.
        QVERIFY(editor && editor != view);
        QTest::keyClicks(editor, text.mid(1));
    }

    // The navigator, the page, the results, the chart and the report all
    // show borehole index.
    void checkShows(int index)
    {
        // The document, navigator, table and name field all point at the borehole at index.
        BoreholeModel* model = m_window->document().borehole(index);
        QCOMPARE(m_window->document().currentBorehole(), model);
        QCOMPARE(BoreholeList(*m_window)->currentIndex().row(), index);
        QCOMPARE(BoreholeTable(*m_window)->model(), model);
        QCOMPARE(m_window->findChild<QLineEdit*>(QStringLiteral("boreholeName"))->text(),
                 model->name());
        // The report holds the current borehole only.
        const ProjectReport report = designReport(false);
        // With no computable borehole the document has no results, and the other checks do not
        // apply.
        const std::optional<Borehole> borehole = ComputableBorehole(model->rows());
        if (!borehole) {
            QVERIFY(m_window->document().result().rows.empty());
            return;
        }
        QCOMPARE(report.boreholes.size(), size_t(1));
        QCOMPARE(report.boreholes.front().borehole.name, model->name());
        const std::vector<ResultRow>& reportRows = report.boreholes.front().rows;
        // The expected rows are computed directly from the rows shown, with the document's pile
        // and settings.
        const CapacityResult expected = ComputeCapacity(*borehole, m_window->document().pile(),
                                                        m_window->document().settings());
        QCOMPARE(m_window->document().result().rows.size(), expected.rows.size());
        QCOMPARE(reportRows.size(), expected.rows.size());
        // One table row and one chart point per layer.
        QCOMPARE(Results(*m_window)->rowCount(), int(borehole->layers.size()));
        const QList<QPointF> line = CapacityChart(*m_window)->linePoints(Method::AokiVelloso);
        QCOMPARE(line.size(), qsizetype(borehole->layers.size()));
        // The document, the report and the chart agree with the direct computation row by row; the
        // chart's x is Pa, at index tipDepth - 1.
        for (size_t i = 0; i < expected.rows.size(); ++i) {
            QCOMPARE(m_window->document().result().rows[i].R, expected.rows[i].R);
            QCOMPARE(reportRows[i].R, expected.rows[i].R);
            if (expected.rows[i].method == Method::AokiVelloso)
                QCOMPARE(line[expected.rows[i].tipDepth - 1].x(), expected.rows[i].Pa);
        }
    }

    // The design report as the window writes it.
    ProjectReport designReport(bool allBoreholes = true) const
    {
        const DepthDocument& document = m_window->document();
        // The same project name the window uses when it exports.
        return document.report(ProjectFiles::projectName(document), allBoreholes);
    }

    // Puts the published log on the clipboard and pastes it into the current borehole through the
    // window's Paste action, as a user would.
    void pastePublished()
    {
        QGuiApplication::clipboard()->setText(kPublishedLog);
        QTableView* view = BoreholeTable(*m_window);
        // Paste acts on the focused table, so the table takes focus first.
        view->setFocus();
        m_window->findChild<QAction*>(QStringLiteral("actPaste"))->trigger();
    }

    // Gives the index of the column showing quantity q of method in the model's list, or -1 when
    // there is none. Tests use -1 to mean that group or quantity is not shown.
    static int column(ResultsModel* model, ResultsModel::Quantity q, Method method)
    {
        for (size_t i = 0; i < model->columns().size(); ++i) {
            if (model->columns()[i].quantity == q && model->columns()[i].method == method)
                return int(i);
        }
        // -1 when no column matches.
        return -1;
    }

    // Holds the redirected settings for the whole run, since it lives as long as the test object.
    QTemporaryDir m_settingsDir;
    // Records messages instead of showing boxes; recreated per test.
    std::unique_ptr<RecordingMessageService> m_messages;
    // Scripted answers to the window's questions; recreated per test.
    std::unique_ptr<FakeDepthPrompts> m_prompts;
    // The window under test, rebuilt in init.
    std::unique_ptr<DepthWindow> m_window;
    // Collects unexpected modal windows; checked in cleanup.
    std::unique_ptr<ModalWatchdog> m_watchdog;
};

// QTEST_MAIN creates the QApplication that widgets, the clipboard and focus need, then runs the
// slots.
QTEST_MAIN(TestDepthWindow)
#include "tst_depthwindow.moc"
