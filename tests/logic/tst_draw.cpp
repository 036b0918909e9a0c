// SPDX-License-Identifier: MIT
#include "draw.h"
#include "fakes.h"
#include "qt_versions.h"
#include "rosters.h"
#include "statistics.h"

#include <QHash>
#include <QTest>

#include <cmath>

using vornask::drawEntry;
using vornask::drawPosition;
using vornask::EntropyRandomSource;
using vornask::Roster;
using vornask::test::builtInEntry;
using vornask::test::chiSquare;
using vornask::test::chiSquareLimit;
using vornask::test::FrozenClock;
using vornask::test::madeUpRoster;
using vornask::test::ScriptedRandom;

namespace {

// The float just below 1, and the last value of the grid k * 2^-24 that
// everyPositionHasAnEqualShare walks.
constexpr float LargestValue = 1.0f - 0x1p-24f;

// Turns roster.entry() round so that a drawn name can be tallied by position, counted from 1. It
// needs distinct entries: insert() replaces, so of two equal names only the later position would
// ever be counted.
QHash<QString, int> positionsByEntry(const Roster& roster) {
    QHash<QString, int> positions;
    for (int p = 1; p <= roster.size(); ++p)
        positions.insert(roster.entry(p), p);
    return positions;
}

} // namespace

// The tests build up in three layers: drawPosition on chosen values, drawEntry on scripted values,
// then drawEntry on a seeded EntropyRandomSource judged by chi-square.
class TestDraw : public QObject {
    Q_OBJECT
private slots:
    void mapsValuesToPositions_data();
    void mapsValuesToPositions();
    void firstAndLastPositionsOfEverySize();
    void everyPositionHasAnEqualShare_data();
    void everyPositionHasAnEqualShare();
    void drawReseedsAndReturnsTheEntry();
    void drawsFromTheClassGiven();
    void drawsAreUniform_data();
    void drawsAreUniform();
    void successiveDrawsAreIndependent_data();
    void successiveDrawsAreIndependent();
};

// The rows expect the whole part of r * size, plus one, so a value exactly on an edge belongs to
// the band above it.
void TestDraw::mapsValuesToPositions_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("position");
    QTest::newRow("zero") << 0.0f << 43 << 1;
    QTest::newRow("largest value below one") << LargestValue << 43 << 43;
    QTest::newRow("just below 1/43") << std::nextafter(1.0f / 43.0f, 0.0f) << 43 << 1;
    // The small addition lifts the value clear of rounding at the edge: times 43 it is just over
    // 2, so position 3.
    QTest::newRow("2/43") << (2.0f / 43.0f + 0x1p-24f) << 43 << 3;
    // 0.5 * 43 = 21.5, whole part 21, position 22.
    QTest::newRow("middle") << 0.5f << 43 << 22;
    QTest::newRow("last band") << (42.0f / 43.0f + 0x1p-20f) << 43 << 43;
    QTest::newRow("a class of one") << LargestValue << 1 << 1;
    // 0.5 * 50 is exactly 25, the edge itself, and gives 26 rather than 25.
    QTest::newRow("middle of 50") << 0.5f << 50 << 26;
    QTest::newRow("largest of 10,000") << LargestValue << 10000 << 10000;
    // One float below 0.9999 the product stays just short of 9,999, so the position is 9,999 and
    // not 10,000.
    QTest::newRow("just below the last band of 10,000")
        << std::nextafter(0.9999f, 0.0f) << 10000 << 9999;
}

void TestDraw::mapsValuesToPositions() {
    QFETCH(float, r);
    QFETCH(int, size);
    QFETCH(int, position);
    QCOMPARE(drawPosition(r, size), position);
}

void TestDraw::firstAndLastPositionsOfEverySize() {
    // Single precision never carries the largest value past the last position.
    for (int size = 1; size <= vornask::MaxRosterSize; ++size) {
        QCOMPARE(drawPosition(0.0f, size), 1);
        // For 10,000 the product is about 9,999.9994. Floats there are about 0.00098 apart, so it
        // rounds to about 9,999.9990; rounding up to 10,000 would give position 10,001.
        QCOMPARE(drawPosition(LargestValue, size), size);
    }
}

void TestDraw::everyPositionHasAnEqualShare_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("43") << 43;
    QTest::newRow("7") << 7;
    QTest::newRow("10,000") << 10000;
}

void TestDraw::everyPositionHasAnEqualShare() {
    // Walk the whole grid of values the random source can give: every position gets as many
    // as any other, give or take one.
    QFETCH(int, size);
    // One slot more than the size, so that positions index it directly; slot 0 stays empty.
    std::vector<int> counts(static_cast<std::size_t>(size) + 1, 0);
    // Every whole number below 2^24 is exact in a float, and scaling by a power of two keeps it
    // exact, so no grid value is skipped or met twice.
    for (std::uint32_t bits = 0; bits < (1u << 24); ++bits) {
        const int p = drawPosition(static_cast<float>(bits) * 0x1p-24f, size);
        // Checked before the count, since a position out of range would index outside the vector.
        QVERIFY(p >= 1 && p <= size);
        ++counts[static_cast<std::size_t>(p)];
    }
    // For 43 this is about 390,167.8, so counts of 390,167 and 390,168 both pass.
    const double share = double(1u << 24) / size;
    for (int p = 1; p <= size; ++p)
        QVERIFY2(std::abs(counts[static_cast<std::size_t>(p)] - share) < 2,
                 qPrintable(QString::number(p)));
}

