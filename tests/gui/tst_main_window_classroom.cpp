// SPDX-License-Identifier: MIT
// The main window in front of a class: 不重复抽取, a presenter's clicker, and 窗口置顶.
#include "main_window_test_case.h"
#include "qt_versions.h"
#include "texts.h"

#include <QSet>

using namespace vornask;
using namespace vornask::test;

namespace {

// The draws are compared with these strings as they stand, so the two spaces inside the fourth
// name must reach the label unchanged. All five differ, which lets a set of drawn names prove that
// nobody came twice.
const QStringList FiveNames = {u"赵一凡"_s, u"钱二娃"_s, u"孙三立"_s, u"李  四"_s, u"周五常"_s};

} // namespace

// Works the window through its harness: buttons are clicked, the roll's timer is stepped by hand,
// so no test waits for a tick, and each box lands in messages.shown instead of stopping the run.
class TestMainWindowClassroom : public MainWindowTestCase {
    Q_OBJECT
private slots:
    void keysPressTheButtons_data();
    void keysPressTheButtons();
    void withoutRepeatsDrawsEveryoneOnce();
    void aRollWithoutRepeatsRunsOut();
    void keptOnTopWithTheSettingsWindow();

private:
    // Replaces the harness, so pointers taken from the old window are dead afterwards: call it
    // first. The reset destroys the old window before the new one is built; assigning alone would
    // have both alive for a moment.
    void useFiveNames() {
        h_.reset();
        h_ = std::make_unique<MainWindowHarness>(nullptr, RosterInUse{Roster(FiveNames), {}, {}});
        QVERIFY(QTest::qWaitForWindowExposed(h_->form));
    }
    // Fetches the entry anew at each call, so the count read is the one the menu shows now. A
    // missing entry gives an empty text, which fails the comparison instead of crashing.
    QString withoutRepeatsText() const {
        QAction* entry = h_->menuEntry(form1::WithoutRepeatsEntry);
        return entry ? entry->text() : QString();
    }
};

// Six controls by four keys make 24 rows. An empty "presses" means that the key stays with the
// control, as only the two arrow rows of the speed box expect.
void TestMainWindowClassroom::keysPressTheButtons_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("presses"); // the roll's button, the add button, or nothing
    const QString roll = QLatin1String(form1::RollButton);
    const QString add = QLatin1String(form1::AddButton);
    for (const char* control : {form1::DrawButton, form1::WinnersList, form1::DeleteButton,
                                form1::RollButton, form1::ExportButton, form1::SpeedBox}) {
        const QString focus = QLatin1String(control);
        QTest::addRow("PageDown in %s", control) << focus << int(Qt::Key_PageDown) << roll;
        QTest::addRow("PageUp in %s", control) << focus << int(Qt::Key_PageUp) << add;
        // The speed box keeps the arrows that move its cursor.
        const bool arrowsPress = focus != QLatin1String(form1::SpeedBox);
        QTest::addRow("Right in %s", control)
            << focus << int(Qt::Key_Right) << (arrowsPress ? roll : QString());
        QTest::addRow("Left in %s", control)
            << focus << int(Qt::Key_Left) << (arrowsPress ? add : QString());
    }
}

void TestMainWindowClassroom::keysPressTheButtons() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, presses);
    // Without an active window QApplication::focusWidget() is null, and there would be nothing to
    // send the key to.
    h_->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h_->form));
    h_->click(form1::DrawButton); // a name to add
    const QString name = h_->drawnName()->text();
    QWidget* focused = h_->control(qPrintable(focus));
    focused->setFocus();
    QLineEdit* speed = h_->speedBox();
    // Between the two digits of "10" the cursor can go either way: Right takes it to 2, Left to 0.
    speed->setCursorPosition(1);

    // Sent to the focused control, not to the form, so that the control gets its chance to swallow
    // the key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(h_->button(form1::RollButton)->text(),
             presses == QLatin1String(form1::RollButton) ? texts::stop() : texts::start());
    QCOMPARE(h_->timer->isEnabled(), presses == QLatin1String(form1::RollButton));
    QCOMPARE(h_->listItems(),
             presses == QLatin1String(form1::AddButton) ? QStringList{name} : QStringList());
    if (presses.isEmpty())
        QCOMPARE(speed->cursorPosition(), key == Qt::Key_Right ? 2 : 0);
    QCOMPARE(speed->text(), u"10"_s);

    // The same key again: the roll stops, or a second name is added.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(h_->button(form1::RollButton)->text(), texts::start());
    QVERIFY(!h_->timer->isEnabled());
    // No draw came between the two presses, so the list now holds the same name twice: repeats are
    // allowed here.
    QCOMPARE(h_->listItems().size(), presses == QLatin1String(form1::AddButton) ? 2 : 0);
    QVERIFY(h_->messages.shown.isEmpty());
}

