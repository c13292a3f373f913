// SPDX-License-Identifier: GPL-3.0-or-later
// Times one keystroke in the capacity-by-depth window: an N edited in a 40 m
// borehole, the results recomputed for both methods, and the borehole table,
// results table and chart repainted; a cell of the Plan tab's columns or
// candidates table edited in a plan of 500 columns and 10 candidates, the
// plan made again and the tables, the schedule and the drawing repainted;
// and opening, importing and closing a project of thousands of boreholes.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "depthwidgets.h"
#include "depthwindow/boreholemodel.h"
#include "depthwindow/capacitychart.h"
#include "depthwindow/depthprompts.h"
#include "depthwindow/depthwindow.h"
#include "depthwindow/documentplan.h"
#include "depthwindow/plandrawing.h"
#include "depthwindow/planschedulemodel.h"
#include "depthwindow/planview.h"
#include "engine/files/projectfile.h"
#include "testing/fakes.h"

#include <QApplication>
#include <QCheckBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

namespace {

using namespace tarvik::depth;
using namespace tarvik::testing;

class NoPrompts : public DepthPrompts {
  public:
    SaveAnswer askSaveChanges(QWidget*, const QString&) override { return SaveAnswer::Discard; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

void BM_KeystrokeIn40mBorehole(benchmark::State& bm)
{
    tarvik::testing::RecordingMessageService messages;
    NoPrompts prompts;
    DepthWindow window(messages, prompts);
    window.resize(1280, 800);
    window.show();
    window.findChild<QCheckBox*>(QStringLiteral("targetOn"))->setChecked(true);

    Project project;
    Borehole borehole;
    borehole.name = QStringLiteral("SP-01");
    const std::vector<int> codes{310, 320, 120, 200, 100, 230, 300, 132};
    for (int i = 1; i <= 40; ++i)
        borehole.layers.push_back({codes[size_t(i % codes.size())], double(2 + i * 3 / 2)});
    project.boreholes.push_back(RowsOfBorehole(borehole));
    project.pile = Pile{PileType::Precast, {SectionShape::Circle, 0.40, 0, 0}, {}};
    window.document().setProject(project);
    QCoreApplication::processEvents();

    BoreholeModel* model = window.document().currentBorehole();
    QTableView* table = BoreholeTable(window);
    QTableView* results = ResultsTable(window);
    CapacityChartView* chart = CapacityChart(window);
    int keystroke = 0;
    for (auto _ : bm) {
        // One N typed into layer 20, alternating so that every edit changes it.
        model->setData(model->index(19, BoreholeModel::NColumn),
                       QString::number(10 + (keystroke++ % 2)));
        table->viewport()->repaint();
        results->viewport()->repaint();
        chart->viewport()->repaint();
    }
    window.document().undoStack().clear();
}
BENCHMARK(BM_KeystrokeIn40mBorehole)->Unit(benchmark::kMillisecond);

// A project of 5 boreholes of 40 m, 20 m apart, with a plan of 500 columns
// on a 4 m by 5 m grid and 10 candidates (bench_plan's), on the Plan tab.
void OpenPlan(DepthWindow& window)
{
    Project project;
    const std::vector<int> codes{310, 320, 120, 200, 100, 230, 300, 132};
    for (int b = 0; b < 5; ++b) {
        Borehole borehole;
        borehole.name = QStringLiteral("SP-%1").arg(b + 1);
        for (int i = 1; i <= 40; ++i)
            borehole.layers.push_back(
                {codes[size_t((i + b) % codes.size())], double(2 + i * (3 + b % 2) / 2)});
        BoreholeRows rows = RowsOfBorehole(borehole);
        rows.site.x = 20.0 * b;
        rows.site.y = 0;
        project.boreholes.push_back(std::move(rows));
    }
    project.pile = Pile{PileType::Precast, {SectionShape::Circle, 0.40, 0, 0}, {}};
    for (int i = 0; i < 500; ++i) {
        PlanColumn c;
        c.name = QStringLiteral("P%1").arg(i + 1);
        c.x = 4.0 * (i % 25);
        c.y = 5.0 * (i / 25);
        c.N = 300 + 17 * (i % 97);
        c.Mx = (i % 5) * 20;
        c.My = (i % 7) * 15;
        project.plan.columns.push_back(c);
    }
    const std::array types{PileType::Precast, PileType::Cfa};
    for (int i = 0; i < 10; ++i) {
        PlanCandidate c;
        c.type = types[std::size_t(i % 2)];
        c.size = 0.25 + 0.05 * (i / 2);
        c.structuralLoad = 400 + 150 * (i / 2);
        c.pricePerMetre = 60 + 25 * i;
        project.plan.candidates.push_back(c);
    }
    project.plan.settings.capHeight = 0.8;
    project.plan.settings.edgeDistance = 0.4;
    project.plan.settings.capPrice = 600;
    window.document().setProject(project);
    auto* view = window.findChild<PlanView*>(QStringLiteral("planView"));
    ResultTabs(window)->setCurrentWidget(view);
    QCoreApplication::processEvents();
}

// One cell typed into a table of the Plan tab (every edit changes it), the
// plan made again, and what shows it repainted: the tables, the schedule and
// the drawing.
void PlanKeystroke(benchmark::State& bm, bool candidates)
{
    tarvik::testing::RecordingMessageService messages;
    NoPrompts prompts;
    DepthWindow window(messages, prompts);
    window.resize(1280, 800);
    window.show();
    OpenPlan(window);
    auto* view = window.findChild<PlanView*>(QStringLiteral("planView"));
    if (!view->schedule()->plan()) {
        bm.SkipWithError(qPrintable(view->summary()));
        return;
    }
    QTableView* table = candidates ? view->candidatesTable() : view->columnsTable();
    QAbstractItemModel* model = table->model();
    // A column's N, or a candidate's price per metre.
    const QModelIndex cell = candidates ? model->index(4, 4) : model->index(250, 3);
    table->setCurrentIndex(cell);
    int keystroke = 0;
    for (auto _ : bm) {
        model->setData(cell, QString::number((candidates ? 100 : 900) + keystroke++ % 2));
        // The plan made again (the view's refresh is queued), then the tab
        // painted with all that changed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    if (!view->schedule()->plan())
        bm.SkipWithError(qPrintable(view->summary()));
    window.document().undoStack().clear();
}

void BM_KeystrokeInPlanColumns(benchmark::State& bm)
{
    PlanKeystroke(bm, false);
}
BENCHMARK(BM_KeystrokeInPlanColumns)->Unit(benchmark::kMillisecond);

void BM_KeystrokeInPlanCandidates(benchmark::State& bm)
{
    PlanKeystroke(bm, true);
}
BENCHMARK(BM_KeystrokeInPlanCandidates)->Unit(benchmark::kMillisecond);

// Opens a project of N boreholes of 30 m each in a window, shows it, then
// imports it a second time into the same window and closes the window:
// the time of the whole, and the peak memory of the process (max RSS).
void BM_OpenImportCloseBigProject(benchmark::State& bm)
{
    const int count = int(bm.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.tarvik"));
    {
        Project project;
        project.pile = Pile{PileType::Precast, {SectionShape::Circle, 0.40, 0, 0}, {}};
        const std::vector<int> codes{310, 320, 120, 200, 100, 230, 300, 132};
        for (int b = 0; b < count; ++b) {
            Borehole borehole;
            borehole.name = QStringLiteral("SP-%1").arg(b + 1);
            for (int i = 1; i <= 30; ++i)
                borehole.layers.push_back({codes[size_t((i + b) % codes.size())], double(2 + i)});
            project.boreholes.push_back(RowsOfBorehole(borehole));
        }
        QString error;
        if (!SaveProject(project, path, &error))
            bm.SkipWithError(qPrintable(error));
    }
    tarvik::testing::RecordingMessageService messages;
    NoPrompts prompts;
    for (auto _ : bm) {
        auto* window = new DepthWindow(messages, prompts);
        window->resize(1280, 800);
        window->show();
        window->loadFile(path);
        QCoreApplication::processEvents();
        window->importFile(path);
        QCoreApplication::processEvents();
        window->close();
        delete window;
        QCoreApplication::processEvents();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    bm.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_OpenImportCloseBigProject)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // leave the user's settings alone
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
