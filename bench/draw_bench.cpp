// SPDX-License-Identifier: MIT
// One draw as the draw button and every tick of the rolling draw make it: the clock stirred
// into the random source, a position picked, the roster entry made into the label's text;
// from the built-in class, and from class lists of 43 names and of the most a list may hold.
// The built-in names are compiled in and never counted as shared; a list's names are, as
// every string read at run time.
//
// With 不重复抽取 the same draw picks among the entries not in the winners list: measured with
// all but one of the largest class listed, and one change of the list (an add and a delete
// through the list that keeps the count) at that size and at 43 names.

#include "class_list.h"
#include "clock.h"
#include "draw.h"
#include "fakes.h"
#include "random_source.h"
#include "roster.h"
#include "undrawn_entries.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

namespace {

const vornask::Roster& listOf43() {
    static const vornask::Roster roster = vornask::bench::madeUpClass(43);
    return roster;
}

const vornask::Roster& largestClass() {
    static const vornask::Roster roster = vornask::bench::madeUpClass(vornask::MaxRosterSize);
    return roster;
}

// Every run draws the same sequence.
constexpr std::uint64_t Seed = 20240601;

void drawFrom(benchmark::State& state, const vornask::Roster& roster) {
    const vornask::SystemClock clock;
    vornask::EntropyRandomSource random(clock, Seed);
    for (auto _ : state) {
        QString entry = vornask::drawEntry(random, roster);
        benchmark::DoNotOptimize(entry);
    }
}

void DrawEntryBuiltIn(benchmark::State& state) {
    drawFrom(state, vornask::Roster::builtIn());
}
BENCHMARK(DrawEntryBuiltIn);

void DrawEntryListOf43(benchmark::State& state) {
    drawFrom(state, listOf43());
}
BENCHMARK(DrawEntryListOf43);

void DrawEntryListOf10000(benchmark::State& state) {
    drawFrom(state, largestClass());
}
BENCHMARK(DrawEntryListOf10000);

// The winners list holding every entry of the class but its last.
class AllButOneListed {
public:
    explicit AllButOneListed(const vornask::Roster& roster)
        : undrawn_(roster, list_), winners_(list_, undrawn_), last_(roster.entry(roster.size())) {
        // Counted now, so that the list's changes are followed one by one.
        undrawn_.draw(random_);
        for (int position = 1; position < roster.size(); ++position)
            winners_.append(roster.entry(position));
    }

    vornask::UndrawnEntries& undrawn() { return undrawn_; }
    vornask::ListControl& winners() { return winners_; }
    vornask::RandomSource& random() { return random_; }
    const QString& last() const { return last_; }

    // The run measured what it meant to: one entry left, and it the last.
    void check(benchmark::State& state) {
        if (undrawn_.count() != 1 || undrawn_.draw(random_) != last_)
            state.SkipWithError("the class is not all listed but its last entry");
    }

private:
    const vornask::SystemClock clock_;
    vornask::EntropyRandomSource random_{clock_, Seed};
    vornask::test::FakeList list_;
    vornask::UndrawnEntries undrawn_;
    vornask::TalliedList winners_;
    QString last_;
};

void WithoutRepeatsDraw(benchmark::State& state) {
    AllButOneListed listed(largestClass());
    for (auto _ : state) {
        std::optional<QString> entry = listed.undrawn().draw(listed.random());
        benchmark::DoNotOptimize(entry);
    }
    listed.check(state);
}
BENCHMARK(WithoutRepeatsDraw);

// The entry left is added, which takes it, and deleted again, which gives it back.
void changeTheList(benchmark::State& state, const vornask::Roster& roster) {
    AllButOneListed listed(roster);
    vornask::ListControl& winners = listed.winners();
    for (auto _ : state) {
        winners.append(listed.last());
        winners.removeAt(winners.count() - 1);
    }
    listed.check(state);
}

void WithoutRepeatsChangeOf43(benchmark::State& state) {
    changeTheList(state, listOf43());
}
BENCHMARK(WithoutRepeatsChangeOf43);

void WithoutRepeatsChangeOf10000(benchmark::State& state) {
    changeTheList(state, largestClass());
}
BENCHMARK(WithoutRepeatsChangeOf10000);

} // namespace

BENCHMARK_MAIN();
