// SPDX-License-Identifier: MIT
#include "main_window_test_case.h"
#include "gbk.h"
#include "qt_message_box.h"
#include "qt_versions.h"

#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace vornask;
using namespace vornask::test;

// Works the main window by clicks, typed speeds and single timer steps, and checks the label, the
// winners list, the timer, the messages and the exported file. Draws are scripted: the button and
// the timer take from one sequence, so the first draw of a test shows scriptedEntry(0), the next
// scriptedEntry(1). Time passes by calls to step(), and messages are recorded in messages.shown,
// so nothing waits for a clock or a user. The exception is messageBoxBelongsToTheWindow, which
// builds its harness with a real message box.
class TestMainWindowEvents : public MainWindowTestCase {
    Q_OBJECT
private slots:

    void drawShowsAnEntryAndReplacesTheLast();
    void addWithEmptyLabelDoesNothing();
    void addAppendsWhatIsShownEachTime();
    void doubleClickOnTheNameAddsItOnce();
    void deleteRemovesExactlyTheSelectedItem_data();
    void deleteRemovesExactlyTheSelectedItem();
    void deleteWithNothingSelectedDoesNothing();
    void clearEmptiesTheList();

    void speedIsReadAtStart_data();
    void speedIsReadAtStart();
    void startStopStartTakesTheNewSpeed();
    void everyTickDraws();
    void addingWhileRollingTakesWhatIsShown();
    void drawAndClearWhileRolling();
    void closingWhileRollingEndsWindowAndTimer_data();
    void closingWhileRollingEndsWindowAndTimer();

    void exportWritesTheListInOrder_data();
    void exportWritesTheListInOrder();

    void messageBoxBelongsToTheWindow();
};

void TestMainWindowEvents::drawShowsAnEntryAndReplacesTheLast() {
    h_->click(form1::DrawButton);
    QCOMPARE(h_->drawnName()->text(), scriptedEntry(0));
    // One reseed for each draw; the second draw below brings the count to 2.
    QCOMPARE(h_->random.reseeds, 1);
    h_->click(form1::DrawButton);
    QCOMPARE(h_->drawnName()->text(), scriptedEntry(1)); // a two-character entry, blanks kept
    QCOMPARE(h_->random.reseeds, 2);
    // Drawing alone puts nothing in the list.
    QVERIFY(h_->listItems().isEmpty());
}

void TestMainWindowEvents::addWithEmptyLabelDoesNothing() {
    // The two ways to add, the button and a click on the name itself, must both ignore an empty
    // label.
    h_->click(form1::AddButton);
    h_->click(form1::DrawnName);
    QVERIFY(h_->listItems().isEmpty());

    // Now with a label that was filled and then cleared, which must count as empty again.
    h_->click(form1::DrawButton);
    h_->click(form1::ClearNameButton);
    QCOMPARE(h_->drawnName()->text(), QString());
    h_->click(form1::ClearNameButton); // on an empty label too
    QCOMPARE(h_->drawnName()->text(), QString());
    h_->click(form1::AddButton);
    h_->click(form1::DrawnName);
    QVERIFY(h_->listItems().isEmpty());
    QVERIFY(h_->messages.shown.isEmpty());
}

void TestMainWindowEvents::addAppendsWhatIsShownEachTime() {
    h_->click(form1::DrawButton);
    h_->click(form1::AddButton);
    h_->click(form1::DrawnName);
    h_->click(form1::DrawButton);
    h_->click(form1::DrawnName);
    // Entry 0 is there twice, added once by the button and once by a click on the name: duplicates
    // are kept.
    QCOMPARE(h_->listItems(), (QStringList{scriptedEntry(0), scriptedEntry(0), scriptedEntry(1)}));
    // The two blanks inside a two-character entry reach the list unchanged.
    QCOMPARE(h_->listItems().last().count(u' '), 2);
    QCOMPARE(h_->drawnName()->text(), scriptedEntry(1)); // adding leaves the label as it is
    QVERIFY(h_->messages.shown.isEmpty());
}

