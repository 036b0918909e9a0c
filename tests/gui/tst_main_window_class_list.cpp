// SPDX-License-Identifier: MIT
// The main window with a class of its own: drawing from it, 编辑名单, and the one box that
// tells of its saves.
#include "boxes.h"
#include "files.h"
#include "main_window_test_case.h"
#include "qt_message_box.h"
#include "qt_versions.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vornask;
using namespace vornask::test;

class TestMainWindowClassList : public MainWindowTestCase {
    Q_OBJECT
private slots:
    void menuOpensOnTheGroundAndTheLabels_data();
    void menuOpensOnTheGroundAndTheLabels();
    void drawsFromTheClassItWasGiven();
    void editedClassIsDrawnFromTheNextDrawOn();
    void savesFasterThanTheBoxIsDismissedKeepOneBoxSayingTheLatest();
};

void TestMainWindowClassList::menuOpensOnTheGroundAndTheLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("opens");
    QTest::newRow("the window's ground") << QString() << true;
    QTest::newRow("Label2, the name") << u"Label2"_s << true;
    QTest::newRow("Label1") << u"Label1"_s << true;
    QTest::newRow("Command1") << u"Command1"_s << false;
    QTest::newRow("List1") << u"List1"_s << false;
    QTest::newRow("Text1") << u"Text1"_s << false;
}

void TestMainWindowClassList::menuOpensOnTheGroundAndTheLabels() {
    QFETCH(QString, control);
    QFETCH(bool, opens);
    QWidget* target = control.isEmpty() ? h_->form.data() : h_->control(qPrintable(control));
    QVERIFY(target);
    // The ground: a point between Label2 and the buttons below it.
    const QPoint at = control.isEmpty() ? QPoint(30, 320) : target->rect().center();
    QVERIFY(!control.isEmpty() || h_->form->childAt(at) == nullptr);
    rightClick(target, at);
    QMenu* menu = h_->openMenu();
    QCOMPARE(menu != nullptr, opens);
    if (menu) {
        QCOMPARE(menu->actions().first()->menu()->title(), u"班级"_s);
        menu->close();
    }
    // A right click changes nothing else.
    QCOMPARE(h_->drawnName()->text(), QString());
    QVERIFY(h_->editor.edited.isEmpty());
}

void TestMainWindowClassList::drawsFromTheClassItWasGiven() {
    h_.reset();
    h_ = std::make_unique<MainWindowHarness>(nullptr, RosterInUse{Roster({u"欧阳娜娜"_s}), {}, {}});
    h_->click(form1::DrawButton);
    QCOMPARE(h_->drawnName()->text(), u"欧阳娜娜"_s);
    h_->click(form1::RollButton);
    QVERIFY(h_->timer->step());
    QCOMPARE(h_->drawnName()->text(), u"欧阳娜娜"_s);
}

void TestMainWindowClassList::editedClassIsDrawnFromTheNextDrawOn() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    h_->folders.program = folder.path();
    const QString path = QDir(folder.path()).filePath(u"Vornask名单.txt"_s);
    // The teacher's editor: the class becomes one new pupil, saved while the names roll.
    h_->editor.onEdit = [](const QString& file) {
        QFile list(file);
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write("\xEF\xBB\xBF新同学\r\n");
    };
    h_->click(form1::RollButton);
    QVERIFY(h_->timer->step());

    rightClick(h_->drawnName(), h_->drawnName()->rect().center());
    QMenu* menu = h_->openMenu();
    QVERIFY(menu);
    menu->findChild<QAction*>(QLatin1String(form1::EditRosterEntry))->trigger();
    QCOMPARE(h_->editor.edited, QStringList{path});
    QCOMPARE(h_->watcher->watched, path);

    h_->watcher->change();
    QVERIFY(h_->settle->step());
    QCOMPARE(h_->messages.shown.size(), 1);
    QCOMPARE(h_->messages.shown[0].text, u"名单已更新：共 1 人"_s);
    // Still rolling, now through the new class.
    QVERIFY(h_->timer->step());
    QCOMPARE(h_->drawnName()->text(), u"新同学"_s);
    h_->click(form1::AddButton);
    QCOMPARE(h_->listItems().last(), u"新同学"_s);
}

namespace {

QByteArray classOf(int size) {
    QByteArray bytes;
    for (int n = 1; n <= size; ++n)
        bytes += u"学生%1\r\n"_s.arg(n).toUtf8();
    return bytes;
}

} // namespace

void TestMainWindowClassList::savesFasterThanTheBoxIsDismissedKeepOneBoxSayingTheLatest() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(u"Vornask名单.txt"_s);
    QVERIFY(writeFile(path, classOf(2)));
    h_.reset();
    h_ = std::make_unique<MainWindowHarness>(
        [](QWidget& owner) { return std::make_unique<QtMessageBox>(&owner); },
        RosterInUse{Roster(readRoster(classOf(2)).entries), path, classOf(2)});
    QVERIFY(QTest::qWaitForWindowExposed(h_->form));

    // Saved, read, and the event loop let run as between two saves. A box that waits in a loop
    // of its own is closed from there, so that the save returns and the test can say so.
    const auto save = [&](const QByteArray& bytes) {
        QVERIFY(writeFile(path, bytes));
        h_->watcher->change();
        bool read = false;
        QVERIFY2(!waitsInALoopOfItsOwn([&] { read = h_->settle->step(); }),
                 "the box waited in an event loop of its own");
        QVERIFY(read);
        QCoreApplication::processEvents();
        flushDeletes();
    };
    const auto theBox = [] {
        const QList<QMessageBox*> open = openBoxes();
        return open.size() == 1 ? open.first() : nullptr;
    };

    // Ctrl+S pressed four times in the editor: one box, about the last.
    for (int size = 3; size <= 6; ++size) {
        save(classOf(size));
        QVERIFY(theBox());
    }
    QCOMPARE(theBox()->text(), u"名单已更新：共 6 人"_s);
    QCOMPARE(theBox()->windowModality(), Qt::ApplicationModal);
    QCOMPARE(theBox()->parentWidget(), h_->form.data());
    theBox()->button(QMessageBox::Ok)->click();
    flushDeletes();
    QVERIFY(openBoxes().isEmpty());

    // Saved a thousand times more: still one box, and no other made.
    for (int saveNumber = 1; saveNumber <= 1000; ++saveNumber) {
        save(classOf(3 + saveNumber % 40));
        QVERIFY(theBox());
        QCOMPARE(h_->form->findChildren<QMessageBox*>().size(), 1);
    }
    QCOMPARE(theBox()->text(), u"名单已更新：共 %1 人"_s.arg(3 + 1000 % 40));
    QCOMPARE(theBox()->windowTitle(), u"提示"_s);

    // A fault, then the class in use again: the same box says each, title and all.
    save("Tom,Li\r\n");
    QCOMPARE(theBox()->windowTitle(), u"名单有误"_s);
    QVERIFY(theBox()->text().contains(u"（共 %1 人）"_s.arg(3 + 1000 % 40)));
    save(classOf(3 + 1000 % 40));
    QCOMPARE(theBox()->windowTitle(), u"提示"_s);
    QCOMPARE(theBox()->text(), u"名单已恢复：共 %1 人"_s.arg(3 + 1000 % 40));
    theBox()->button(QMessageBox::Ok)->click();
    flushDeletes();
    QVERIFY(openBoxes().isEmpty());
    h_->click(form1::DrawButton);
    QVERIFY(h_->drawnName()->text().startsWith(u"学生"_s));
}

QTEST_MAIN(TestMainWindowClassList)
#include "tst_main_window_class_list.moc"
