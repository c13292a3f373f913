// SPDX-License-Identifier: GPL-3.0-or-later
// Times the foundation plan: 500 columns, 10 candidate piles, every layout
// and orientation, over boreholes of 40 m (40 tip depths), on the site's
// values and on each column's nearest borehole. The goal is under 1 s for
// either, each candidate's evaluation of the project made once.
#include "calc/soilcodes.h"
#include "engine/plan.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarvik::depth;

tarvik::depth::Project project(int boreholes)
{
    Project p;
    for (int b = 0; b < boreholes; ++b) {
        BoreholeRows rows;
        rows.name = QStringLiteral("SP-%1").arg(b + 1);
        rows.site.x = 20.0 * b;
        rows.site.y = 0;
        for (int i = 1; i <= 40; ++i) {
            LayerCell cell;
            cell.soil = tarvik::SoilCodeTable[std::size_t((i + b) * 7 % tarvik::kSoilCount)].code;
            cell.n = double(2 + i * (3 + b % 2) / 2);
            rows.rows.push_back(cell);
        }
        p.boreholes.push_back(std::move(rows));
    }
    return p;
}

std::vector<PlanColumn> columns()
{
    std::vector<PlanColumn> out;
    for (int i = 0; i < 500; ++i) {
        PlanColumn c;
        c.name = QStringLiteral("P%1").arg(i + 1);
        c.x = 4.0 * (i % 25);
        c.y = 5.0 * (i / 25);
        c.N = 300 + 17 * (i % 97);
        c.Mx = (i % 5) * 20;
        c.My = (i % 7) * 15;
        out.push_back(c);
    }
    return out;
}

std::vector<PlanCandidate> candidates()
{
    std::vector<PlanCandidate> out;
    const std::array types{PileType::Precast, PileType::Cfa};
    for (int i = 0; i < 10; ++i) {
        PlanCandidate c;
        c.type = types[std::size_t(i % 2)];
        c.size = 0.25 + 0.05 * (i / 2);
        c.structuralLoad = 400 + 150 * (i / 2);
        c.pricePerMetre = 60 + 25 * i;
        out.push_back(c);
    }
    return out;
}

void runPlan(benchmark::State& bm, PlanBasis basis)
{
    const Project p = project(5);
    const std::vector<PlanColumn> cols = columns();
    const std::vector<PlanCandidate> cands = candidates();
    PlanSettings settings;
    settings.capHeight = 0.8;
    settings.edgeDistance = 0.4;
    settings.capPrice = 600;
    settings.basis = basis;
    for (auto _ : bm) {
        PlanOutcome outcome = EvaluatePlan(p, cols, cands, settings);
        if (!outcome.ok())
            bm.SkipWithError(qPrintable(outcome.message));
        benchmark::DoNotOptimize(outcome.plan.results.data());
    }
}

void BM_PlanSite(benchmark::State& bm)
{
    runPlan(bm, PlanBasis::Site);
}
BENCHMARK(BM_PlanSite)->Unit(benchmark::kMillisecond);

void BM_PlanNearest(benchmark::State& bm)
{
    runPlan(bm, PlanBasis::Nearest);
}
BENCHMARK(BM_PlanNearest)->Unit(benchmark::kMillisecond);

// The columns solved again on a preparation kept (what the window does when
// only the columns change).
void BM_PlanSolveSite(benchmark::State& bm)
{
    const Project p = project(5);
    const std::vector<PlanColumn> cols = columns();
    PlanSettings settings;
    settings.capHeight = 0.8;
    settings.edgeDistance = 0.4;
    settings.capPrice = 600;
    const PlanPreparation prepared = PreparePlan(p, candidates(), settings);
    if (!prepared.ok())
        bm.SkipWithError(qPrintable(prepared.message));
    for (auto _ : bm) {
        PlanOutcome outcome = SolvePlan(*prepared.prepared, cols);
        benchmark::DoNotOptimize(outcome.plan.results.data());
    }
}
BENCHMARK(BM_PlanSolveSite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