void TestMainWindowEvents::doubleClickOnTheNameAddsItOnce() {
    h_->click(form1::DrawButton);
    // As the window system delivers it: two presses and releases, the second marked double.
    QWidget* label = h_->drawnName();
    const QPoint at = label->rect().center();
    const QPoint global = label->mapToGlobal(at);
    for (QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // A mouse event carries the buttons held after it, so a release reports none, while the
        // button that caused it is still the left one.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        // Sent straight to the label and handled before the call returns, so the timing of the
        // machine plays no part.
        QApplication::sendEvent(label, &event);
    }
    // The whole sequence counts as one add, although it holds two presses, a double click and two
    // releases.
    QCOMPARE(h_->listItems(), QStringList{scriptedEntry(0)});
    h_->click(form1::DrawnName); // and the next single click counts again
    QCOMPARE(h_->listItems().size(), 2);
}

void TestMainWindowEvents::deleteRemovesExactlyTheSelectedItem_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("first") << 0;
    QTest::newRow("middle") << 1;
    QTest::newRow("last") << 2;
}

void TestMainWindowEvents::deleteRemovesExactlyTheSelectedItem() {
    QFETCH(int, row);
    QStringList expected;
    for (int i = 0; i < 3; ++i) {
        h_->click(form1::DrawButton);
        h_->click(form1::AddButton);
        expected.append(scriptedEntry(i));
    }
    h_->selectItem(row);
    QCOMPARE(h_->winnersList()->selectedItems().size(), 1);
    h_->click(form1::DeleteButton);
    // The same removal on the expected list: row 1 of entries 0, 1, 2 leaves 0 and 2.
    expected.removeAt(row);
    QCOMPARE(h_->listItems(), expected);

    // Nothing is selected after the removal: a second click removes nothing.
    h_->click(form1::DeleteButton);
    QCOMPARE(h_->listItems(), expected);
}

void TestMainWindowEvents::deleteWithNothingSelectedDoesNothing() {
    h_->click(form1::DeleteButton); // empty list
    QVERIFY(h_->listItems().isEmpty());
    h_->click(form1::DrawButton);
    h_->click(form1::AddButton);
    h_->click(form1::DrawButton);
    h_->click(form1::AddButton);
    // Adding selects nothing, so with two names in the list there is still none to delete.
    h_->click(form1::DeleteButton);
    QCOMPARE(h_->listItems(), (QStringList{scriptedEntry(0), scriptedEntry(1)}));
    QVERIFY(h_->messages.shown.isEmpty());
}

void TestMainWindowEvents::clearEmptiesTheList() {
    h_->click(form1::ClearListButton); // an empty list stays empty, silently
    QVERIFY(h_->listItems().isEmpty());
    h_->click(form1::DrawButton);
    h_->click(form1::AddButton);
    h_->click(form1::AddButton);
    h_->click(form1::ClearListButton);
    QVERIFY(h_->listItems().isEmpty());
    // Clearing the list leaves the drawn name on show.
    QCOMPARE(h_->drawnName()->text(), scriptedEntry(0));
    QVERIFY(h_->messages.shown.isEmpty());
}

