// SPDX-License-Identifier: MIT
// The window of 今天缺席… on a screen of 1024 x 768: at 100 % a class of 66 shows whole, a
// larger one scrolls, and the window fits the screen at every scale; the checks come back as
// flags on 确定, and as they were on 取消.

#include "absent_window.h"
#include "application.h"
#include "object_names.h"
#include "qt_versions.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace vornask;
using namespace vornask::test;

namespace {

// Names of two to four characters, as a class list has them, and some of ten.
QStringList classOf(int size, int longNames = 0) {
    // Built once and reused by later calls. Some of these names hold two blanks between their
    // characters, which the boxes must keep.
    static const QStringList names = {u"吴  迪"_s, u"王晓晨"_s, u"欧阳娜娜"_s, u"张伟A"_s,
                                      u"李  娜"_s, u"刘思远"_s, u"司马相如"_s};
    QStringList entries;
    // The first longNames entries are the long ones, the rest cycle through the seven short names
    // by position. With size 66 and longNames 6, entry 6 is 司马相如 and entry 7 starts again at 吴  迪.
    // Names therefore repeat in a large class, and the tests tell pupils apart by index.
    for (int i = 0; i < size; ++i)
        entries.append(i < longNames ? u"阿依古丽·买买提%1"_s.arg(i % 10)
                                     : names[i % names.size()]);
    return entries;
}

// The tests take box i to be entry i, so they rely on these coming back in the order of the class
// list.
QList<QCheckBox*> boxesOf(const AbsentWindow& window) {
    return window.findChildren<QCheckBox*>(QLatin1String(absent::PupilBox));
}

// The button box must exist, as it is used without a check; the result is null if it has no such
// button.
QPushButton* button(const AbsentWindow& window, QDialogButtonBox::StandardButton which) {
    return window.findChild<QDialogButtonBox*>()->button(which);
}

// Reads the label at the moment of the call, so call it again after each change of the checks.
QString countShown(const AbsentWindow& window) {
    return window.findChild<QLabel*>(QLatin1String(absent::Count))->text();
}

} // namespace

class TestAbsentWindow : public QObject {
    Q_OBJECT
public:
    // Qt reads its scaling settings when the application object is made, so they have to be in
    // place before that.
    static void initMain() { setUpScaling(); }

private slots:
    void initTestCase() {
        setUpApplication();
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal ratio = screen->devicePixelRatio();
        // Logical size times ratio gives device pixels. At 150 % a logical width of 683 gives
        // 1024.5, which int() cuts to 1024. If this fails, Qt Test runs none of the tests, whose
        // layout checks rest on this screen size.
        QCOMPARE(QSize(int(screen->size().width() * ratio), int(screen->size().height() * ratio)),
                 QSize(1024, 768));
    }

    // Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
    void aClassOf66ShowsWhole_data();
    void aClassOf66ShowsWhole();
    void aLargerClassScrollsDownOnly_data();
    void aLargerClassScrollsDownOnly();
    void saysWhatToDo();
    void okGivesTheChecks();
    void cancelGivesTheFlagsItOpenedWith();
    void namesakesAreSeparateBoxes();
    void spaceChecksTheFocusedPupil();
};

void TestAbsentWindow::aClassOf66ShowsWhole_data() {
    QTest::addColumn<int>("longNames");
    QTest::newRow("names of up to four characters") << 0;
    QTest::newRow("some of ten characters") << 6;
}

