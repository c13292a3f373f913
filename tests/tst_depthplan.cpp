// SPDX-License-Identifier: GPL-3.0-or-later
// The Plan tab of the capacity-by-depth window: columns and candidates
// pasted from a spreadsheet give the schedule tarvik-cli gives for the same
// project and inputs, and undo returns the tables; the schedule follows the
// boreholes and the settings and is never one of earlier inputs; a plan that
// cannot be made shows why and no schedule; edits that a project file could
// not hold are refused; a column chosen anywhere is chosen everywhere; the
// plan's drawing and report come from the plan shown.
#include "depthwidgets.h"
#include "depthwindow/boreholemodel.h"
#include "depthwindow/depthdocument.h"
#include "depthwindow/depthwindow.h"
#include "depthwindow/documentplan.h"
#include "depthwindow/plandrawing.h"
#include "depthwindow/planschedulemodel.h"
#include "depthwindow/planview.h"
#include "engine/files/planinput.h"
#include "engine/files/planschedule.h"
#include "engine/files/projectfile.h"
#include "modalwatchdog.h"
#include "report/depthtext.h"
#include "testing/fakes.h"
#include "testsettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace Qt::StringLiterals;
using namespace tarvik;
using namespace tarvik::depth;
using namespace tarvik::testing;

namespace {

// Two boreholes of 1 m layers of sand, N rising with depth, with
// coordinates.
Project TwoBoreholes()
{
    Project project;
    for (int b = 0; b < 2; ++b) {
        Borehole borehole{b == 0 ? u"SP-01"_s : u"SP-02"_s, {}};
        for (int i = 0; i < 18; ++i)
            borehole.layers.push_back({100, 4.0 + (2 + b) * i});
        BoreholeRows rows = RowsOfBorehole(borehole);
        rows.site.x = 30.0 * b;
        rows.site.y = 0;
        project.boreholes.push_back(rows);
    }
    project.settings.methods = MethodSet{Method::AokiVelloso, Method::DecourtQuaresma};
    return project;
}

// Four columns with a header, as a spreadsheet copies them: tab-separated,
// decimals in the locale's separator.
QString ColumnsBlock(QChar point)
{
    QString block = u"column\tx_m\ty_m\tN_kN\tMx_kNm\tMy_kNm\n"
                    u"P1\t0\t0\t450\t0\t0\n"
                    u"P2\t6.5\t0\t1150\t0\t40\n"
                    u"P3\t13\t0\t2100\t30\t0\n"
                    u"P4\t19.5\t4\t9000\t0\t0\n"_s;
    return block.replace(u'.', point);
}

// Two candidates without a header, from the table's first cell.
QString CandidatesBlock(QChar point)
{
    QString block = u"precast\tcircle\t0.3\t700\t80\ncfa\tcircle\t0.4\t900\t110\n"_s;
    return block.replace(u'.', point);
}

// The same inputs as files for tarvik-cli.
constexpr char kColumnsCsv[] = "column,x_m,y_m,N_kN,Mx_kNm,My_kNm\nP1,0,0,450,0,0\n"
                               "P2,6.5,0,1150,0,40\nP3,13,0,2100,30,0\nP4,19.5,4,9000,0,0\n";
constexpr char kCandidatesCsv[] = "pile,shape,size_m,structural_load_kN,price_per_m\n"
                                  "precast,circle,0.3,700,80\ncfa,circle,0.4,900,110\n";

// The settings the test gives the plan, and their options.
PlanSettings TestSettings()
{
    PlanSettings s;
    s.cutOff = 1;
    s.capHeight = 0.6;
    s.edgeDistance = 0.4;
    s.capPrice = 500;
    return s;
}
const QStringList kSettingsOptions{u"--cutoff"_s,        u"1"_s,   u"--cap-height"_s, u"0.6"_s,
                                   u"--edge-distance"_s, u"0.4"_s, u"--cap-price"_s,  u"500"_s};

} // namespace

