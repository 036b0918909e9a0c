// SPDX-License-Identifier: MIT
// The drawn name in Label2: every name a class list takes is shown whole, at the screen's own
// density (100 % as it runs, or the QT_SCALE_FACTOR or Windows scale it is run at).
#include "class_list_name.h"
#include "ink.h"
#include "main_window_test_case.h"
#include "name_label.h"
#include "qt_versions.h"
#include "roster_file.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>

#include <algorithm>

using namespace vornask;
using namespace vornask::test;

class TestDrawnName : public MainWindowTestCase {
    Q_OBJECT
private slots:
    void everyNameAClassListTakesIsShownWhole_data();
    void everyNameAClassListTakesIsShownWhole();
    void aNameIsShownOtherwiseThanItIsKept_data();
    void aNameIsShownOtherwiseThanItIsKept();

private:
    NameLabel* label() const { return qobject_cast<NameLabel*>(h_->drawnName()); }
    // The name is shown in the lines given, each whole inside the label, at the largest size
    // at which they fit and no smaller than the smallest for their number.
    void verifyShownWhole(const QString& name, const QStringList& lines);
};

void TestDrawnName::verifyShownWhole(const QString& name, const QStringList& lines) {
    NameLabel* label = this->label();
    QVERIFY(label);
    const NameLabel::Shown shown = label->shown(name);
    QCOMPARE(shown.lines, lines);
    const QFont font = shown.font;
    QCOMPARE(font.family(), label->font().family());
    const qreal size = font.pointSizeF();
    const qreal smallest =
        lines.size() == 1 ? NameLabel::LegiblePointSize : NameLabel::SmallestPointSize;
    QVERIFY2(size >= smallest && size <= 72.0, qPrintable(QString::number(size)));

    // No smaller than it has to be: a point more, and a line would be wider than the label, or
    // two lines taller.
    const QSizeF room = label->contentsRect().size();
    const auto widest = [&lines](const QFont& font) {
        qreal widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(line));
        return widest;
    };
    if (size < 72.0 && size > NameLabel::SmallestPointSize) {
        QFont larger = font;
        larger.setPointSizeF(size + 1);
        const QFontMetricsF metrics(larger);
        const bool tooTall =
            lines.size() == 2 && metrics.height() + metrics.lineSpacing() > room.height();
        QVERIFY2(widest(larger) > room.width() || tooTall, qPrintable(QString::number(size)));
    }
    if (lines.size() == 2) {
        // Two lines only where one would be too small to read, and larger than one would be.
        QFont legible = font;
        legible.setPointSizeF(NameLabel::LegiblePointSize);
        QVERIFY(QFontMetricsF(legible).horizontalAdvance(name) > room.width());
        QVERIFY(QFontMetricsF(font).horizontalAdvance(name) > room.width());
    }

    // Drawn, the whole of the ink of each line is in the label: as much as with nothing to cut
    // it off, but for the smoothing of a pixel at its edges.
    label->clear();
    const QImage bare = label->grab().toImage();
    label->setText(name);
    const QList<QRect> drawn = inkLines(bare, label->grab().toImage());
    QCOMPARE(drawn.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QSize whole = freeInkSize(font, lines[i], label->devicePixelRatioF());
        QVERIFY(!whole.isEmpty());
        QVERIFY2(qAbs(drawn[i].width() - whole.width()) <= 1 &&
                     qAbs(drawn[i].height() - whole.height()) <= 1,
                 qPrintable(u"%1 at %2 pt: drawn %3x%4, whole %5x%6"_s.arg(lines[i])
                                .arg(size)
                                .arg(drawn[i].width())
                                .arg(drawn[i].height())
                                .arg(whole.width())
                                .arg(whole.height())));
    }
    // The label's own font, the design's, stays as it is.
    QCOMPARE(label->font().pointSizeF(), 72.0);
}

