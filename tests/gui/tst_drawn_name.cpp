// SPDX-License-Identifier: MIT
// The drawn name in Label2: every name a class list takes is shown whole, at the screen's own
// density (100 % as it runs, or the QT_SCALE_FACTOR or Windows scale it is run at).
#include "ink.h"
#include "main_window_test_case.h"
#include "name_label.h"
#include "qt_versions.h"
#include "roster_file.h"

#include <QApplication>
#include <QFontMetricsF>

using namespace vornask;
using namespace vornask::test;

class TestDrawnName : public MainWindowTestCase {
    Q_OBJECT
private slots:
    void everyNameAClassListTakesIsShownWhole_data();
    void everyNameAClassListTakesIsShownWhole();
};

void TestDrawnName::everyNameAClassListTakesIsShownWhole_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("fullSize"); // shown at the label's own 72 points, as up to three are
    QTest::newRow("one character") << u"王"_s << true;
    QTest::newRow("one letter") << u"W"_s << true;
    QTest::newRow("two, spaced out") << u"吴迪"_s << true;
    QTest::newRow("three characters") << u"王晓晨"_s << true;
    QTest::newRow("three, the widest") << u"一鑫龘"_s << true;
    // A letter or digit after a name of three, to tell namesakes apart, makes it a little too
    // wide for the full size.
    QTest::newRow("a namesake, A") << u"王晓晨A"_s << false;
    QTest::newRow("a namesake, W") << u"王晓晨W"_s << false;
    QTest::newRow("a namesake, 2") << u"李思远2"_s << false;
    QTest::newRow("a namesake, AB") << u"王晓晨AB"_s << false;
    QTest::newRow("a namesake of four") << u"欧阳娜娜B"_s << false;
    QTest::newRow("four characters") << u"欧阳娜娜"_s << false;
    QTest::newRow("a separator dot") << u"阿依古丽·买买提"_s << false;
    QTest::newRow("Latin, with a blank") << u"Anna Li"_s << false;
    QTest::newRow("Latin and Chinese") << u"Mary王"_s << false;
    QTest::newRow("full-width letters") << u"ＷＭＷ"_s << false;
    QTest::newRow("ten characters") << u"一二三四五六七八九十"_s << false;
    QTest::newRow("ten of the widest") << u"龘龘龘龘龘龘龘龘龘龘"_s << false;
    QTest::newRow("ten wide letters") << u"WWWWWWWWWW"_s << false;
    QTest::newRow("ten full-width letters") << u"ＷＷＷＷＷＷＷＷＷＷ"_s << false;
}

void TestDrawnName::everyNameAClassListTakesIsShownWhole() {
    QFETCH(QString, line);
    QFETCH(bool, fullSize);
    // The name as a class list gives it.
    const RosterReading reading = readRoster((line + u"\r\n"_s).toUtf8());
    QVERIFY2(reading.accepted(), qPrintable(line));
    const QString name = reading.entries.value(0);

    auto* label = qobject_cast<NameLabel*>(h_->drawnName());
    QVERIFY(label);
    const QFont font = label->fittedFont(name);
    QCOMPARE(font.family(), label->font().family());
    const qreal size = font.pointSizeF();
    if (fullSize)
        QCOMPARE(size, 72.0);
    QVERIFY2(size >= NameLabel::SmallestPointSize && size <= 72.0,
             qPrintable(QString::number(size)));
    // No smaller than it has to be: a point more, and it would be wider than the label.
    if (size < 72.0) {
        QFont larger = font;
        larger.setPointSizeF(size + 1);
        QVERIFY2(QFontMetricsF(larger).horizontalAdvance(name) > label->contentsRect().width(),
                 qPrintable(QString::number(size)));
    }

    // Drawn, the whole of its ink is in the label: as much as with nothing to cut it off, but
    // for the smoothing of a pixel at its edges.
    label->clear();
    const QImage bare = label->grab().toImage();
    label->setText(name);
    const Ink ink = inkBetween(bare, label->grab().toImage());
    const QSize whole = freeInkSize(font, name, label->devicePixelRatioF());
    QVERIFY(!whole.isEmpty());
    QVERIFY2(qAbs(ink.bounds.width() - whole.width()) <= 1 &&
                 qAbs(ink.bounds.height() - whole.height()) <= 1,
             qPrintable(u"%1 at %2 pt: drawn %3x%4, whole %5x%6"_s.arg(name)
                            .arg(size)
                            .arg(ink.bounds.width())
                            .arg(ink.bounds.height())
                            .arg(whole.width())
                            .arg(whole.height())));
    // The label's own font, the design's, stays as it is.
    QCOMPARE(label->font().pointSizeF(), 72.0);
}

// QTEST_MAIN would draw at 96 dots an inch whatever the screen has: here the screen's own
// density is the point.
int main(int argc, char* argv[]) {
    TestDrawnName::initMain();
    QApplication app(argc, argv);
    TestDrawnName test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_drawn_name.moc"
