// SPDX-License-Identifier: MIT
#include "timer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using vornask::PreciseTimer;
using vornask::Timer;

// Checks that a PreciseTimer keeps its interval and enabled flag apart from the engine beneath,
// which is active only while the timer is enabled with a nonzero interval. Each test makes a timer
// of its own, so no state passes between them. Ticks need a running event loop, which
// processEvents and QTRY_VERIFY provide; the other checks read the engine's state at once.
class TestTimer : public QObject {
    Q_OBJECT
private slots:
    void startsDisabledWithIntervalZero();
    void intervalZeroNeverTicks();
    void enabledIntervalArmsPreciseTimer();
    void disablingStops();
    void everyListenerHearsEachTick();
    void refusesOutOfRange_data();
    void refusesOutOfRange();
};

void TestTimer::startsDisabledWithIntervalZero() {
    PreciseTimer timer;
    QCOMPARE(timer.interval(), 0);
    QVERIFY(!timer.isEnabled());
    QVERIFY(!timer.engine().isActive());
}

void TestTimer::intervalZeroNeverTicks() {
    PreciseTimer timer;
    QSignalSpy ticks(&timer, &Timer::ticked);
    QVERIFY(timer.setInterval(0));
    timer.setEnabled(true);
    QVERIFY(timer.isEnabled());
    QVERIFY(!timer.engine().isActive());
    // A zero-interval QTimer would fire on each of these passes.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(ticks.count(), 0);
}

void TestTimer::enabledIntervalArmsPreciseTimer() {
    PreciseTimer timer;
    QSignalSpy ticks(&timer, &Timer::ticked);
    QVERIFY(timer.setInterval(10));
    // An interval alone must not arm the engine; enabling does.
    QVERIFY(!timer.engine().isActive());
    timer.setEnabled(true);
    QVERIFY(timer.engine().isActive());
    QCOMPARE(timer.engine().interval(), 10);
    QCOMPARE(timer.engine().timerType(), Qt::PreciseTimer);
    // Waits for two ticks, since a single-shot timer would also give one.
    QTRY_VERIFY(ticks.count() >= 2);
    // A new interval while enabled takes effect at once.
    QVERIFY(timer.setInterval(Timer::MaxInterval));
    QCOMPARE(timer.engine().interval(), Timer::MaxInterval);
    // Zero disarms the engine with no call to setEnabled(false).
    QVERIFY(timer.setInterval(0));
    QVERIFY(!timer.engine().isActive());
}

void TestTimer::disablingStops() {
    PreciseTimer timer;
    QVERIFY(timer.setInterval(5));
    timer.setEnabled(true);
    timer.setEnabled(false);
    QVERIFY(!timer.engine().isActive());
    // Disabling keeps the interval at 5 rather than resetting it to 0.
    QCOMPARE(timer.interval(), 5);
}

void TestTimer::everyListenerHearsEachTick() {
    // The window draws on each tick, and whatever else listens hears the same ticks.
    int drawn = 0;
    PreciseTimer timer;
    QObject::connect(&timer, &Timer::ticked, [&] { ++drawn; });
    QSignalSpy other(&timer, &Timer::ticked);
    QVERIFY(timer.setInterval(5));
    timer.setEnabled(true);
    QTRY_VERIFY(other.count() >= 2);
    // No event loop pass comes between the wait and this line, so both counts cover the same
    // ticks.
    QCOMPARE(drawn, other.count());
}

void TestTimer::refusesOutOfRange_data() {
    QTest::addColumn<int>("interval");
    QTest::newRow("negative") << -1;
    QTest::newRow("just above 65535") << 65536;
    QTest::newRow("int max") << std::numeric_limits<int>::max();
    QTest::newRow("int min") << std::numeric_limits<int>::min();
}

void TestTimer::refusesOutOfRange() {
    QFETCH(int, interval);
    PreciseTimer timer;
    // A valid interval is running first, so a refusal can be seen to leave the 20, the enabled
    // flag and the armed engine as they were.
    QVERIFY(timer.setInterval(20));
    timer.setEnabled(true);
    QVERIFY(!timer.setInterval(interval));
    QCOMPARE(timer.interval(), 20);
    QVERIFY(timer.isEnabled());
    QCOMPARE(timer.engine().interval(), 20);
    QVERIFY(timer.engine().isActive());
}

QTEST_GUILESS_MAIN(TestTimer)
#include "tst_timer.moc"
