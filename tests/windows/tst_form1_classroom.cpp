// SPDX-License-Identifier: MIT
// The main window in front of a class: 不重复抽取, a presenter's clicker, and 窗口置顶.
#include "form1_test_case.h"
#include "qt_versions.h"
#include "texts.h"

#include <QSet>

using namespace vornask;
using namespace vornask::test;

namespace {

// Drives the main window through clicks, keys and menu entries, and reads the outcome back from
// its label, list, button texts, timer and message boxes. The tests work through h_, the harness
// holding the window and its fakes, and advance a roll by hand with timer->step() instead of
// waiting. The two tests of drawing without repeats first swap in a class of five names, so that
// running out takes five draws.
const QStringList FiveNames = {u"赵一凡"_s, u"钱二娃"_s, u"孙三立"_s, u"李  四"_s, u"周五常"_s};

} // namespace

// Qt Test runs the private slots as tests and takes the rows for one from the slot of the same
// name with _data. The helpers are not slots, so they are not run.
class TestForm1Classroom : public Form1TestCase {
    Q_OBJECT
private slots:
    void keysPressTheButtons_data();
    void keysPressTheButtons();
    void withoutRepeatsDrawsEveryoneOnce();
    void aRollWithoutRepeatsRunsOut();
    void keptOnTopWithTheSettingsWindow();

private:
    void useFiveNames() {
        // The old harness must go first: its destructor deletes each top-level Form1 and Form2 it
        // finds, so a new window made before this reset would be deleted with the old one.
        h_.reset();
        h_ = std::make_unique<Form1Harness>(nullptr, RosterInUse{Roster(FiveNames), {}, {}});
        QVERIFY(QTest::qWaitForWindowExposed(h_->form));
    }
    QString withoutRepeatsText() const {
        QAction* entry = h_->menuEntry("WithoutRepeats");
        return entry ? entry->text() : QString();
    }
};

void TestForm1Classroom::keysPressTheButtons_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("presses"); // Command8, Command5, or nothing
    const QStringList everywhere = {u"Command1"_s, u"List1"_s,    u"Command3"_s,
                                    u"Command8"_s, u"Command9"_s, u"Text1"_s};
    // Six controls by four keys make 24 rows; only the two arrow rows for Text1 expect no button
    // press.
    for (const QString& focus : everywhere) {
        QTest::addRow("PageDown in %s", qPrintable(focus))
            << focus << int(Qt::Key_PageDown) << u"Command8"_s;
        QTest::addRow("PageUp in %s", qPrintable(focus))
            << focus << int(Qt::Key_PageUp) << u"Command5"_s;
        // The speed box keeps the arrows that move its cursor.
        const QString arrows = focus == u"Text1"_s ? QString() : u"Command8"_s;
        QTest::addRow("Right in %s", qPrintable(focus)) << focus << int(Qt::Key_Right) << arrows;
        QTest::addRow("Left in %s", qPrintable(focus))
            << focus << int(Qt::Key_Left) << (arrows.isEmpty() ? QString() : u"Command5"_s);
    }
}

void TestForm1Classroom::keysPressTheButtons() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, presses);
    h_->form->activateWindow();
    // Without an active window QApplication::focusWidget() can be null, and the keys below go to
    // whatever it returns.
    QVERIFY(QTest::qWaitForWindowActive(h_->form));
    h_->click("Command1"); // a name to add
    const QString name = h_->label2()->text();
    QWidget* focused = h_->control(qPrintable(focus));
    focused->setFocus();
    QLineEdit* speed = h_->text1();
    // Between the two digits of 10, so that Right can move to 2 and Left to 0; from either end one
    // of them would change nothing.
    speed->setCursorPosition(1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(h_->button("Command8")->text(),
             presses == u"Command8"_s ? texts::stop() : texts::start());
    QCOMPARE(h_->timer->isEnabled(), presses == u"Command8"_s);
    QCOMPARE(h_->listItems(), presses == u"Command5"_s ? QStringList{name} : QStringList());
    if (presses.isEmpty())
        QCOMPARE(speed->cursorPosition(), key == Qt::Key_Right ? 2 : 0);
    QCOMPARE(speed->text(), u"10"_s);

    // The same key again: the roll stops, or a second name is added.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(h_->button("Command8")->text(), texts::start());
    QVERIFY(!h_->timer->isEnabled());
    QCOMPARE(h_->listItems().size(), presses == u"Command5"_s ? 2 : 0);
    QVERIFY(h_->messages.shown.isEmpty());
}

