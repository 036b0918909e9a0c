// SPDX-License-Identifier: MIT
// One draw as the draw button and every tick of the rolling draw make it: the clock stirred
// into the random source, a position picked, the roster entry made into the label's text.

#include "clock.h"
#include "draw.h"
#include "random_source.h"

#include <benchmark/benchmark.h>

namespace {

void DrawEntryPerCall(benchmark::State& state) {
    const vornask::SystemClock clock;
    vornask::EntropyRandomSource random(clock, 20240601);
    for (auto _ : state) {
        QString entry = vornask::DrawEntry(random);
        benchmark::DoNotOptimize(entry);
    }
}
BENCHMARK(DrawEntryPerCall);

} // namespace

BENCHMARK_MAIN();