void TestMainWindowEvents::speedIsReadAtStart_data() {
    QTest::addColumn<QString>("speed");
    // Whether the timer starts. A refused speed has interval 0 in its row because the timer keeps
    // the interval it had before.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("interval");

    QTest::newRow("10") << u"10"_s << true << 10;
    // Text without a number counts as 0 and is accepted, not reported.
    QTest::newRow("empty") << QString() << true << 0;
    QTest::newRow("letters") << u"abc"_s << true << 0;
    // Blanks between digits are passed over, so this reads as 25, not 2.
    QTest::newRow("blank between digits") << u"2 5"_s << true << 25;
    QTest::newRow("digits then letters") << u"30abc"_s << true << 30;
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, 10.5 to 10, 11.5 to 12. Rounding halves
    // up would give 1 and 11 for the first and third, so those two rows tell the rules apart.
    QTest::newRow("0.5 to even") << u"0.5"_s << true << 0;
    QTest::newRow("1.5 to even") << u"1.5"_s << true << 2;
    QTest::newRow("10.5 to even") << u"10.5"_s << true << 10;
    QTest::newRow("11.5 to even") << u"11.5"_s << true << 12;
    // The largest interval accepted; the rows below it are refused with a message.
    QTest::newRow("largest") << u"65535"_s << true << 65535;
    QTest::newRow("negative") << u"-5"_s << false << 0;
    QTest::newRow("above 65535") << u"70000"_s << false << 0;
    QTest::newRow("beyond 32 bits") << u"1e999"_s << false << 0;
}

void TestMainWindowEvents::speedIsReadAtStart() {
    QFETCH(QString, speed);
    QFETCH(bool, accepted);
    QFETCH(int, interval);

    h_->typeSpeed(speed);
    // Makes sure the box took the text as typed, or the row would test some other speed.
    QCOMPARE(h_->speedBox()->text(), speed);
    h_->click(form1::RollButton);

    QPushButton* command8 = h_->button(form1::RollButton);
    QCOMPARE(h_->timer->interval(), interval);
    QCOMPARE(h_->timer->isEnabled(), accepted);
    if (!accepted) {
        QCOMPARE(command8->text(), u"开始"_s);
        QCOMPARE(h_->messages.shown.size(), 1);
        QCOMPARE(h_->messages.shown[0].title, u"提示"_s);
        QVERIFY(h_->messages.shown[0].text.contains(u"65535"_s));
        QCOMPARE(h_->speedBox()->text(), speed); // nothing is lost
        // A refused start leaves nothing rolling, so there is no tick or stop to check.
        return;
    }
    QCOMPARE(command8->text(), u"停止"_s);
    QVERIFY(h_->messages.shown.isEmpty());
    // An interval of 0 is enabled yet never ticks.
    QCOMPARE(h_->timer->step(), interval > 0);
    QCOMPARE(h_->drawnName()->text().isEmpty(), interval == 0);

    // The same button stops the roll, also with an interval of 0 that never ticked.
    h_->click(form1::RollButton);
    QCOMPARE(command8->text(), u"开始"_s);
    QVERIFY(!h_->timer->isEnabled());
}

void TestMainWindowEvents::startStopStartTakesTheNewSpeed() {
    h_->click(form1::RollButton);
    QCOMPARE(h_->timer->interval(), 10);
    h_->typeSpeed(u"40"_s); // while rolling: only read at the next start
    QVERIFY(h_->timer->step());
    QCOMPARE(h_->timer->interval(), 10);

    h_->click(form1::RollButton);
    QCOMPARE(h_->button(form1::RollButton)->text(), u"开始"_s);
    // A stopped timer does not tick, so the label checked next still holds the entry of the one
    // tick before.
    QVERIFY(!h_->timer->step());
    QCOMPARE(h_->drawnName()->text(), scriptedEntry(0)); // the last tick's entry stays
    QVERIFY(h_->listItems().isEmpty());

    h_->click(form1::RollButton);
    QCOMPARE(h_->button(form1::RollButton)->text(), u"停止"_s);
    // The 40 typed during the first roll takes effect here.
    QCOMPARE(h_->timer->interval(), 40);
    QVERIFY(h_->timer->isEnabled());
}

void TestMainWindowEvents::everyTickDraws() {
    h_->click(form1::RollButton);
    for (int n = 0; n < 6; ++n) {
        QVERIFY(h_->timer->step());
        QCOMPARE(h_->drawnName()->text(), scriptedEntry(n));
    }
    // Each of the six ticks reseeds once, as a draw by the button does.
    QCOMPARE(h_->random.reseeds, 6);
}