void TestDrawnName::everyNameAClassListTakesIsShownWhole_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("lines"); // as shown
    QTest::addColumn<bool>("fullSize");     // shown at the label's own 72 points, as up to three are
    const auto one = [](const QString& line) { return QStringList{line}; };
    QTest::newRow("one character") << u"王"_s << one(u"王"_s) << true;
    QTest::newRow("one letter") << u"W"_s << one(u"W"_s) << true;
    QTest::newRow("two, spaced out") << u"吴迪"_s << one(u"吴  迪"_s) << true;
    QTest::newRow("three characters") << u"王晓晨"_s << one(u"王晓晨"_s) << true;
    QTest::newRow("three, the widest") << u"一鑫龘"_s << one(u"一鑫龘"_s) << true;
    // A letter or digit after a name of three, to tell namesakes apart, makes it a little too
    // wide for the full size.
    QTest::newRow("a namesake, A") << u"王晓晨A"_s << one(u"王晓晨A"_s) << false;
    QTest::newRow("a namesake, W") << u"王晓晨W"_s << one(u"王晓晨W"_s) << false;
    QTest::newRow("a namesake, 2") << u"李思远2"_s << one(u"李思远2"_s) << false;
    QTest::newRow("a namesake, AB") << u"王晓晨AB"_s << one(u"王晓晨AB"_s) << false;
    QTest::newRow("a namesake of four") << u"欧阳娜娜B"_s << one(u"欧阳娜娜B"_s) << false;
    QTest::newRow("four characters") << u"欧阳娜娜"_s << one(u"欧阳娜娜"_s) << false;
    QTest::newRow("six characters") << u"司马相如长卿"_s << one(u"司马相如长卿"_s) << false;
    QTest::newRow("Latin, with a blank") << u"Anna Li"_s << one(u"Anna Li"_s) << false;
    QTest::newRow("Latin and Chinese") << u"Mary王"_s << one(u"Mary王"_s) << false;
    QTest::newRow("full-width letters") << u"ＷＭＷ"_s << one(u"ＷＭＷ"_s) << false;
    // Too small to read on one line.
    QTest::newRow("a separator dot")
        << u"阿依古丽·买买提"_s << QStringList{u"阿依古丽·"_s, u"买买提"_s} << false;
    QTest::newRow("ten characters")
        << u"一二三四五六七八九十"_s << QStringList{u"一二三四五"_s, u"六七八九十"_s} << false;
    QTest::newRow("ten of the widest")
        << u"龘龘龘龘龘龘龘龘龘龘"_s << QStringList{u"龘龘龘龘龘"_s, u"龘龘龘龘龘"_s} << false;
    QTest::newRow("ten wide letters")
        << u"WWWWWWWWWW"_s << QStringList{u"WWWWW"_s, u"WWWWW"_s} << false;
    QTest::newRow("ten full-width letters")
        << u"ＷＷＷＷＷＷＷＷＷＷ"_s << QStringList{u"ＷＷＷＷＷ"_s, u"ＷＷＷＷＷ"_s} << false;
}

void TestDrawnName::everyNameAClassListTakesIsShownWhole() {
    QFETCH(QString, line);
    QFETCH(QStringList, lines);
    QFETCH(bool, fullSize);
    // The name as a class list gives it.
    const RosterReading reading = readRoster((line + u"\r\n"_s).toUtf8());
    QVERIFY2(reading.accepted(), qPrintable(line));
    const QString name = reading.entries.value(0);

    verifyShownWhole(name, lines);
    if (fullSize)
        QCOMPARE(label()->shown(name).font.pointSizeF(), 72.0);
}

void TestDrawnName::aNameIsShownOtherwiseThanItIsKept_data() {
    QTest::addColumn<QString>("name"); // as the class list keeps it
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("two characters, as written") << u"吴迪"_s << QStringList{u"吴  迪"_s};
    QTest::newRow("a long name, at its dot")
        << u"阿布都热合曼·阿布都艾尼"_s << QStringList{u"阿布都热合曼·"_s, u"阿布都艾尼"_s};
    QTest::newRow("at the dot nearest the middle")
        << u"穆罕默德·阿卜杜拉·阿布都热合曼"_s
        << QStringList{u"穆罕默德·阿卜杜拉·"_s, u"阿布都热合曼"_s};
    // Parted at it, the longer line would not fit.
    QTest::newRow("a dot far from the middle")
        << u"穆·阿布都热合曼买买提江艾力克木"_s
        << QStringList{u"穆·阿布都热合曼"_s, u"买买提江艾力克木"_s};
    QTest::newRow("the longest, of the widest, in the middle")
        << u"龘龘龘龘龘龘龘龘龘龘龘龘龘龘龘龘龘龘龘龘"_s
        << QStringList{u"龘龘龘龘龘龘龘龘龘龘"_s, u"龘龘龘龘龘龘龘龘龘龘"_s};
    QTest::newRow("odd, the first line longer")
        << u"一二三四五六七八九十百"_s << QStringList{u"一二三四五六"_s, u"七八九十百"_s};
    // Parted by code units, the middle would fall between the two of 𠮷.
    QTest::newRow("a character of two code units at the middle")
        << u"一二三四五𠮷六七八九十"_s << QStringList{u"一二三四五𠮷"_s, u"六七八九十"_s};
    QTest::newRow("Latin, at the blank")
        << u"Muhammad Abdulrahman"_s << QStringList{u"Muhammad"_s, u"Abdulrahman"_s};
}

void TestDrawnName::aNameIsShownOtherwiseThanItIsKept() {
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    QVERIFY(name.toUcs4().size() <= MaxNameCharacters);

    verifyShownWhole(name, lines);
    if (QTest::currentTestFailed())
        return;
    // What the winners list copies and what screen readers hear is the name as kept, whole.
    NameLabel* label = this->label();
    label->announce();
    QCOMPARE(label->text(), name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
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
