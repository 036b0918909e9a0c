// SPDX-License-Identifier: MIT
#include "draw.h"
#include "fakes.h"
#include "roster.h"

#include <QHash>
#include <QTest>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;
using vornask::DrawEntry;
using vornask::drawPosition;
using vornask::EntropyRandomSource;
using vornask::RosterSize;
using vornask::test::FrozenClock;
using vornask::test::ScriptedRandom;

namespace {

// Upper 0.1 % points of the chi-square distribution, so a fair draw fails once in a thousand
// seeds; the seeds are fixed, so a pass stays a pass.
constexpr double Chi2Df42 = 76.08;    // 42 degrees of freedom
constexpr double Chi2Df1806 = 2006.0; // 42 * 43 degrees of freedom, approx.

QHash<QString, int> positionsByEntry() {
    QHash<QString, int> positions;
    for (int p = 1; p <= RosterSize; ++p)
        positions.insert(vornask::rosterEntry(p), p);
    return positions;
}

double chiSquare(const std::vector<int>& counts, double expected) {
    double sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

} // namespace

class TestDraw : public QObject {
    Q_OBJECT
private slots:
    void mapsValuesToPositions_data();
    void mapsValuesToPositions();
    void everyPositionIsReachable();
    void drawReseedsAndReturnsTheEntry();
    void drawsAreUniform_data();
    void drawsAreUniform();
    void successiveDrawsAreIndependent_data();
    void successiveDrawsAreIndependent();
};

void TestDraw::mapsValuesToPositions_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("position");
    QTest::newRow("zero") << 0.0f << 1;
    QTest::newRow("largest value below one") << (1.0f - 0x1p-24f) << 43;
    QTest::newRow("just below 1/43") << std::nextafter(1.0f / 43.0f, 0.0f) << 1;
    QTest::newRow("2/43") << (2.0f / 43.0f + 0x1p-24f) << 3;
    QTest::newRow("middle") << 0.5f << 22;
    QTest::newRow("last band") << (42.0f / 43.0f + 0x1p-20f) << 43;
}

void TestDraw::mapsValuesToPositions() {
    QFETCH(float, r);
    QFETCH(int, position);
    QCOMPARE(drawPosition(r), position);
}

void TestDraw::everyPositionIsReachable() {
    // Walk the whole grid of values the random source can give.
    std::array<int, RosterSize + 1> counts{};
    for (std::uint32_t bits = 0; bits < (1u << 24); ++bits) {
        const int p = drawPosition(static_cast<float>(bits) * 0x1p-24f);
        QVERIFY(p >= 1 && p <= RosterSize);
        ++counts[static_cast<std::size_t>(p)];
    }
    const double share = double(1u << 24) / RosterSize;
    for (int p = 1; p <= RosterSize; ++p)
        QVERIFY2(std::abs(counts[static_cast<std::size_t>(p)] - share) < 2,
                 qPrintable(QString::number(p)));
}

void TestDraw::drawReseedsAndReturnsTheEntry() {
    ScriptedRandom random({0.0f, 1.0f - 0x1p-24f, 9.5f / 43.0f, 9.5f / 43.0f});
    QCOMPARE(DrawEntry(random), vornask::rosterEntry(1));
    QCOMPARE(DrawEntry(random), vornask::rosterEntry(43));
    // The same entry can come twice in a row, blanks and all.
    QCOMPARE(DrawEntry(random), vornask::rosterEntry(10));
    QCOMPARE(DrawEntry(random), vornask::rosterEntry(10));
    QCOMPARE(vornask::rosterEntry(10).count(u' '), 2);
    QCOMPARE(random.reseeds, 4);
}

void TestDraw::drawsAreUniform_data() {
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 1") << quint64(1);
    QTest::newRow("seed 2026") << quint64(2026);
    QTest::newRow("seed 0xC0FFEE") << quint64(0xC0FFEE);
}

void TestDraw::drawsAreUniform() {
    // With the clock frozen, as when draws come faster than it moves.
    QFETCH(quint64, seed);
    FrozenClock clock;
    EntropyRandomSource random(clock, seed);
    const QHash<QString, int> positions = positionsByEntry();
    const int perPosition = 200;
    std::vector<int> counts(RosterSize, 0);
    for (int i = 0; i < perPosition * RosterSize; ++i)
        ++counts[static_cast<std::size_t>(positions.value(DrawEntry(random)) - 1)];
    const double chi2 = chiSquare(counts, perPosition);
    QVERIFY2(chi2 < Chi2Df42, qPrintable(u"chi-square %1"_s.arg(chi2)));
}

void TestDraw::successiveDrawsAreIndependent_data() {
    QTest::addColumn<bool>("frozen");
    QTest::newRow("frozen clock") << true;
    QTest::newRow("moving clock") << false;
}

void TestDraw::successiveDrawsAreIndependent() {
    // Every pair (previous, next) must be equally likely: a chi-square over the 43 x 43 table.
    QFETCH(bool, frozen);
    FrozenClock clock;
    EntropyRandomSource random(clock, 99);
    const QHash<QString, int> positions = positionsByEntry();
    const int perPair = 20;
    std::vector<int> pairs(RosterSize * RosterSize, 0);
    int repeats = 0;
    int previous = positions.value(DrawEntry(random));
    for (int i = 0; i < perPair * RosterSize * RosterSize; ++i) {
        if (!frozen)
            clock.value += 1000;
        const int next = positions.value(DrawEntry(random));
        ++pairs[static_cast<std::size_t>((previous - 1) * RosterSize + next - 1)];
        repeats += next == previous;
        previous = next;
    }
    const double chi2 = chiSquare(pairs, perPair);
    QVERIFY2(chi2 < Chi2Df1806, qPrintable(u"chi-square %1"_s.arg(chi2)));
    // Repeats happen at the rate of chance, 1 in 43: draws are with replacement.
    const double rate = double(repeats) / (perPair * RosterSize * RosterSize);
    QVERIFY2(std::abs(rate - 1.0 / 43) < 0.006, qPrintable(QString::number(rate)));
}

QTEST_GUILESS_MAIN(TestDraw)
#include "tst_draw.moc"
