// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "qt_versions.h"
#include "rolling_draw.h"

#include <QTest>

using namespace vornask;
using namespace vornask::test;

class TestRollingDraw : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheSpeedRead_data();
    void startsWithTheSpeedRead();
    void refusesSpeedsTheTimerCannotTake_data();
    void refusesSpeedsTheTimerCannotTake();
    void stopThenStartUsesTheNewSpeed();
    void otherCaptionDoesNothing();
};

void TestRollingDraw::startsWithTheSpeedRead_data() {
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("interval");
    QTest::newRow("initial 10") << u"10"_s << 10;
    QTest::newRow("empty reads 0") << u""_s << 0;
    QTest::newRow("letters read 0") << u"abc"_s << 0;
    QTest::newRow("2 5 reads 25") << u"2 5"_s << 25;
    QTest::newRow("30abc reads 30") << u"30abc"_s << 30;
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
    FakeText button(u"开始"_s);
    FakeText speedBox(speed);
    FakeTimer timer;
    FakeMessageBox messages;
    rollingDraw(button, speedBox, timer, messages);
    QCOMPARE(button.value, u"停止"_s);
    QVERIFY(timer.isEnabled());
    QCOMPARE(timer.interval(), interval);
    // Interval 0 is enabled but never ticks.
    QCOMPARE(timer.step(), interval != 0);
    QVERIFY(messages.shown.isEmpty());

    rollingDraw(button, speedBox, timer, messages);
    QCOMPARE(button.value, u"开始"_s);
    QVERIFY(!timer.isEnabled());
}

void TestRollingDraw::refusesSpeedsTheTimerCannotTake_data() {
    QTest::addColumn<QString>("speed");
    QTest::newRow("negative") << u"-5"_s;
    QTest::newRow("-0.6 rounds to -1") << u"-0.6"_s;
    QTest::newRow("above 65535") << u"70000"_s;
    QTest::newRow("65535.5 rounds to 65536") << u"65535.5"_s;
    QTest::newRow("beyond 32 bits") << u"99999999999"_s;
    QTest::newRow("infinite") << u"1e999"_s;
    QTest::newRow("a megabyte of digits") << QString(1 << 20, u'7');
}

void TestRollingDraw::refusesSpeedsTheTimerCannotTake() {
    QFETCH(QString, speed);
    FakeText button(u"开始"_s);
    FakeText speedBox(speed);
    FakeTimer timer;
    QVERIFY(timer.setInterval(40)); // an earlier roll's interval stays
    FakeMessageBox messages;
    rollingDraw(button, speedBox, timer, messages);
    QCOMPARE(button.value, u"开始"_s);
    QVERIFY(!timer.isEnabled());
    QCOMPARE(timer.interval(), 40);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].title, u"提示"_s);
    QVERIFY(messages.shown[0].text.contains(u"0 到 65535"_s));
}

void TestRollingDraw::stopThenStartUsesTheNewSpeed() {
    FakeText button(u"开始"_s);
    FakeText speedBox(u"10"_s);
    FakeTimer timer;
    FakeMessageBox messages;
    rollingDraw(button, speedBox, timer, messages);
    speedBox.value = u"250"_s; // read only when a roll starts
    QCOMPARE(timer.interval(), 10);
    rollingDraw(button, speedBox, timer, messages);
    QCOMPARE(timer.interval(), 10);
    rollingDraw(button, speedBox, timer, messages);
    QCOMPARE(timer.interval(), 250);
    QCOMPARE(button.value, u"停止"_s);
}

void TestRollingDraw::otherCaptionDoesNothing() {
    FakeText button(u"暂停"_s);
    FakeText speedBox(u"10"_s);
    FakeTimer timer;
    FakeMessageBox messages;
    rollingDraw(button, speedBox, timer, messages);
    QCOMPARE(button.value, u"暂停"_s);
    QVERIFY(!timer.isEnabled());
    QCOMPARE(timer.interval(), 0);
}

QTEST_GUILESS_MAIN(TestRollingDraw)
#include "tst_rolling_draw.moc"