void TestMainWindowClassroom::withoutRepeatsDrawsEveryoneOnce() {
    useFiveNames();
    // The count shows even while the entry is unchecked.
    QCOMPARE(withoutRepeatsText(), u"不重复抽取（还剩 5 人）"_s);
    QAction* withoutRepeats = h_->menuEntry(form1::WithoutRepeatsEntry);
    withoutRepeats->trigger();
    QVERIFY(withoutRepeats->isChecked());

    QSet<QString> drawn;
    // Expects 4, 3, 2, 1, 0 left. The draw lists the name itself, so the click on the add button
    // must not count it a second time.
    for (int left = 4; left >= 0; --left) {
        h_->click(form1::DrawButton);
        drawn.insert(h_->drawnName()->text());
        h_->click(form1::AddButton);
        QCOMPARE(withoutRepeatsText(), u"不重复抽取（还剩 %1 人）"_s.arg(left));
    }
    QCOMPARE(drawn, QSet<QString>(FiveNames.cbegin(), FiveNames.cend()));
    QVERIFY(h_->messages.shown.isEmpty());

    const QString last = h_->drawnName()->text();
    // A sixth draw from five names: one box, and the label keeps the fifth name.
    h_->click(form1::DrawButton);
    QCOMPARE(h_->messages.shown.size(), 1);
    QCOMPARE(h_->messages.shown[0].text, u"全班都已抽到。清除列表后重新开始。"_s);
    QCOMPARE(h_->messages.shown[0].title, u"提示"_s);
    QCOMPARE(h_->drawnName()->text(), last);

    // 删除选中 lets the deleted name be drawn again, and only that one.
    h_->selectItem(2);
    const QString deleted = h_->winnersList()->item(2)->text();
    h_->click(form1::DeleteButton);
    QCOMPARE(withoutRepeatsText(), u"不重复抽取（还剩 1 人）"_s);
    h_->click(form1::DrawButton);
    // With one name left to draw, the result is certain despite the random choice.
    QCOMPARE(h_->drawnName()->text(), deleted);
    // 清除列表 lets everyone.
    h_->click(form1::ClearListButton);
    QCOMPARE(withoutRepeatsText(), u"不重复抽取（还剩 5 人）"_s);

    // Switched off, the whole list in it again: independent draws at once, no box.
    for (int i = 0; i < 5; ++i) {
        h_->click(form1::DrawButton);
        h_->click(form1::AddButton);
    }
    withoutRepeats->trigger();
    QVERIFY(!withoutRepeats->isChecked());
    h_->click(form1::DrawButton);
    // Still the one box of the sixth draw above; a draw without repeats would have added a second,
    // as all five are listed again.
    QCOMPARE(h_->messages.shown.size(), 1);
    QVERIFY(FiveNames.contains(h_->drawnName()->text()));
}

void TestMainWindowClassroom::aRollWithoutRepeatsRunsOut() {
    useFiveNames();
    h_->menuEntry(form1::WithoutRepeatsEntry)->trigger();
    // Each roll stops on a name, which goes into the list by itself.
    QSet<QString> picked;
    for (int i = 0; i < 5; ++i) {
        h_->click(form1::RollButton);
        QVERIFY(h_->timer->step());
        QVERIFY(!picked.contains(h_->drawnName()->text()));
        picked.insert(h_->drawnName()->text());
        h_->click(form1::RollButton);
        QCOMPARE(h_->listItems().size(), i + 1);
    }
    h_->click(form1::RollButton);
    // The next tick finds nobody left: the roll stops before the box, and the name stays.
    const QString last = h_->drawnName()->text();
    // Runs while the box is being shown, which is the only moment that proves the roll stopped
    // first. It stays set, so the box of the later draw is checked too.
    h_->messages.onShow = [this] {
        QVERIFY(!h_->timer->isEnabled());
        QCOMPARE(h_->button(form1::RollButton)->text(), texts::start());
    };
    QVERIFY(h_->timer->step());
    QCOMPARE(h_->messages.shown.size(), 1);
    QCOMPARE(h_->messages.shown[0].text, u"全班都已抽到。清除列表后重新开始。"_s);
    QCOMPARE(h_->drawnName()->text(), last);
    // False means that the timer no longer runs, so an emptied class cannot bring up a box at
    // every tick.
    QVERIFY(!h_->timer->step());
    QCOMPARE(h_->messages.shown.size(), 1);
    // 抽签 again while stopped says it again, and starts nothing.
    h_->click(form1::DrawButton);
    QCOMPARE(h_->messages.shown.size(), 2);
    QVERIFY(!h_->timer->isEnabled());
    QCOMPARE(h_->button(form1::RollButton)->text(), texts::start());
}

void TestMainWindowClassroom::keptOnTopWithTheSettingsWindow() {
    const QPoint at = h_->form->pos();
    QAction* onTop = h_->menuEntry(form1::KeepOnTopEntry);
    onTop->trigger();
    QVERIFY(onTop->isChecked());
    QVERIFY(h_->form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window whose flags are changed with setWindowFlags, so it has to be seen again,
    // and at its old place.
    QVERIFY(QTest::qWaitForWindowExposed(h_->form));
    QCOMPARE(h_->form->pos(), at);
    // Controls and state are the window's own still.
    h_->click(form1::DrawButton);
    QVERIFY(!h_->drawnName()->text().isEmpty());

    // The settings window comes above it, opened now or already open.
    SettingsWindow* settings = h_->openSettings();
    QVERIFY(settings);
    QVERIFY(settings->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Off and on again with the settings window open: it must follow both changes, not just take
    // the flag when it opens.
    onTop->trigger();
    QVERIFY(!h_->form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!settings->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(h_->form->isVisible());
    QVERIFY(settings->isVisible());
    onTop->trigger();
    QVERIFY(settings->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

QTEST_MAIN(TestMainWindowClassroom)
#include "tst_main_window_classroom.moc"
