// SPDX-License-Identifier: MIT
// The main window on a folder of classes: the 班级 menu, each class with its own list and
// export, a round without repeats kept across a restart, the draws that count by themselves,
// 新建班级… and 今天缺席…, with the status line at each step.
#include "absent_window.h"
#include "class_start.h"
#include "files.h"
#include "main_window_test_case.h"
#include "qt_versions.h"
#include "rosters.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>

using namespace vornask;
using namespace vornask::test;

class TestMainWindowClasses : public MainWindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void theClassMenuSwitchesAndEachClassKeepsItsList();
    void aRoundComesBackAfterARestart();
    void settledDrawsCountOnceAndClearingAsks();
    void aNewClassIsDrawnFromOnceSavedWithNames();
    void theAbsentAreCountedAndNotDrawn();
    void twoHundredClassesScrollInOneColumn();

private:
    QString path(const QString& file) const { return QDir(dir_.path()).filePath(file); }
    // The program started on the folder.
    void start() {
        h_.reset();
        FakeFolders folders;
        folders.program = dir_.path();
        StartingRoster starting = findStartingRoster(folders);
        QVERIFY(starting.roster);
        h_ = std::make_unique<MainWindowHarness>(nullptr, std::move(*starting.roster),
                                                 starting.notice);
        h_->folders.program = dir_.path();
        QVERIFY(QTest::qWaitForWindowExposed(h_->form));
    }
    QString status() const { return h_->control<QLabel>(form1::StatusLine)->text(); }
    // The 班级 menu's classes as it opens: each text, ✓ when checked.
    QStringList classEntries() const {
        QStringList texts;
        for (QAction* entry : classActions())
            texts.append(entry->text() + (entry->isChecked() ? u" ✓"_s : QString()));
        return texts;
    }
    QList<QAction*> classActions() const {
        h_->menuEntry(form1::EditRosterEntry); // opens and closes the menu
        return h_->form->findChild<QMenu*>(QLatin1String(form1::ClassMenu))
            ->findChildren<QAction*>(QLatin1String(form1::ClassEntry));
    }
    void chooseClass(const QString& text) const {
        for (QAction* entry : classActions())
            if (entry->text() == text)
                return entry->trigger();
        QFAIL(qPrintable(u"no class "_s + text));
    }

    QTemporaryDir dir_;
};

void TestMainWindowClasses::init() {
    // Each test on the two classes alone.
    for (const QString& file : QDir(dir_.path()).entryList(QDir::Files))
        QVERIFY(QFile::remove(path(file)));
    QVERIFY(writeFile(path(u"Vornask名单.txt"_s), classListOf(ClassA)));
    QVERIFY(writeFile(path(u"Vornask名单-初二(3)班.txt"_s), classListOf(ClassB)));
    start();
}

void TestMainWindowClasses::theClassMenuSwitchesAndEachClassKeepsItsList() {
    QCOMPARE(status(), u"默认名单 · 3 人"_s);
    QCOMPARE(classEntries(), (QStringList{u"默认名单 ✓"_s, u"初二(3)班"_s}));
    h_->click(form1::DrawButton);
    h_->click(form1::AddButton);
    const QStringList first = h_->listItems();
    QCOMPARE(first.size(), 1);

    // While rolling: the next tick draws from the class chosen.
    h_->click(form1::RollButton);
    chooseClass(u"初二(3)班"_s);
    QVERIFY(h_->timer->step());
    QVERIFY(ClassB.contains(h_->drawnName()->text()));
    h_->click(form1::RollButton);
    QCOMPARE(status(), u"初二(3)班 · 2 人"_s);
    QCOMPARE(h_->listItems(), QStringList());
    QCOMPARE(classEntries(), (QStringList{u"默认名单"_s, u"初二(3)班 ✓"_s}));
    h_->click(form1::AddButton);
    const QStringList second = h_->listItems();

    // Each class's export is its own.
    h_->click(form1::ExportButton);
    QVERIFY(QFile::exists(path(u"Vornask中奖名单-初二(3)班.txt"_s)));
    QVERIFY(!QFile::exists(path(u"Vornask中奖名单.txt"_s)));

    chooseClass(u"默认名单"_s);
    QCOMPARE(h_->listItems(), first);
    chooseClass(u"初二(3)班"_s);
    QCOMPARE(h_->listItems(), second);

    // The class chosen last is the one the program starts with.
    start();
    QCOMPARE(status(), u"初二(3)班 · 2 人"_s);
}