void TestMainWindowEvents::addingWhileRollingTakesWhatIsShown() {
    h_->click(form1::RollButton);
    h_->timer->step();
    h_->click(form1::DrawnName);
    h_->timer->step();
    h_->click(form1::AddButton);
    h_->timer->step();
    h_->timer->step();
    h_->click(form1::DrawnName);
    // Four ticks show entries 0 to 3. An add follows the first, second and fourth, so entry 2 is
    // passed over.
    QCOMPARE(h_->listItems(), (QStringList{scriptedEntry(0), scriptedEntry(1), scriptedEntry(3)}));
    QVERIFY(h_->timer->isEnabled());
    QCOMPARE(h_->button(form1::RollButton)->text(), u"停止"_s);
}

void TestMainWindowEvents::drawAndClearWhileRolling() {
    h_->click(form1::RollButton);
    h_->timer->step();
    h_->click(form1::DrawButton); // draws once, the roll goes on
    QCOMPARE(h_->drawnName()->text(), scriptedEntry(1));
    h_->timer->step();
    // The draw by hand used up entry 1, so the next tick shows entry 2.
    QCOMPARE(h_->drawnName()->text(), scriptedEntry(2));

    h_->click(form1::ClearNameButton); // empty until the next tick
    QCOMPARE(h_->drawnName()->text(), QString());
    h_->click(form1::DrawnName);
    QVERIFY(h_->listItems().isEmpty());
    h_->timer->step();
    // Clearing the label uses up no draw: the tick after entry 2 shows entry 3.
    QCOMPARE(h_->drawnName()->text(), scriptedEntry(3));
    QVERIFY(h_->timer->isEnabled());
}

void TestMainWindowEvents::closingWhileRollingEndsWindowAndTimer_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("退出") << false;
    QTest::newRow("close box") << true;
}

void TestMainWindowEvents::closingWhileRollingEndsWindowAndTimer() {
    QFETCH(bool, closeBox);
    h_->click(form1::RollButton);
    h_->timer->step();
    // Checked first, so that the 0 at the end shows timers going away and not that there were
    // none.
    QCOMPARE(h_->timersAlive, WindowTimers);

    if (closeBox)
        h_->form->windowHandle()->close();
    else
        h_->click(form1::QuitButton);
    QVERIFY(!h_->form->isVisible());
    // The form is deleted on close, but by a deferred delete that waits for the event loop; this
    // carries it out.
    flushDeletes();
    // The harness holds the form by a guarded pointer, which turns null when the form is deleted.
    QVERIFY(h_->form.isNull());
    QCOMPARE(h_->timersAlive, 0);
    QVERIFY(h_->messages.shown.isEmpty());
}

void TestMainWindowEvents::exportWritesTheListInOrder_data() {
    // D draws, A adds what is shown.
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty list") << QString() << QStringList();
    // "DAADADA" draws entry 0 and adds it twice, draws entry 1 and adds it, then does the same
    // with entry 2.
    QTest::newRow("in order, duplicates and blanks kept")
        << u"DAADADA"_s
        << QStringList{scriptedEntry(0), scriptedEntry(0), scriptedEntry(1), scriptedEntry(2)};
}

void TestMainWindowEvents::exportWritesTheListInOrder() {
    QFETCH(QString, actions);
    QFETCH(QStringList, items);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The file is expected in the program folder. The documents path is just put together, not
    // created.
    h_->folders.program = folder.path();
    h_->folders.documents = folder.filePath(u"documents"_s);
    const QString path = folder.filePath(u"Vornask中奖名单.txt"_s);

    for (QChar action : actions)
        h_->click(action == u'D' ? form1::DrawButton : form1::AddButton);
    QCOMPARE(h_->listItems(), items);

    // GBK bytes with a line end of CR and LF after every name, the last included; an empty list
    // gives an empty file.
    QByteArray expected;
    for (const QString& item : items)
        expected += toGbk(item).value() + "\r\n";
    // Neither this text nor "no file" can equal an expected content. Starting out empty, the
    // variable would match the empty list even if no message came.
    QByteArray onScreen = "not shown";
    // Reads the file at the moment the message is shown. It refers to local variables, so it must
    // not be called after this test returns.
    h_->messages.onShow = [&] {
        QFile file(path);
        onScreen = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no file");
    };
    h_->click(form1::ExportButton);

    QCOMPARE(h_->messages.shown.size(), 1);
    QCOMPARE(h_->messages.shown[0].text, u"导出完毕"_s);
    QCOMPARE(h_->messages.shown[0].title, u"提示"_s);
    QCOMPARE(onScreen, expected); // complete before the user is told
    QCOMPARE(h_->listItems(), items);
}