void TestAbsentWindow::aClassOf66ShowsWhole() {
    QFETCH(int, longNames);
    AbsentWindow window(u"初二(3)班"_s, classOf(66, longNames), {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The frame's geometry includes the title bar and borders, and is dependable only once the
    // window is on screen, hence the wait above.
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(screen.contains(window.frameGeometry()), "the window is larger than the screen");
    // At 150 % the screen has room for fewer: those scroll, as a larger class does at 100 %.
    if (window.screen()->devicePixelRatio() > 1)
        QSKIP("66 names show whole at 100 %");
    const auto* area = window.findChild<QScrollArea*>();
    QVERIFY(!area->verticalScrollBar()->isVisible());
    // A hidden bar alone would not prove that the names fit; a range of 0 does, as there is
    // nothing left to scroll to.
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    const QList<QCheckBox*> boxes = boxesOf(window);
    QCOMPARE(boxes.size(), 66);
    const QRect viewport = area->viewport()->rect();
    for (const QCheckBox* box : boxes) {
        // Moves the box's rectangle into the viewport's coordinates, so that a box cut off at any
        // edge fails.
        const QRect shown(box->mapTo(area->viewport(), QPoint(0, 0)), box->size());
        QVERIFY2(viewport.contains(shown), qPrintable(box->text()));
        // Each name whole on its box.
        QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
    }
}

void TestAbsentWindow::aLargerClassScrollsDownOnly_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("200") << 200;
    QTest::newRow("1000, some long") << 1000;
}

void TestAbsentWindow::aLargerClassScrollsDownOnly() {
    QFETCH(int, size);
    // One name in ten is long: 20 of 200, 100 of 1000.
    AbsentWindow window(u"初二(3)班"_s, classOf(size, size / 10), {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
    auto* area = window.findChild<QScrollArea*>();
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    // Every box is across the viewport's width; the last is reached by scrolling.
    const QList<QCheckBox*> boxes = boxesOf(window);
    QCOMPARE(boxes.size(), size);
    for (const QCheckBox* box : boxes) {
        // This x is one past the box's last pixel, so a box that exactly fills the viewport gives
        // a value equal to its width, and the check below allows that.
        const int right = box->mapTo(area->viewport(), QPoint(box->width(), 0)).x();
        QVERIFY2(right <= area->viewport()->width(), qPrintable(box->text()));
    }
    // Scroll first, then measure: mapTo gives the position after the scroll.
    area->ensureWidgetVisible(boxes.last());
    const QRect last(boxes.last()->mapTo(area->viewport(), QPoint(0, 0)), boxes.last()->size());
    QVERIFY(area->viewport()->rect().contains(last));
}

void TestAbsentWindow::saysWhatToDo() {
    AbsentWindow window(u"初二(3)班"_s, classOf(3), {});
    QCOMPARE(window.objectName(), QLatin1String(absent::Window));
    QCOMPARE(window.windowTitle(), u"今天缺席 - 初二(3)班"_s);
    QCOMPARE(window.windowModality(), Qt::ApplicationModal);
    // The sentence may stand in any label of the window; on failure the message lists the texts of
    // all of them.
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts.append(label->text());
    QVERIFY2(texts.contains(u"勾选今天缺席的同学，他们今天不会被抽到。"_s),
             qPrintable(texts.join(u'|')));
    QCOMPARE(button(window, QDialogButtonBox::Ok)->text(), u"确定"_s);
    QCOMPARE(button(window, QDialogButtonBox::Cancel)->text(), u"取消"_s);
}

void TestAbsentWindow::okGivesTheChecks() {
    // Flags go by position in the class list: here the second and fifth pupils start as absent.
    AbsentWindow window(u"初二(3)班"_s, classOf(5), {false, true, false, false, true});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QCheckBox*> boxes = boxesOf(window);
    QCOMPARE(boxes[1]->isChecked(), true);
    QCOMPARE(boxes[4]->isChecked(), true);
    QCOMPARE(countShown(window), u"缺席 2 人"_s);

    // A click anywhere in a pupil's cell, on the name or beside it.
    QTest::mouseClick(boxes[0], Qt::LeftButton);
    QTest::mouseClick(boxes[4], Qt::LeftButton, {}, QPoint(2, 2));
    // Two pixels inside the right edge, beyond the end of a short name.
    QTest::mouseClick(boxes[3], Qt::LeftButton, {}, QPoint(boxes[3]->width() - 2, 2));
    // From two absent: the first is checked, the fifth unchecked, the fourth checked, which makes
    // three.
    QCOMPARE(countShown(window), u"缺席 3 人"_s);
    QTest::mouseClick(button(window, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.absent(), (QList<bool>{true, true, false, true, false}));
}

void TestAbsentWindow::cancelGivesTheFlagsItOpenedWith() {
    const QList<bool> opened = {true, false, false};
    // The unary plus turns each lambda into a plain function pointer. Without it the three pairs
    // would have different types and could not share one list.
    for (const auto& [how, dismiss] :
         {std::pair{"取消",
                    +[](AbsentWindow& w) {
                        QTest::mouseClick(button(w, QDialogButtonBox::Cancel), Qt::LeftButton);
                    }},
          std::pair{"Escape", +[](AbsentWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
          std::pair{"close box", +[](AbsentWindow& w) { w.close(); }}}) {
        AbsentWindow window(u"初二(3)班"_s, classOf(3), opened);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QCheckBox*> boxes = boxesOf(window);
        QTest::mouseClick(boxes[0], Qt::LeftButton);
        QTest::mouseClick(boxes[2], Qt::LeftButton);
        // While the window is open absent() follows the boxes: from {true, false, false}, clicks
        // on the first and third give {false, false, true}. Only the dismissal brings the opening
        // flags back.
        QCOMPARE(window.absent(), (QList<bool>{false, false, true}));
        dismiss(window);
        QVERIFY2(!window.isVisible(), how);
        // A dialog's result is Rejected from the start, so it is the visibility check above that
        // shows the dismissal took effect.
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(window.absent(), opened);
    }
}

void TestAbsentWindow::namesakesAreSeparateBoxes() {
    const QStringList entries = {u"张伟"_s, u"李  娜"_s, u"张伟"_s, u"A&B"_s};
    AbsentWindow window(u"初二(3)班"_s, entries, {false, false, false, false});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QCheckBox*> boxes = boxesOf(window);
    QCOMPARE(boxes.size(), 4);
    // Each box reads as its entry, as written: the blanks of a two-character name kept, a "&"
    // shown and not taken as a shortcut key.
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(QAccessible::queryAccessibleInterface(boxes[i])->text(QAccessible::Name),
                 entries[i]);
    // Entries 0 and 2 are both 张伟. Matching by name would flag the two of them; only the one
    // clicked may change.
    QTest::mouseClick(boxes[2], Qt::LeftButton);
    QCOMPARE(boxes[0]->isChecked(), false);
    QTest::mouseClick(button(window, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(window.absent(), (QList<bool>{false, false, true, false}));
}

void TestAbsentWindow::spaceChecksTheFocusedPupil() {
    AbsentWindow window(u"初二(3)班"_s, classOf(3), {});
    window.show();
    // Waits for an active window, not just an exposed one, because keyboard focus is given only in
    // an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QCheckBox*> boxes = boxesOf(window);
    QTRY_VERIFY(boxes[0]->hasFocus());
    // The focused widget is looked up anew for each key, since Tab moves it. Space checks the
    // first pupil, two Tabs pass over the second, and Space checks the third, giving {true, false,
    // true}.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(boxes[1]->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(countShown(window), u"缺席 2 人"_s);
    // Enter keeps what is checked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.absent(), (QList<bool>{true, false, true}));
}

// Makes the main function, which calls initMain and then creates the application. The moc file is
// included after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAbsentWindow)
#include "tst_absent_window.moc"