void TestMainWindowClasses::aRoundComesBackAfterARestart() {
    QAction* withoutRepeats = h_->menuEntry(form1::WithoutRepeatsEntry);
    withoutRepeats->trigger();
    QCOMPARE(status(), u"默认名单 · 3 人 · 还剩 3 人"_s);
    h_->click(form1::DrawButton);
    h_->click(form1::DrawButton);
    const QStringList round = h_->listItems();
    QCOMPARE(round.size(), 2);
    QCOMPARE(status(), u"默认名单 · 3 人 · 还剩 1 人"_s);

    start();
    QCOMPARE(h_->listItems(), round);
    QCOMPARE(status(), u"默认名单 · 3 人 · 还剩 1 人"_s);
    QVERIFY(h_->menuEntry(form1::WithoutRepeatsEntry)->isChecked());
    h_->click(form1::DrawButton);
    QVERIFY(!round.contains(h_->drawnName()->text()));
    // Another class has a switch of its own.
    chooseClass(u"初二(3)班"_s);
    QVERIFY(!h_->menuEntry(form1::WithoutRepeatsEntry)->isChecked());
    QCOMPARE(status(), u"初二(3)班 · 2 人"_s);
}

void TestMainWindowClasses::settledDrawsCountOnceAndClearingAsks() {
    h_->menuEntry(form1::WithoutRepeatsEntry)->trigger();
    h_->click(form1::DrawButton);
    QCOMPARE(h_->listItems(), QStringList{h_->drawnName()->text()});
    // The ways of adding add nothing more.
    h_->click(form1::AddButton);
    h_->click(form1::DrawnName);
    QTest::keyClick(h_->form, Qt::Key_PageUp);
    QCOMPARE(h_->listItems().size(), 1);

    // A roll counts the name it stops on, not those it passes.
    h_->click(form1::RollButton);
    QVERIFY(h_->timer->step());
    QVERIFY(h_->timer->step());
    QCOMPARE(h_->listItems().size(), 1);
    h_->click(form1::RollButton);
    QCOMPARE(h_->listItems().size(), 2);
    QCOMPARE(h_->listItems().last(), h_->drawnName()->text());
    QCOMPARE(status(), u"默认名单 · 3 人 · 还剩 1 人"_s);

    h_->messages.answer = false;
    h_->click(form1::ClearListButton);
    QCOMPARE(h_->messages.asked.size(), 1);
    QCOMPARE(h_->messages.asked[0].text, u"清除中奖名单，全班重新参加抽取？"_s);
    QCOMPARE(h_->listItems().size(), 2);
    h_->messages.answer = true;
    h_->click(form1::ClearListButton);
    QCOMPARE(h_->listItems().size(), 0);
    QCOMPARE(status(), u"默认名单 · 3 人 · 还剩 3 人"_s);
}