// A box without an owner goes behind the window at the first click on it (Windows), leaving a
// window that takes no input and looks hung; and it opens in the middle of the screen.
void TestMainWindowEvents::messageBoxBelongsToTheWindow() {
    h_.reset(); // which removes every main window
    // Gives the harness a real message box owned by the window, in place of the recorded messages
    // of the other tests.
    h_ = std::make_unique<MainWindowHarness>(
        [](QWidget& owner) { return std::make_unique<QtMessageBox>(&owner); });
    MainWindow* form = h_->form;
    // Away from the middle of the screen, where a box without an owner would open.
    form->move(form->screen()->availableGeometry().topLeft() + QPoint(10, 10));
    // The window's place on the screen is compared with the box's below, so it has to be showing
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // The owner, the modality and the two flags start at values that fail the checks below, so a
    // box that never appeared cannot pass.
    QWidget* owner = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint offCentre;
    bool styledLikeTheWindow = true;
    bool ownedBySystem = false; // the system's own record of the box's owner window
    int tries = 0;
    // Looks for the box every 10 ms and gives up after 500 tries, about five seconds. It is a
    // named std::function so that it can pass itself to the timer again.
    std::function<void()> look = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && ++tries < 500) {
            QTimer::singleShot(10, look);
            return;
        }
        if (!box)
            return;
        // The findings are stored and compared after the box is gone. A failed check in here would
        // leave just this function, with the box still open and the click waiting for it.
        owner = box->parentWidget();
        modality = box->windowModality();
        offCentre = box->frameGeometry().center() - form->frameGeometry().center();
        const QPushButton* ok = box->findChild<QPushButton*>();
        // Qt sets this attribute on widgets that a style sheet applies to. A box without a button
        // counts as styled, and so fails.
        styledLikeTheWindow = !ok || ok->testAttribute(Qt::WA_StyleSheetTarget);
#ifdef Q_OS_WIN
        ownedBySystem = GetWindow(reinterpret_cast<HWND>(box->winId()), GW_OWNER) ==
                        reinterpret_cast<HWND>(form->winId());
#else
        // Elsewhere the parent widget, checked below, has to be enough.
        ownedBySystem = true;
#endif
        // Ends the box, which lets the waiting click return. It comes last because everything
        // above reads the open box.
        box->accept();
    };
    // Set before the click, since the click does not return while the box is open; the box's own
    // event loop runs the timer.
    QTimer::singleShot(0, look);
    h_->typeSpeed(u"-5"_s);
    h_->click(form1::RollButton); // a speed the timer cannot take: the box, until dismissed

    QCOMPARE(owner, form);
    QVERIFY(ownedBySystem);
    QCOMPARE(modality, Qt::ApplicationModal);
    // The sum of both distances: 25 across and 15 down pass, 30 and 11 do not.
    QVERIFY2(offCentre.manhattanLength() <= 40,
             qPrintable(u"the box is %1, %2 px off the window's centre"_s.arg(offCentre.x())
                            .arg(offCentre.y())));
    QVERIFY2(!styledLikeTheWindow, "the box's button has the style of the window's buttons");
    // The refused speed has not started the roll.
    QCOMPARE(h_->button(form1::RollButton)->text(), u"开始"_s);
}

QTEST_MAIN(TestMainWindowEvents)
#include "tst_main_window_events.moc"
