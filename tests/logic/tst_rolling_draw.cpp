// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "qt_versions.h"
#include "rolling_draw.h"

#include <QSignalSpy>
#include <QTest>

using namespace vornask;
using namespace vornask::test;

namespace {

// A roll on a timer the test steps, the speed box, and what the roll says.
struct Fixture {
    explicit Fixture(QString speed = u"10"_s) : speedBox(std::move(speed)) {}

    void press() { startOrStop(roll, speedBox, messages); }

    // Must stay above roll: members are initialised in declaration order, and roll's initialiser
    // hands this pointer to a unique_ptr. The fixture keeps it only to step and inspect, and must
    // not delete it.
    FakeTimer* timer = new FakeTimer; // the roll's
    Roll roll{std::unique_ptr<Timer>(timer)};
    FakeText speedBox;
    FakeMessageBox messages;
    // The spies connect to roll as they are built, so they come after it, and they count from the
    // first press.
    QSignalSpy started{&roll, &Roll::started};
    QSignalSpy stopped{&roll, &Roll::stopped};
    QSignalSpy ticked{&roll, &Roll::ticked};
};

} // namespace

// Qt Test runs a slot once for each row of the _data slot of the same name. Each run builds its
// own Fixture, so no signal count or message carries over.
class TestRollingDraw : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheSpeedRead_data();
    void startsWithTheSpeedRead();
    void refusesSpeedsTheTimerCannotTake_data();
    void refusesSpeedsTheTimerCannotTake();
    void stopThenStartUsesTheNewSpeed();
    void saysOnlyWhatChanges();
};

void TestRollingDraw::startsWithTheSpeedRead_data() {
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("interval");
    QTest::newRow("initial 10") << u"10"_s << 10;
    QTest::newRow("empty reads 0") << u""_s << 0;
    QTest::newRow("letters read 0") << u"abc"_s << 0;
    QTest::newRow("2 5 reads 25") << u"2 5"_s << 25;
    QTest::newRow("30abc reads 30") << u"30abc"_s << 30;
    // Halves go to the even neighbour: 0.5 gives 0 and 10.5 gives 10, while 1.5 gives 2 and 11.5
    // gives 12. Rounding halves up would fail the first two.
    QTest::newRow("0.5 rounds to 0") << u"0.5"_s << 0;
    QTest::newRow("1.5 rounds to 2") << u"1.5"_s << 2;
    QTest::newRow("10.5 rounds to 10") << u"10.5"_s << 10;
    QTest::newRow("11.5 rounds to 12") << u"11.5"_s << 12;
    QTest::newRow("upper limit") << u"65535"_s << 65535;
    QTest::newRow("-0.4 rounds to 0") << u"-0.4"_s << 0;
}

void TestRollingDraw::startsWithTheSpeedRead() {
    QFETCH(QString, speed);
    QFETCH(int, interval);
    Fixture f(speed);
    f.press();
    QVERIFY(f.roll.isRolling());
    QCOMPARE(f.started.count(), 1);
    QVERIFY(f.timer->isEnabled());
    QCOMPARE(f.roll.interval(), interval);
    // Interval 0 rolls but never ticks.
    QCOMPARE(f.timer->step(), interval != 0);
    QCOMPARE(f.ticked.count(), interval != 0 ? 1 : 0);
    QVERIFY(f.messages.shown.isEmpty());

    // The same call now stops the roll, because it is rolling.
    f.press();
    QVERIFY(!f.roll.isRolling());
    QVERIFY(!f.timer->isEnabled());
    QCOMPARE(f.stopped.count(), 1);
    QVERIFY(!f.timer->step());
}

void TestRollingDraw::refusesSpeedsTheTimerCannotTake_data() {
    QTest::addColumn<QString>("speed");
    QTest::newRow("negative") << u"-5"_s;
    // The range applies to the rounded value: -0.6 becomes -1 and is refused, while -0.4 becomes 0
    // and is accepted above.
    QTest::newRow("-0.6 rounds to -1") << u"-0.6"_s;
    QTest::newRow("above 65535") << u"70000"_s;
    QTest::newRow("65535.5 rounds to 65536") << u"65535.5"_s;
    QTest::newRow("beyond 32 bits") << u"99999999999"_s;
    QTest::newRow("infinite") << u"1e999"_s;
    QTest::newRow("a megabyte of digits") << QString(1 << 20, u'7');
}

void TestRollingDraw::refusesSpeedsTheTimerCannotTake() {
    QFETCH(QString, speed);
    Fixture f(speed);
    // No row has the speed 40, so a refused start that still wrote its interval would show below.
    QVERIFY(f.timer->setInterval(40)); // an earlier roll's interval stays
    f.press();
    QVERIFY(!f.roll.isRolling());
    QVERIFY(!f.timer->isEnabled());
    QCOMPARE(f.roll.interval(), 40);
    QCOMPARE(f.started.count(), 0);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].title, u"提示"_s);
    QVERIFY(f.messages.shown[0].text.contains(u"0 到 65535"_s));
}

// Three presses start, stop and start again. The box changes to 250 after the first, yet the
// interval stays 10 until the third.
void TestRollingDraw::stopThenStartUsesTheNewSpeed() {
    Fixture f;
    f.press();
    f.speedBox.value = u"250"_s; // read only when a roll starts
    QCOMPARE(f.roll.interval(), 10);
    f.press();
    QCOMPARE(f.roll.interval(), 10);
    f.press();
    QCOMPARE(f.roll.interval(), 250);
    QVERIFY(f.roll.isRolling());
    QCOMPARE(f.started.count(), 2);
    QCOMPARE(f.stopped.count(), 1);
}

// Calls the roll directly, since press() would stop a rolling roll instead of starting it again.
void TestRollingDraw::saysOnlyWhatChanges() {
    Fixture f;
    f.roll.stop(); // idle already
    QCOMPARE(f.stopped.count(), 0);
    QVERIFY(f.roll.start(10));
    // Started again while rolling: the new interval, and no second start.
    QVERIFY(f.roll.start(20));
    QCOMPARE(f.roll.interval(), 20);
    // A refused start leaves a rolling roll as it was, still at 20.
    QVERIFY(!f.roll.start(Timer::MaxInterval + 1));
    QCOMPARE(f.roll.interval(), 20);
    QVERIFY(f.roll.isRolling());
    QCOMPARE(f.started.count(), 1);
    QVERIFY(f.timer->step());
    QVERIFY(f.timer->step());
    QCOMPARE(f.ticked.count(), 2);
    f.roll.stop();
    f.roll.stop();
    QCOMPARE(f.stopped.count(), 1);
    // The roll reports a refusal by its return value alone; the message box is given to
    // startOrStop().
    QVERIFY(f.messages.shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestRollingDraw)
#include "tst_rolling_draw.moc"
