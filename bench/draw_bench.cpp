// SPDX-License-Identifier: MIT
// One draw as the draw button and every tick of the rolling draw make it: the clock stirred
// into the random source, a position picked, the roster entry made into the label's text;
// from the built-in class, and from class lists of 43 names and of the most a list may hold.
// The built-in names are compiled in and never counted as shared; a list's names are, as
// every string read at run time.

#include "class_list.h"
#include "clock.h"
#include "draw.h"
#include "random_source.h"
#include "roster.h"

#include <benchmark/benchmark.h>

namespace {

void drawFrom(benchmark::State& state, const vornask::Roster& roster) {
    const vornask::SystemClock clock;
    vornask::EntropyRandomSource random(clock, 20240601);
    for (auto _ : state) {
        QString entry = vornask::DrawEntry(random, roster);
        benchmark::DoNotOptimize(entry);
    }
}

void DrawEntryBuiltIn(benchmark::State& state) {
    drawFrom(state, vornask::Roster::builtIn());
}
BENCHMARK(DrawEntryBuiltIn);

void DrawEntryListOf43(benchmark::State& state) {
    static const vornask::Roster roster = vornask::bench::madeUpClass(43);
    drawFrom(state, roster);
}
BENCHMARK(DrawEntryListOf43);

void DrawEntryListOf10000(benchmark::State& state) {
    static const vornask::Roster roster = vornask::bench::madeUpClass(vornask::MaxRosterSize);
    drawFrom(state, roster);
}
BENCHMARK(DrawEntryListOf10000);

} // namespace

BENCHMARK_MAIN();