void TestMainWindowClasses::aNewClassIsDrawnFromOnceSavedWithNames() {
    h_->messages.lines = QStringList{u"初二/5班"_s, u" 初二(5)班 "_s};
    h_->menuEntry(form1::NewClassEntry)->trigger();
    // The name Windows takes in no file name is refused, and asked for again.
    QCOMPARE(h_->messages.asked.size(), 2);
    QCOMPARE(h_->messages.asked[0].text, u"班级名称："_s);
    QCOMPARE(h_->messages.asked[0].title, u"新建班级"_s);
    QCOMPARE(h_->messages.shown.size(), 1);
    QCOMPARE(h_->messages.shown[0].title, u"提示"_s);
    const QString made = path(u"Vornask名单-初二(5)班.txt"_s);
    QCOMPARE(readFile(made), QByteArray("\xEF\xBB\xBF"));
    QCOMPARE(h_->editor.edited, QStringList{made});
    QCOMPARE(h_->newClassWatcher->watched, made);

    // Saved empty first: nothing yet.
    h_->newClassWatcher->change();
    QVERIFY(h_->newClassSettle->step());
    QCOMPARE(status(), u"默认名单 · 3 人"_s);
    QVERIFY(writeFile(made, classListOf({u"孙明轩"_s, u"周子涵"_s})));
    h_->newClassWatcher->change();
    QVERIFY(h_->newClassSettle->step());
    QCOMPARE(status(), u"初二(5)班 · 2 人"_s);
    QCOMPARE(h_->messages.shown.last().text, u"已切换到 初二(5)班（共 2 人）"_s);
    QCOMPARE(h_->watcher->watched, made);
    QCOMPARE(classEntries(),
             (QStringList{u"默认名单"_s, u"初二(3)班"_s, u"初二(5)班 ✓"_s}));

    // 取消 ends it, and makes nothing.
    h_->messages.lines.clear();
    h_->menuEntry(form1::NewClassEntry)->trigger();
    QCOMPARE(h_->editor.edited.size(), 1);
}

void TestMainWindowClasses::theAbsentAreCountedAndNotDrawn() {
    h_->menuEntry(form1::AbsentEntry)->trigger();
    auto* window = h_->form->findChild<AbsentWindow*>();
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"今天缺席 - 默认名单"_s);
    // 李四海 and 王五洲 are away: only 张三丰 is drawn.
    const QList<QCheckBox*> boxes =
        window->findChildren<QCheckBox*>(QLatin1String(absent::PupilBox));
    QCOMPARE(boxes.size(), 3);
    boxes[1]->setChecked(true);
    boxes[2]->setChecked(true);
    window->accept();
    QCOMPARE(status(), u"默认名单 · 3 人 · 缺席 2"_s);
    for (int i = 0; i < 5; ++i) {
        h_->click(form1::DrawButton);
        QCOMPARE(h_->drawnName()->text(), u"张三丰"_s);
    }
    // Kept for today: the next start, and the window opened again, know them.
    start();
    QCOMPARE(status(), u"默认名单 · 3 人 · 缺席 2"_s);
    h_->menuEntry(form1::AbsentEntry)->trigger();
    window = h_->form->findChild<AbsentWindow*>();
    QVERIFY(window);
    const QList<QCheckBox*> again =
        window->findChildren<QCheckBox*>(QLatin1String(absent::PupilBox));
    QCOMPARE(again.size(), 3);
    QVERIFY(!again[0]->isChecked() && again[1]->isChecked() && again[2]->isChecked());
    window->reject();
    QCOMPARE(status(), u"默认名单 · 3 人 · 缺席 2"_s);
}

void TestMainWindowClasses::twoHundredClassesScrollInOneColumn() {
    for (int i = 1; i <= 200; ++i)
        QVERIFY(writeFile(path(u"Vornask名单-初一(%1)班.txt"_s.arg(i)), classListOf(ClassB)));
    QCOMPARE(classActions().size(), 202);
    auto* classMenu = h_->form->findChild<QMenu*>(QLatin1String(form1::ClassMenu));
    const QRect screen = h_->form->screen()->availableGeometry();
    classMenu->popup(screen.topLeft());
    QTRY_VERIFY(classMenu->isVisible());
    // Within the screen, one entry wide: it scrolls rather than growing columns.
    QVERIFY2(classMenu->height() <= screen.height(), qPrintable(QString::number(classMenu->height())));
    QVERIFY2(classMenu->width() < screen.width() / 3, qPrintable(QString::number(classMenu->width())));
    classMenu->close();
}

QTEST_MAIN(TestMainWindowClasses)
#include "tst_main_window_classes.moc"
