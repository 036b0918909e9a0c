// SPDX-License-Identifier: MIT
// The status line of the main window, in a bare window of the main window's size, at the
// screen's density: under Wine the run's own scale, here 100 %, 150 % and 200 %.

#include "application.h"
#include "layout.h"
#include "object_names.h"
#include "qt_versions.h"
#include "status_line.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <memory>

using namespace vornask;
using namespace vornask::test;

namespace {

const QString Sample = u"初二(3)班 · 52 人 · 缺席 2 · 还剩 31 人"_s;
const QString ThirtyCharacters = u"北京市海淀区第一百零一中学初中二年级三班数学兴趣小组甲乙丙丁"_s;

// The relative luminance of a colour, as the contrast of a text with its ground is reckoned.
qreal luminance(QColor colour) {
    // Undoes the gamma of one channel, which redF() and its like give from 0 to 1: a straight part
    // near black, a power above it. The three weights add up to 1, so white comes out at 1 and
    // black at 0.
    auto linear = [](qreal c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Whether the picture has ink (anything not the ground) on its right, top or bottom edge: text
// drawn up to an edge is cut there. The left edge is where the text begins.
bool inkOnAnEdge(const QImage& picture, QRgb ground) {
    // In RGB32 a pixel is read with full alpha, as qRgb() makes it, so the two can be compared
    // whole. The comparison is exact: a faint smoothed pixel counts as ink too.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, 0) != ground || image.pixel(x, image.height() - 1) != ground)
            return true;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(image.width() - 1, y) != ground)
            return true;
    return false;
}

} // namespace

class TestStatusLine : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it makes the application object; a scale set later would come
    // too late for it.
    static void initMain() { setUpScaling(); }

private slots:
    void initTestCase() {
        setUpApplication();
        QVERIFY(ThirtyCharacters.size() == 30);
    }
    // Runs before each test and each row of its data, so no text or tip state is carried over in
    // the widget. Should a check fail here, the test itself is not run.
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(layout::mainWindow(form1::Window).size());
        line_ = makeStatusLine(*window_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void staysInTheStripBelowTheButtons();
    void isSmallGreyTypeOfEnoughContrast();
    void showsTheWholeText_data();
    void showsTheWholeText();
    void aNameTooLongIsCutInItsMiddle();
    void isReadByItsWholeText();

private:
    std::unique_ptr<QWidget> window_;
    // Used but not deleted here: cleanup() resets the window alone, and init() sets this pointer
    // anew before the next test.
    StatusLine* line_ = nullptr;
};

void TestStatusLine::staysInTheStripBelowTheButtons() {
    const QRect place = line_->geometry();
    QCOMPARE(line_->objectName(), QLatin1String(form1::StatusLine));
    QVERIFY(window_->rect().contains(place));
    for (const layout::Place& control : layout::mainWindowPlaces) {
        // The table holds the window and the line itself, and both would meet the line's own
        // place.
        if (qstrcmp(control.name, form1::Window) == 0 ||
            qstrcmp(control.name, form1::StatusLine) == 0)
            continue;
        QVERIFY2(!place.intersects(layout::mainWindow(control.name)), control.name);
    }
    // QRect's bottom() and right() are the last row and column inside: a top of 100 and a height
    // of 20 give 119.
    QVERIFY(place.top() >= layout::mainWindow(form1::RollButton).bottom());
    QVERIFY(place.right() < layout::mainWindow(form1::WinnersList).left());
    QCOMPARE(line_->focusPolicy(), Qt::NoFocus);
}

void TestStatusLine::isSmallGreyTypeOfEnoughContrast() {
    // pointSizeF() is -1 for a font set in pixels, so such a font fails here as well.
    QVERIFY(line_->font().pointSizeF() >= 8 && line_->font().pointSizeF() <= 10);
    const QColor text = line_->palette().color(line_->foregroundRole());
    const QColor ground = line_->palette().color(line_->backgroundRole());
    QCOMPARE(ground, QColor(Qt::white));
    // Saturation 0 means grey, but black has it too, so black is ruled out by itself.
    QVERIFY2(text != QColor(Qt::black) && text.saturation() == 0, qPrintable(text.name()));
    // The lighter colour goes on top, here the white ground. With 1.05 above, a ratio of 4.5 lets
    // the text's luminance reach about 0.183.
    const qreal contrast = (luminance(ground) + 0.05) / (luminance(text) + 0.05);
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

void TestStatusLine::showsTheWholeText_data() {
    // Name and counts are kept apart so the test knows where a second line has to begin, which the
    // joined text alone would not tell.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<int>("lines");
    QTest::newRow("a class in use") << u"初二(3)班"_s << u" · 52 人 · 缺席 2 · 还剩 31 人"_s << 1;
    QTest::newRow("the built-in class") << u"示例名单"_s << u" · 43 人"_s << 1;
    // While a class has two files, the one read is named after it.
    QTest::newRow("the default class with its file")
        << u"默认名单（Vornask名单.txt）"_s << u" · 43 人 · 缺席 2"_s << 1;
    QTest::newRow("a class with its file")
        << u"初二(3)班（Vornask名单-初二(3)班.xlsx）"_s << u" · 52 人"_s << 1;
    QTest::newRow("a longer class with its file and counts")
        << u"初二(3)班英语实验班（Vornask名单-初二(3)班英语实验班.xlsx）"_s
        << u" · 52 人 · 缺席 2 · 还剩 31 人"_s << 2;
    QTest::newRow("a name of 30 characters")
        << ThirtyCharacters << u" · 52 人 · 缺席 2 · 还剩 31 人"_s << 2;
    // The break belongs before the counts, not at the first " · " of the text, which here is part
    // of the name.
    QTest::newRow("a name holding the separator")
        << ThirtyCharacters.left(20) + u" · 实验班"_s
        << u" · 10000 人 · 缺席 10000 · 还剩 10000 人"_s << 2;
}

void TestStatusLine::showsTheWholeText() {
    QFETCH(QString, name);
    QFETCH(QString, counts);
    QFETCH(int, lines);
    line_->setText(name + counts);
    // The counts begin with the three characters " · ", which mid(3) drops when they stand on a
    // line of their own: " · 52 人" becomes "52 人".
    const QStringList shown = line_->shownLines();
    // Nothing left out; a second line begins with the counts.
    const QStringList whole =
        lines == 1 ? QStringList{name + counts} : QStringList{name, counts.mid(3)};
    QCOMPARE(shown, whole);
    QVERIFY(!inkOnAnEdge(line_->grab().toImage(), qRgb(255, 255, 255)));
}

void TestStatusLine::aNameTooLongIsCutInItsMiddle() {
    // 61 characters. The added 尾 marks the true end: both halves end in 乙丙丁, so without it a cut
    // after the first half could pass for one in the middle.
    const QString name = ThirtyCharacters + ThirtyCharacters + u"尾"_s;
    const QString text = name + u" · 52 人 · 还剩 31 人"_s;
    line_->setText(text);
    const QStringList shown = line_->shownLines();
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].startsWith(u"北京市"_s) && shown[0].endsWith(u"乙丙丁尾"_s) &&
                 shown[0].contains(u'…'),
             qPrintable(shown[0]));
    // The name alone gives up characters; the counts stay whole.
    QCOMPARE(shown[1], u"52 人 · 还剩 31 人"_s);
    QVERIFY(!inkOnAnEdge(line_->grab().toImage(), qRgb(255, 255, 255)));

    // The whole text is a pointer's rest away; a text shown whole needs no tip.
    const QPoint middle = line_->rect().center();
    // Sent by hand, so the test need not move or rest a pointer; the same event serves again for
    // the short text.
    QHelpEvent help(QEvent::ToolTip, middle, line_->mapToGlobal(middle));
    QApplication::sendEvent(line_, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    line_->setText(Sample);
    QApplication::sendEvent(line_, &help);
    // Tried again for a while, as a tip does not go in the instant it is told to.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestStatusLine::isReadByItsWholeText() {
    const QString longer = ThirtyCharacters + ThirtyCharacters + u" · 52 人"_s;
    // The long text stands between two short ones, so a name left over from the text before would
    // show.
    for (const QString& text : {Sample, longer, u"示例名单 · 43 人"_s}) {
        line_->setText(text);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(line_);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), text);
        QCOMPARE(spoken->role(), QAccessible::StaticText);
    }
}

QTEST_MAIN(TestStatusLine)
#include "tst_status_line.moc"
