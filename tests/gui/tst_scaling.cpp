// SPDX-License-Identifier: MIT
// The main window's design grown to fill a screen: one factor, the whole centred, each place's
// edges rounded.
#include "scaling.h"

#include <QTest>

using namespace vornask;

class TestScaling : public QObject {
    Q_OBJECT
private slots:
    void placesGrowByOneFactorCentred_data();
    void placesGrowByOneFactorCentred();
    void placesSideBySideStayTouching();
};

void TestScaling::placesGrowByOneFactorCentred_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QRect>("scaled");

    const QRect label2(72, 136, 321, 153);
    const QRect command2(576, 128, 81, 33);
    const QRect window(0, 0, 665, 456);
    // Wider than the design: as tall as the screen, white left and right.
    QTest::newRow("1920x1080, Label2")
        << QSize(1920, 1080) << label2 << 1080 / 456.0 << QRect(343, 322, 760, 362);
    QTest::newRow("1920x1080, Command2")
        << QSize(1920, 1080) << command2 << 1080 / 456.0 << QRect(1537, 303, 192, 78);
    QTest::newRow("1920x1080, the whole")
        << QSize(1920, 1080) << window << 1080 / 456.0 << QRect(173, 0, 1575, 1080);
    QTest::newRow("1280x720 (1920x1080 at 150 %)")
        << QSize(1280, 720) << label2 << 720 / 456.0 << QRect(229, 215, 507, 241);
    QTest::newRow("2560x1080") << QSize(2560, 1080) << label2 << 1080 / 456.0
                               << QRect(663, 322, 760, 362);
    // Taller than the design: as wide as the screen, white above and below.
    QTest::newRow("1280x1024, Label2")
        << QSize(1280, 1024) << label2 << 1280 / 665.0 << QRect(139, 335, 617, 294);
    QTest::newRow("1280x1024, the whole")
        << QSize(1280, 1024) << window << 1280 / 665.0 << QRect(0, 73, 1280, 878);
    QTest::newRow("1080x1920, upright")
        << QSize(1080, 1920) << command2 << 1080 / 665.0 << QRect(935, 798, 132, 53);
    // The design's own size: nothing moves.
    QTest::newRow("665x456") << QSize(665, 456) << label2 << 1.0 << label2;
    QTest::newRow("smaller than the design")
        << QSize(532, 456) << window << 0.8 << QRect(0, 46, 532, 364);
}

void TestScaling::placesGrowByOneFactorCentred() {
    QFETCH(QSize, area);
    QFETCH(QRect, design);
    QFETCH(qreal, factor);
    QFETCH(QRect, scaled);

    const Scaling scaling(QSize(665, 456), area);
    QCOMPARE(scaling.factor(), factor);
    QCOMPARE(scaling.rect(design), scaled);
    // The design's whole area, centred: as much room on either side.
    const QRect whole = scaling.rect(QRect(QPoint(), QSize(665, 456)));
    QVERIFY(qAbs(whole.left() - (area.width() - whole.right() - 1)) <= 1);
    QVERIFY(qAbs(whole.top() - (area.height() - whole.bottom() - 1)) <= 1);
}

void TestScaling::placesSideBySideStayTouching() {
    // 4.5 pixels each: rounded by size, the second would start a pixel after the first ends
    // or the two would end a pixel apart from the design's whole.
    const Scaling scaling(QSize(6, 2), QSize(9, 3));
    QCOMPARE(scaling.factor(), 1.5);
    const QRect first = scaling.rect(QRect(0, 0, 3, 2));
    const QRect second = scaling.rect(QRect(3, 0, 3, 2));
    QCOMPARE(first, QRect(0, 0, 5, 3));
    QCOMPARE(second, QRect(5, 0, 4, 3));
    QCOMPARE(first.right() + 1, second.left());
    QCOMPARE(second.right() + 1, 9);
}

QTEST_APPLESS_MAIN(TestScaling)
#include "tst_scaling.moc"
