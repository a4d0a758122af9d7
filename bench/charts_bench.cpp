// The charts' speed on VGA, with all 843 stars, every layer and the sky below the horizon too. The heaviest
// should be built in under 2 ms, an eighth of a frame at 60 Hz. The argument is the number of the chart's
// kind.
#include <benchmark/benchmark.h>

#include "chart_rig.h"

namespace orvantis {
namespace {

void prepare(ChartRig& rig, const benchmark::State& state) {
    rig.switchOnAllLayers();
    rig.options.chartElements.lowestAltitude = wholeSkyAltitude;
    rig.choose(static_cast<ChartKind>(state.range()));
    rig.build();
}

void chartBuild(benchmark::State& state) {
    ChartRig rig;
    prepare(rig, state);
    for ([[maybe_unused]] auto iteration : state) {
        rig.build();
    }
}

void animationFrame(benchmark::State& state) {
    ChartRig rig;
    prepare(rig, state);
    rig.drawn.animationRunning = true;
    for ([[maybe_unused]] auto iteration : state) {
        rig.step(0.3);
    }
}

void forEveryChart(benchmark::internal::Benchmark* measure) {
    measure->DenseRange(static_cast<int>(ChartKind::dayAndNight), static_cast<int>(ChartKind::phase))
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(chartBuild)->Apply(forEveryChart);
BENCHMARK(animationFrame)->Apply(forEveryChart);

}  // namespace
}  // namespace orvantis