void TestForm1Classroom::withoutRepeatsDrawsEveryoneOnce() {
    useFiveNames();
    QCOMPARE(withoutRepeatsText(), u"不重复抽取（还剩 5 人）"_s);
    QAction* withoutRepeats = h_->menuEntry("WithoutRepeats");
    withoutRepeats->trigger();
    QVERIFY(withoutRepeats->isChecked());

    QSet<QString> drawn;
    // left is the number expected after each round: the first draw and add take it from 5 to 4,
    // the fifth from 1 to 0.
    for (int left = 4; left >= 0; --left) {
        h_->click("Command1");
        drawn.insert(h_->label2()->text());
        h_->click("Command5");
        QCOMPARE(withoutRepeatsText(), u"不重复抽取（还剩 %1 人）"_s.arg(left));
    }
    // drawn is a set, so a name drawn twice in the five rounds would leave it short here.
    QCOMPARE(drawn, QSet<QString>(FiveNames.cbegin(), FiveNames.cend()));
    QVERIFY(h_->messages.shown.isEmpty());

    // The sixth draw has nobody left: it must show one box and leave this name on the label.
    const QString last = h_->label2()->text();
    h_->click("Command1");
    QCOMPARE(h_->messages.shown.size(), 1);
    QCOMPARE(h_->messages.shown[0].text, u"全班都已抽到。清除列表后重新开始。"_s);
    QCOMPARE(h_->messages.shown[0].title, u"提示"_s);
    QCOMPARE(h_->label2()->text(), last);

    // 删除选中 lets the deleted name be drawn again, and only that one.
    h_->selectItem(2);
    // Read before the click on Command3, which takes the row out of the list.
    const QString deleted = h_->list1()->item(2)->text();
    h_->click("Command3");
    QCOMPARE(withoutRepeatsText(), u"不重复抽取（还剩 1 人）"_s);
    h_->click("Command1");
    QCOMPARE(h_->label2()->text(), deleted);
    // 清除列表 lets everyone.
    h_->click("Command2");
    QCOMPARE(withoutRepeatsText(), u"不重复抽取（还剩 5 人）"_s);

    // Switched off, the whole list in it again: independent draws at once, no box.
    for (int i = 0; i < 5; ++i) {
        h_->click("Command1");
        h_->click("Command5");
    }
    withoutRepeats->trigger();
    QVERIFY(!withoutRepeats->isChecked());
    h_->click("Command1");
    QCOMPARE(h_->messages.shown.size(), 1);
    QVERIFY(FiveNames.contains(h_->label2()->text()));
}

void TestForm1Classroom::aRollWithoutRepeatsRunsOut() {
    useFiveNames();
    h_->menuEntry("WithoutRepeats")->trigger();
    h_->click("Command8");
    // The teacher picks each name as it rolls past, with a click on it.
    QSet<QString> picked;
    for (int i = 0; i < 5; ++i) {
        QVERIFY(h_->timer->step());
        QVERIFY(!picked.contains(h_->label2()->text()));
        picked.insert(h_->label2()->text());
        h_->click("Label2");
    }
    QCOMPARE(h_->listItems().size(), 5);
    // All five are picked but the timer still runs, so this step succeeds; in it the roll finds
    // nobody, shows the box and stops. The next step then returns false, and no second box
    // appears.
    QVERIFY(h_->timer->step());
    QCOMPARE(h_->messages.shown.size(), 1);
    QCOMPARE(h_->button("Command8")->text(), texts::start());
    QVERIFY(!h_->timer->step());
    QCOMPARE(h_->messages.shown.size(), 1);
}

void TestForm1Classroom::keptOnTopWithTheSettingsWindow() {
    // Qt hides a shown window when its flags change, so it has to be shown again; the position is
    // noted to check that it does not jump.
    const QPoint at = h_->form->pos();
    QAction* onTop = h_->menuEntry("KeepOnTop");
    onTop->trigger();
    QVERIFY(onTop->isChecked());
    QVERIFY(h_->form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(QTest::qWaitForWindowExposed(h_->form));
    QCOMPARE(h_->form->pos(), at);
    // Controls and state are the window's own still.
    h_->click("Command1");
    QVERIFY(!h_->label2()->text().isEmpty());

    // The settings window comes above it, opened now or already open.
    Form2* settings = h_->openSettings();
    QVERIFY(settings);
    QVERIFY(settings->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The settings window was opened with the flag on; now the flag is switched with both windows
    // open, and both must follow and stay visible.
    onTop->trigger();
    QVERIFY(!h_->form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!settings->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(h_->form->isVisible());
    QVERIFY(settings->isVisible());
    onTop->trigger();
    QVERIFY(settings->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

QTEST_MAIN(TestForm1Classroom)
#include "tst_form1_classroom.moc"