void TestDraw::drawReseedsAndReturnsTheEntry() {
    const Roster& roster = Roster::builtIn();
    // One value is used up by each draw, in order. 9.5 / 43 lies in the middle of the tenth band,
    // away from rounding at its edges.
    ScriptedRandom random({0.0f, LargestValue, 9.5f / 43.0f, 9.5f / 43.0f});
    QCOMPARE(drawEntry(random, roster), builtInEntry(1));
    QCOMPARE(drawEntry(random, roster), builtInEntry(roster.size()));
    // The same entry can come twice in a row, blanks and all.
    QCOMPARE(drawEntry(random, roster), builtInEntry(10));
    QCOMPARE(drawEntry(random, roster), builtInEntry(10));
    // Four draws, four reseeds: a draw that skipped its reseed would leave the count short.
    QCOMPARE(random.reseeds, 4);
}

void TestDraw::drawsFromTheClassGiven() {
    const Roster one({u"王晓晨"_s});
    const Roster fifty = madeUpRoster(50);
    // The draws switch between the two classes, so a roster or size kept from the previous draw
    // would give a wrong name. 0.5 * 50 = 25 gives entry 26.
    ScriptedRandom random({0.0f, 0.5f, LargestValue});
    QCOMPARE(drawEntry(random, one), u"王晓晨"_s);
    QCOMPARE(drawEntry(random, fifty), fifty.entry(26));
    QCOMPARE(drawEntry(random, one), u"王晓晨"_s);
}

void TestDraw::drawsAreUniform_data() {
    QTest::addColumn<int>("size"); // 0: the built-in class
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("perPosition");
    QTest::newRow("built-in, seed 1") << 0 << quint64(1) << 200;
    QTest::newRow("built-in, seed 2026") << 0 << quint64(2026) << 200;
    QTest::newRow("1, seed 1") << 1 << quint64(1) << 50;
    QTest::newRow("7, seed 0xC0FFEE") << 7 << quint64(0xC0FFEE) << 500;
    QTest::newRow("50, seed 5") << 50 << quint64(5) << 200;
    QTest::newRow("10,000, seed 10") << 10000 << quint64(10) << 40;
}

void TestDraw::drawsAreUniform() {
    // With the clock frozen, as when draws come faster than it moves.
    QFETCH(int, size);
    QFETCH(quint64, seed);
    QFETCH(int, perPosition);
    const Roster roster = size == 0 ? Roster::builtIn() : madeUpRoster(size);
    // From here on size is the real number of entries, also for the rows that say 0.
    size = roster.size();
    FrozenClock clock;
    EntropyRandomSource random(clock, seed);
    const QHash<QString, int> positions = positionsByEntry(roster);
    std::vector<int> counts(static_cast<std::size_t>(size), 0);
    for (int i = 0; i < perPosition * size; ++i)
        ++counts[static_cast<std::size_t>(positions.value(drawEntry(random, roster)) - 1)];
    // There are perPosition * size draws, so perPosition is the count expected in each cell. The
    // limit takes size - 1 degrees of freedom, as the counts have a fixed sum.
    const double chi2 = chiSquare(counts, perPosition);
    // A class of one has nothing to be unfair about: every draw is its one name.
    const double limit = size == 1 ? 0.0 : chiSquareLimit(size - 1);
    QVERIFY2(chi2 <= limit, qPrintable(u"chi-square %1"_s.arg(chi2)));
}

void TestDraw::successiveDrawsAreIndependent_data() {
    QTest::addColumn<bool>("frozen");
    QTest::newRow("frozen clock") << true;
    QTest::newRow("moving clock") << false;
}

void TestDraw::successiveDrawsAreIndependent() {
    // Every pair (previous, next) must be equally likely: a chi-square over the size x size table.
    QFETCH(bool, frozen);
    const Roster& roster = Roster::builtIn();
    const int size = roster.size();
    FrozenClock clock;
    EntropyRandomSource random(clock, 99);
    const QHash<QString, int> positions = positionsByEntry(roster);
    const int perPair = 20;
    std::vector<int> pairs(static_cast<std::size_t>(size * size), 0);
    int repeats = 0;
    // This first draw only supplies a predecessor and is not tallied, so the loop adds exactly
    // perPair * size * size pairs.
    int previous = positions.value(drawEntry(random, roster));
    for (int i = 0; i < perPair * size * size; ++i) {
        if (!frozen)
            clock.value += 1000;
        const int next = positions.value(drawEntry(random, roster));
        // Row previous, column next, both from 0: with 43 entries the pair (3, 5) lands in cell 2
        // * 43 + 4 = 90.
        ++pairs[static_cast<std::size_t>((previous - 1) * size + next - 1)];
        repeats += next == previous;
        previous = next;
    }
    const double chi2 = chiSquare(pairs, perPair);
    QVERIFY2(chi2 < chiSquareLimit(size * size - 1), qPrintable(u"chi-square %1"_s.arg(chi2)));
    // Repeats happen at the rate of chance, 1 in size: draws are with replacement.
    const double rate = double(repeats) / (perPair * size * size);
    // With 43 entries chance gives about 0.0233 over 36,980 pairs, with a standard deviation near
    // 0.0008, so 0.006 is a wide margin. A draw that never repeated would give 0 and still fail.
    QVERIFY2(std::abs(rate - 1.0 / size) < 0.006, qPrintable(QString::number(rate)));
}

QTEST_GUILESS_MAIN(TestDraw)
#include "tst_draw.moc"
