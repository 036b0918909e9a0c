// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "random_source.h"

#include <QTest>

#include <cmath>
#include <set>

using vornask::EntropyRandomSource;
using vornask::test::FrozenClock;

// Checks the random source through the order its callers use, reseedFromClock and then next. The
// clock is a fake that stands still, so a difference between draws has to come from the source's
// own state, its seed or a reading the test changed. Sources given a number as seed are
// repeatable; those without one must differ from each other.
class TestRandomSource : public QObject {
    Q_OBJECT
private slots:
    void valuesLieOnTheGridBelowOne();
    void frozenClockStillGivesFreshValues();
    void entropySeedsDifferEvenWithTheSameClock();
    void clockReadingsChangeTheStream();
};

void TestRandomSource::valuesLieOnTheGridBelowOne() {
    FrozenClock clock;
    EntropyRandomSource random(clock, 7);
    for (int i = 0; i < 100000; ++i) {
        random.reseedFromClock();
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        // Multiplying by 2^24 is exact in a float, so the result is whole just when r is a
        // multiple of 2^-24; 0.5, for example, gives 8388608.
        const float scaled = r * 0x1p24f;
        QCOMPARE(scaled, std::floor(scaled));
    }
}

void TestRandomSource::frozenClockStillGivesFreshValues() {
    // Reseeding with the same clock reading must not restart the sequence.
    FrozenClock clock;
    EntropyRandomSource random(clock, 11);
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i) {
        random.reseedFromClock();
        seen.insert(random.next());
    }
    // At most nine repeats in 1000 draws pass; a sequence restarted by each reseeding would leave
    // a single value.
    QVERIFY(seen.size() > 990);
}

void TestRandomSource::entropySeedsDifferEvenWithTheSameClock() {
    FrozenClock clock;
    EntropyRandomSource first(clock);
    EntropyRandomSource second(clock);
    int equal = 0;
    for (int i = 0; i < 64; ++i) {
        first.reseedFromClock();
        second.reseedFromClock();
        equal += first.next() == second.next();
    }
    // Up to three chance matches in 64 pairs are allowed.
    QVERIFY(equal < 4);
}

void TestRandomSource::clockReadingsChangeTheStream() {
    FrozenClock clockA;
    FrozenClock clockB;
    clockB.value = clockA.value + 1;
    EntropyRandomSource a(clockA, 5);
    EntropyRandomSource b(clockB, 5);
    a.reseedFromClock();
    b.reseedFromClock();
    QVERIFY(a.next() != b.next());
}

QTEST_GUILESS_MAIN(TestRandomSource)
#include "tst_random_source.moc"
