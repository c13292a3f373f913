// SPDX-License-Identifier: GPL-3.0-or-later
// Times one keystroke in the capacity-by-depth window: an N edited in a 40 m
// borehole, the results recomputed for both methods, and the borehole table,
// results table and chart repainted; and opening, importing and closing a
// project of thousands of boreholes. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include "engine/files/projectfile.h"
#include "depthwindow/boreholemodel.h"
#include "depthwindow/capacitychart.h"
#include "depthwindow/depthprompts.h"
#include "depthwindow/depthwindow.h"
#include "depthwidgets.h"
#include "testing/fakes.h"

#include <QApplication>
#include <QCheckBox>
#include <QStandardPaths>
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