class TestDepthPlan : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        UseTemporarySettings(m_settingsDir, QStringLiteral("tst_depthplan"));
    }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        open();
    }

    void cleanup()
    {
        QVERIFY2(m_watchdog->unexpected.isEmpty(), qPrintable(m_watchdog->unexpected.join(u',')));
        m_window->close();
        m_window.reset();
        m_watchdog.reset();
    }

    // Pasted from a spreadsheet and set in the form, in the locale's
    // numbers: the schedule is tarvik-cli's for the same project and files,
    // each row shown as it holds; undo takes the settings, then the
    // candidates, then the columns away, and redo brings them back.
    void pastedPlanIsTheCommandLines_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
    void pastedPlanIsTheCommandLines()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        open();
        DepthDocument& doc = m_window->document();
        doc.setProject(TwoBoreholes());
        PlanView* view = showPlan();
        const QChar point = locale.decimalPoint().front();

        paste(view->columnsTable(), ColumnsBlock(point));
        paste(view->candidatesTable(), CandidatesBlock(point));
        QCOMPARE(int(doc.plan().columns().size()), 4);
        QCOMPARE(int(doc.plan().candidates().size()), 2);
        QCOMPARE(view->columnsTable()->model()->index(1, 1).data().toString(),
                 u"6"_s + point + u"5"_s);
        QVERIFY(m_messages->texts().isEmpty());
        const int pasted = doc.undoStack().index();
        setSettingsByHand(TestSettings(), locale);
        QCOMPARE(doc.plan().settings(), TestSettings());

        const QByteArray cli = cliSchedule(doc.project());
        QVERIFY(!cli.isEmpty());
        const PlanEvaluation* shown = view->schedule()->plan();
        QVERIFY2(shown, qPrintable(view->summary()));
        QCOMPARE(PlanScheduleCsv(*shown), cli);
        // Each row shows what the plan holds, in the locale's numbers.
        const QList<QByteArray> lines = cli.split('\n');
        PlanScheduleModel* model = view->schedule();
        QCOMPARE(model->rowCount(), 4);
        for (int row = 0; row < 4; ++row) {
            const QList<QByteArray> f = lines[row + 1].split(',');
            const auto cell = [&](int column) {
                return model->index(row, column).data().toString();
            };
            QCOMPARE(cell(PlanScheduleModel::NameColumn), QString::fromUtf8(f[0]));
            if (f[1].isEmpty()) { // P4: no candidate carries it, and why
                QVERIFY2(cell(PlanScheduleModel::PileColumn).contains(u"no tip"_s) ||
                             cell(PlanScheduleModel::PileColumn).contains(u"structural"_s),
                         qPrintable(cell(PlanScheduleModel::PileColumn)));
                continue;
            }
            QCOMPARE(cell(PlanScheduleModel::PilesColumn), QString::fromUtf8(f[4]));
            QCOMPARE(cell(PlanScheduleModel::LayoutColumn), QString::fromUtf8(f[5]));
            QCOMPARE(cell(PlanScheduleModel::TipColumn), QString::fromUtf8(f[6]));
            QCOMPARE(cell(PlanScheduleModel::MaxColumn), KiloNewtonText(f[8].toDouble(), locale));
            QCOMPARE(cell(PlanScheduleModel::CostColumn),
                     QString::fromUtf8(f[11]).replace(u'.', point));
        }

        QUndoStack& undo = doc.undoStack();
        while (undo.index() > pasted) {
            trigger("actUndo");
            QCOMPARE(int(doc.plan().columns().size()), 4);
        }
        QCOMPARE(doc.plan().settings(), PlanSettings());
        trigger("actUndo");
        QCOMPARE(int(doc.plan().candidates().size()), 0);
        QCOMPARE(int(doc.plan().columns().size()), 4);
        trigger("actUndo");
        QCOMPARE(int(doc.plan().columns().size()), 0);
        QVERIFY(doc.plan().inputs().isEmpty());
        QCOMPARE(view->schedule()->rowCount(), 0);
        while (undo.canRedo())
            trigger("actRedo");
        QCOMPARE(PlanScheduleCsv(*view->schedule()->plan()), cli);
    }

    // An edit of a borehole, of the pile settings or of the site's
    // boreholes gives a new schedule: the plan of the project as it is.
    void scheduleFollowsTheBoreholes()
    {
        DepthDocument& doc = m_window->document();
        doc.setProject(TwoBoreholes());
        PlanView* view = showPlan();
        setPlan();
        const QByteArray before = PlanScheduleCsv(*view->schedule()->plan());
        const auto fresh = [&doc] { return PlanScheduleCsv(EvaluatePlan(doc.project()).plan); };
        QCOMPARE(before, fresh());

        BoreholeModel* borehole = doc.borehole(0);
        for (int layer = 8; layer < 14; ++layer)
            QVERIFY(borehole->setData(borehole->index(layer, BoreholeModel::NColumn), u"3"_s));
        const QByteArray edited = PlanScheduleCsv(*view->schedule()->plan());
        QVERIFY(edited != before);
        QCOMPARE(edited, fresh());

        QVERIFY(doc.setSiteBoreholes({false, true}));
        QCOMPARE(PlanScheduleCsv(*view->schedule()->plan()), fresh());
        Settings settings = doc.settings();
        settings.fs = 3;
        doc.setSettings(settings);
        QCOMPARE(PlanScheduleCsv(*view->schedule()->plan()), fresh());
        // A column's load, then a candidate's price: the plan of the new
        // inputs, on the preparation kept or made again.
        view->columnsTable()->model()->setData(view->columnsTable()->model()->index(0, 3),
                                               u"800"_s);
        QCOMPARE(PlanScheduleCsv(*view->schedule()->plan()), fresh());
        view->candidatesTable()->model()->setData(view->candidatesTable()->model()->index(1, 4),
                                                  u"60"_s);
        QCOMPARE(PlanScheduleCsv(*view->schedule()->plan()), fresh());
        QCOMPARE(doc.plan().candidates()[1].pricePerMetre, std::optional(60.0));
    }

    // A plan that cannot be made says why, with no schedule, no totals and
    // no drawing: a setting out of range, a price half typed, no candidate.
    void planThatCannotBeMadeSaysWhy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("words");
        QTest::newRow("edge distance") << u"edge"_s << u"less than half the size"_s;
        QTest::newRow("cap height") << u"cap height"_s << u"cap height must be above 0"_s;
        QTest::newRow("price half typed") << u"price"_s << u"is not a number here"_s;
        QTest::newRow("no candidate") << u"candidates"_s << u"no candidate piles"_s;
        QTest::newRow("panel half typed") << u"panel"_s << u"does not read as a number yet"_s;
    }
    void planThatCannotBeMadeSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(QString, words);
        DepthDocument& doc = m_window->document();
        doc.setProject(TwoBoreholes());
        PlanView* view = showPlan();
        setPlan();
        QCOMPARE(view->schedule()->rowCount(), 4);
        DocumentPlan& plan = doc.plan();
        PlanSettings s = plan.settings();
        if (fault == u"edge") {
            s.edgeDistance = 0.15;
            plan.setSettings(s);
        } else if (fault == u"cap height") {
            m_window->findChild<QDoubleSpinBox*>(u"planCapHeight"_s)->setValue(0);
        } else if (fault == u"price") {
            view->inputs()->setCurrentIndex(2);
            auto* price = m_window->findChild<QLineEdit*>(u"planCapPrice"_s);
            price->setFocus();
            price->selectAll();
            QTest::keyClicks(price, u"5,0"_s);
        } else if (fault == u"candidates") {
            plan.replaceCandidates(0, 2, {}, QString());
        } else {
            m_window->findChild<QLineEdit*>(u"structuralLoad"_s)->setText(u"1,0"_s);
            emit m_window->findChild<QLineEdit*>(u"structuralLoad"_s)->textEdited(u"1,0"_s);
        }
        QVERIFY2(view->summary().contains(words), qPrintable(view->summary()));
        QVERIFY(view->summary().startsWith(u"No plan"_s));
        QCOMPARE(view->schedule()->rowCount(), 0);
        QVERIFY(!view->drawing()->transform().isScaling());
        QVERIFY(!m_window->findChild<QWidget*>(u"planTotals"_s)->isVisible());
        QVERIFY(!m_window->exportPlanDxf(m_dir.filePath(u"plan.dxf"_s)));
        QVERIFY(!QFile::exists(m_dir.filePath(u"plan.dxf"_s)));
        QVERIFY(m_messages->texts().constLast().startsWith(u"No plan to export"_s));
    }

    // What a project file could not hold is refused with why and changes
    // nothing: a name taken or blank, a number that does not read, a
    // candidate given twice or without its structural load, a block wider
    // than the table.
    void refusedEdits_data()
    {
        QTest::addColumn<bool>("candidates");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text"); // typed, or pasted when it holds a tab
        QTest::addColumn<QString>("words");
        QTest::newRow("name taken") << false << 1 << 0 << u"P1"_s << u"already"_s;
        QTest::newRow("blank name") << false << 1 << 0 << u" "_s << u"needs a name"_s;
        QTest::newRow("comma in English") << false << 0 << 3 << u"1,5"_s << u"separator"_s;
        QTest::newRow("N emptied") << false << 0 << 3 << QString() << u"empty"_s;
        QTest::newRow("pasted bad cell")
            << false << 2 << 1 << u"1\t2\nx\t3\n"_s << u"row 4, x (m)"_s;
        QTest::newRow("too wide") << false << 0 << 6 << u"1\t2\t3\n"_s << u"more columns"_s;
        QTest::newRow("candidate twice")
            << true << 1 << 0 << u"precast\tcircle\t0.3\n"_s << u"already"_s;
        QTest::newRow("size 0") << true << 0 << 2 << u"0"_s << u"above 0 m"_s;
        QTest::newRow("no structural load")
            << true << 2 << 0 << u"cfa\tsquare\t0.5\t\t90\n"_s << u"structural load"_s;
        QTest::newRow("no pile type") << true << 0 << 0 << u"concrete"_s << u"no pile type"_s;
    }
    void refusedEdits()
    {
        QFETCH(bool, candidates);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, words);
        DepthDocument& doc = m_window->document();
        doc.setProject(TwoBoreholes());
        PlanView* view = showPlan();
        setPlan();
        const ProjectPlan before = doc.plan().inputs();
        const int steps = doc.undoStack().count();
        QTableView* table = candidates ? view->candidatesTable() : view->columnsTable();
        if (text.contains(u'\t')) {
            // Below the last row: the empty row, where a block adds rows.
            table->setCurrentIndex(table->model()->index(row, column));
            QVERIFY(table->currentIndex().isValid());
            paste(table, text);
        } else {
            QVERIFY(!table->model()->setData(table->model()->index(row, column), text));
        }
        QVERIFY(!m_messages->texts().isEmpty());
        QVERIFY2(m_messages->texts().constLast().contains(words),
                 qPrintable(m_messages->texts().constLast()));
        QCOMPARE(doc.plan().inputs(), before);
        QCOMPARE(doc.undoStack().count(), steps);
    }

    // A column chosen in the schedule, the columns table or the drawing is
    // chosen in all of them, and the details show its piles and runner-up.
    void columnChosenAnywhere()
    {
        DepthDocument& doc = m_window->document();
        doc.setProject(TwoBoreholes());
        PlanView* view = showPlan();
        setPlan();
        const PlanEvaluation& plan = *view->schedule()->plan();

        view->scheduleTable()->setCurrentIndex(view->schedule()->index(1, 0));
        QCOMPARE(doc.plan().selectedColumn(), 1);
        QCOMPARE(view->columnsTable()->currentIndex().row(), 1);
        const PlanColumnResult& p2 = plan.results[1];
        QVERIFY(p2.chosen && p2.runnerUp);
        QVERIFY2(
            view->details().contains(
                PlanRunnerUpText(plan, *p2.chosen, *p2.runnerUp, doc.locale()).toHtmlEscaped()),
            qPrintable(view->details()));
        QVERIFY(view->details().contains(u"not checked"_s));
        QVERIFY(
            view->details().contains(KiloNewtonText(p2.chosen->piles.front().load, doc.locale())));

        view->columnsTable()->setCurrentIndex(view->columnsTable()->model()->index(2, 3));
        QCOMPARE(doc.plan().selectedColumn(), 2);
        QCOMPARE(view->scheduleTable()->currentIndex().row(), 2);

        // A click on P1's position in the drawing, then on nothing.
        PlanDrawing* drawing = view->drawing();
        const QPoint p1 = drawing->transform().map(QPointF(0, 0)).toPoint();
        QTest::mouseClick(drawing, Qt::LeftButton, {}, p1);
        QCOMPARE(doc.plan().selectedColumn(), 0);
        QCOMPARE(view->scheduleTable()->currentIndex().row(), 0);
        QCOMPARE(view->columnsTable()->currentIndex().row(), 0);
        // The wheel zooms about the cursor: P1 stays under it.
        QWheelEvent wheel(QPointF(p1), drawing->mapToGlobal(QPointF(p1)), QPoint(), QPoint(0, 240),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(drawing, &wheel);
        QVERIFY(drawing->zoom() > 1);
        QVERIFY(QLineF(drawing->transform().map(QPointF(0, 0)), p1).length() < 2);
        QTest::mouseClick(drawing, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(doc.plan().selectedColumn(), -1);
        // A removed column takes the selection with it.
        doc.plan().setSelectedColumn(3);
        doc.plan().replaceColumns(1, 1, {}, QString());
        QCOMPARE(doc.plan().selectedColumn(), 2);
        doc.plan().replaceColumns(2, 1, {}, QString());
        QCOMPARE(doc.plan().selectedColumn(), -1);
    }

    // A project with a plan saves and opens again with the same plan and
    // schedule, which tarvik-cli gives from the file alone and the PDF
    // report shows.
    void savedPlanIsTheSameEverywhere()
    {
        DepthDocument& doc = m_window->document();
        doc.setProject(TwoBoreholes());
        PlanView* view = showPlan();
        setPlan();
        doc.plan().setSelectedColumn(1);
        const QByteArray shown = PlanScheduleCsv(*view->schedule()->plan());
        const QString path = m_dir.filePath(u"with plan.tarvik"_s);
        QVERIFY(m_window->saveTo(path));

        DepthWindow other(*m_messages, *m_prompts);
        QVERIFY(other.loadFile(path));
        other.show();
        auto* otherView = other.findChild<PlanView*>(u"planView"_s);
        ResultTabs(other)->setCurrentWidget(otherView);
        QCOMPARE(other.document().plan().inputs(), doc.plan().inputs());
        QCOMPARE(PlanScheduleCsv(*otherView->schedule()->plan()), shown);

        QProcess cli;
        cli.start(QStringLiteral(TARVIK_CLI_PATH), {u"plan"_s, u"--format"_s, u"csv"_s, path});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 1); // P4 has no group, said on standard error
        QCOMPARE(cli.readAllStandardOutput(), shown);

        const QString pdf = m_dir.filePath(u"with plan.pdf"_s);
        QVERIFY(other.exportPdf(pdf, true, QLocale(QLocale::English, QLocale::UnitedStates)));
        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess text;
        text.start(pdftotext, {u"-layout"_s, pdf, u"-"_s});
        QVERIFY(text.waitForFinished(60000));
        const QString report = QString::fromUtf8(text.readAllStandardOutput());
        const QList<QByteArray> rows = shown.split('\n');
        for (qsizetype r = 1; r < rows.size(); ++r) {
            const QList<QByteArray> f = rows[r].split(',');
            if (f.size() < 12 || f[1].isEmpty())
                continue;
            // name ... n layout tip length max min allowable cost, as the
            // report writes them.
            QString pattern = u"\\n\\s*"_s + QString::fromUtf8(f[0]) + u"\\s.*"_s;
            for (int c : {4, 5, 6})
                pattern += u"\\s+"_s + QRegularExpression::escape(QString::fromUtf8(f[c]));
            for (int c : {7, 8, 9, 10})
                pattern += u"\\s+"_s + QString::number(f[c].toDouble(), 'f', 2);
            pattern += u"\\s+"_s + QRegularExpression::escape(QString::fromUtf8(f[11]));
            QVERIFY2(report.contains(QRegularExpression(pattern)), qPrintable(pattern));
        }
    }

    // The drawing, the workbook and the report hold the plan the window
    // shows.
    void exportsThePlanShown()
    {
        DepthDocument& doc = m_window->document();
        doc.setProject(TwoBoreholes());
        PlanView* view = showPlan();
        setPlan();
        const QString dxf = m_dir.filePath(u"plan.dxf"_s);
        QVERIFY(m_window->exportPlanDxf(dxf));
        QFile file(dxf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray drawing = file.readAll();
        QVERIFY(drawing.contains("AC1015"));
        for (const char* name : {"P1", "P2", "P3", "P4"})
            QVERIFY(drawing.contains(name));
        const QString xlsx = m_dir.filePath(u"plan.xlsx"_s);
        QVERIFY(m_window->exportPlanXlsx(xlsx));
        QFile book(xlsx);
        QVERIFY(book.open(QIODevice::ReadOnly));
        QVERIFY(book.read(2) == "PK");
        const ProjectReport report = doc.report(u"test"_s, true);
        QVERIFY(report.plan);
        QCOMPARE(PlanScheduleCsv(*report.plan), PlanScheduleCsv(*view->schedule()->plan()));
    }

  private:
    void open()
    {
        m_window.reset();
        m_messages = std::make_unique<RecordingMessageService>();
        m_prompts = std::make_unique<FakeDepthPrompts>();
        m_window = std::make_unique<DepthWindow>(*m_messages, *m_prompts);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_watchdog = std::make_unique<ModalWatchdog>();
    }

    PlanView* showPlan()
    {
        QTabWidget* tabs = ResultTabs(*m_window);
        auto* view = m_window->findChild<PlanView*>(u"planView"_s);
        tabs->setCurrentWidget(view);
        return view;
    }

    void trigger(const char* action)
    {
        m_window->findChild<QAction*>(QLatin1StringView(action))->trigger();
    }

    // Pasted as the user does: the table's cell chosen, Ctrl+V.
    void paste(QTableView* table, const QString& text)
    {
        table->setFocus();
        QTRY_VERIFY(table->hasFocus());
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    }

    // The settings typed into the form as the user does.
    void setSettingsByHand(const PlanSettings& s, const QLocale& locale)
    {
        showPlan()->inputs()->setCurrentIndex(2);
        const auto type = [&](const QString& name, const QString& text) {
            QWidget* field = m_window->findChild<QWidget*>(name);
            QLineEdit* edit = qobject_cast<QLineEdit*>(field) ? static_cast<QLineEdit*>(field)
                                                              : field->findChild<QLineEdit*>();
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Tab);
        };
        type(u"planCutOff"_s, locale.toString(s.cutOff));
        type(u"planCapHeight"_s, locale.toString(s.capHeight));
        type(u"planEdgeDistance"_s, locale.toString(s.edgeDistance));
        type(u"planCapPrice"_s, locale.toString(*s.capPrice));
    }

    // The plan of the test through the document.
    void setPlan()
    {
        DocumentPlan& plan = m_window->document().plan();
        const PlanColumnsRead read = ReadPlanColumns(QByteArray(kColumnsCsv), u"c.csv"_s);
        const PlanCandidatesRead candidates =
            ReadPlanCandidates(QByteArray(kCandidatesCsv), u"k.csv"_s);
        std::vector<PlanColumn> cs = read.columns;
        for (PlanColumn& c : cs)
            c.line = 0;
        std::vector<PlanCandidate> ks = candidates.candidates;
        for (PlanCandidate& k : ks)
            k.line = 0;
        QCOMPARE(plan.replaceColumns(0, 0, cs, QString()), QString());
        QCOMPARE(plan.replaceCandidates(0, 0, ks, QString()), QString());
        plan.setSettings(TestSettings());
    }

    // tarvik-cli plan's schedule of the project's boreholes and the test's
    // files and settings.
    QByteArray cliSchedule(Project project)
    {
        project.plan = ProjectPlan();
        const QString path = m_dir.filePath(u"project.tarvik"_s);
        QString error;
        if (!SaveProject(project, path, &error))
            return {};
        QFile columns(m_dir.filePath(u"columns.csv"_s));
        QFile candidates(m_dir.filePath(u"candidates.csv"_s));
        if (!columns.open(QIODevice::WriteOnly) || !candidates.open(QIODevice::WriteOnly))
            return {};
        columns.write(kColumnsCsv);
        candidates.write(kCandidatesCsv);
        columns.close();
        candidates.close();
        QProcess cli;
        cli.start(QStringLiteral(TARVIK_CLI_PATH),
                  QStringList{u"plan"_s, u"--columns"_s, columns.fileName(), u"--candidates"_s,
                              candidates.fileName(), u"--format"_s, u"csv"_s}
                      << kSettingsOptions << path);
        if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit)
            return {};
        // 1: a column has no group (P4), said on standard error.
        if (cli.exitCode() > 1)
            qWarning() << cli.readAllStandardError();
        return cli.exitCode() > 1 ? QByteArray() : cli.readAllStandardOutput();
    }

    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    std::unique_ptr<RecordingMessageService> m_messages;
    std::unique_ptr<FakeDepthPrompts> m_prompts;
    std::unique_ptr<DepthWindow> m_window;
    std::unique_ptr<ModalWatchdog> m_watchdog;
};

QTEST_MAIN(TestDepthPlan)
#include "tst_depthplan.moc"
