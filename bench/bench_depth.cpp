// SPDX-License-Identifier: GPL-3.0-or-later
// Times the capacity-by-depth engine: every tip depth of a 40 m borehole by
// both methods (Aoki-Velloso and Decourt-Quaresma).
#include "calc/soilcodes.h"
#include "depth/capacity.h"

#include <benchmark/benchmark.h>

namespace {

tarvik::depth::Borehole fortyMetres()
{
    tarvik::depth::Borehole b;
    b.name = QStringLiteral("SP-01");
    for (int i = 1; i <= 40; ++i) {
        // Soils cycle through the table; N grows with depth past the cap.
        const int code = tarvik::SoilCodeTable[std::size_t(i * 7 % tarvik::kSoilCount)].code;
        b.layers.push_back({code, double(2 + i * 3 / 2)});
    }
    return b;
}

void BM_CapacityByDepth(benchmark::State& bm)
{
    using namespace tarvik::depth;
    const Borehole borehole = fortyMetres();
    const Pile pile{PileType::Precast, {SectionShape::Circle, 0.40, 0, 0}, {}};
    const Settings settings; // both methods, point N at the tip, cap 50
    for (auto _ : bm) {
        CapacityResult result = ComputeCapacity(borehole, pile, settings);
        benchmark::DoNotOptimize(result.rows.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CapacityByDepth);

} // namespace

BENCHMARK_MAIN();
