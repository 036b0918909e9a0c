// SPDX-License-Identifier: MIT
// 语音播报 in the main window: the settled draws spoken, once each and in order, never the names
// of a roll on their way; the menu's entry as the speech allows it; the speech failing told
// once; the setting kept with the classes; the speech started once the window is up with it on,
// or else as the menu first opens.
#include "class_start.h"
#include "files.h"
#include "kept_settings.h"
#include "main_window_test_case.h"
#include "qt_versions.h"
#include "rosters.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

using namespace vornask;
using namespace vornask::test;

namespace {

// Entries a speech engine would misread as written, and what it is to be given for each.
const QHash<QString, QString> SpokenAs = {
    {u"吴  迪"_s, u"吴迪"_s},
    {u"阿依古丽·买买提"_s, u"阿依古丽，买买提"_s},
    {u"张伟A"_s, u"张伟A"_s},
};

} // namespace

class TestMainWindowVoice : public MainWindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void aDrawIsSpokenOnce_data();
    void aDrawIsSpokenOnce();
    void aRollIsSpokenWhereItStops_data();
    void aRollIsSpokenWhereItStops();
    void nothingIsSpokenWhileOffOrNotReady();
    void quickDrawsAreSpokenInTurn();
    void theEntryFollowsTheSpeech();
    void aFailureIsToldOnce();
    void theSettingIsKeptWithTheClasses();
    void theSpeechStartsWhenItMayBeUsed_data();
    void theSpeechStartsWhenItMayBeUsed();

private:
    // A new window on the class in `folder`, where the setting is kept.
    void startIn(const QString& folder) {
        h_.reset();
        FakeFolders folders;
        folders.program = folder;
        StartingRoster starting = findStartingRoster(folders);
        QVERIFY(starting.roster);
        h_ = std::make_unique<MainWindowHarness>(nullptr, std::move(*starting.roster));
        h_->folders.program = folder;
    }
    QString shown() const { return h_->drawnName()->text(); }
    QAction* voiceEntry() const { return h_->menuEntry(form1::VoiceEntry); }
    void turnOn() const {
        QAction* entry = voiceEntry();
        QVERIFY(entry && entry->isEnabled() && !entry->isChecked());
        entry->trigger();
        QVERIFY(voiceEntry()->isChecked());
    }
    void withoutRepeats(bool on) const {
        QAction* entry = h_->menuEntry(form1::WithoutRepeatsEntry);
        if (entry->isChecked() != on)
            entry->trigger();
    }
};

void TestMainWindowVoice::init() {
    h_ = std::make_unique<MainWindowHarness>(
        nullptr, RosterInUse{Roster(QStringList(SpokenAs.keyBegin(), SpokenAs.keyEnd())), {}, {}});
    QVERIFY(QTest::qWaitForWindowExposed(h_->form));
    h_->speech.become(Speech::State::Ready);
}

void TestMainWindowVoice::aDrawIsSpokenOnce_data() {
    QTest::addColumn<bool>("withoutRepeats"); // each settled draw then added by itself
    QTest::newRow("drawn") << false;
    QTest::newRow("drawn without repeats") << true;
}

void TestMainWindowVoice::aDrawIsSpokenOnce() {
    QFETCH(bool, withoutRepeats);
    this->withoutRepeats(withoutRepeats);
    turnOn();
    h_->click(form1::DrawButton);
    QCOMPARE(h_->speech.said, QStringList{SpokenAs.value(shown())});
    // Adding what is shown, clearing it: nothing more is said.
    h_->click(form1::AddButton);
    h_->click(form1::ClearNameButton);
    QCOMPARE(h_->speech.said.size(), 1);
    QCOMPARE(h_->listItems().size(), 1);
}

void TestMainWindowVoice::aRollIsSpokenWhereItStops_data() {
    QTest::addColumn<bool>("withoutRepeats");
    QTest::newRow("rolled") << false;
    QTest::newRow("rolled without repeats") << true;
}

void TestMainWindowVoice::aRollIsSpokenWhereItStops() {
    QFETCH(bool, withoutRepeats);
    this->withoutRepeats(withoutRepeats);
    turnOn();
    h_->click(form1::RollButton);
    QStringList rolled;
    for (int tick = 0; tick < 5; ++tick) {
        QVERIFY(h_->timer->step());
        rolled.append(shown());
    }
    // The names went by, none of them said.
    QVERIFY(QSet<QString>(rolled.cbegin(), rolled.cend()).size() > 1);
    QVERIFY(h_->speech.said.isEmpty());
    h_->click(form1::RollButton);
    QCOMPARE(h_->speech.said, QStringList{SpokenAs.value(rolled.last())});
    QCOMPARE(h_->listItems().size(), withoutRepeats ? 1 : 0);

    // Started and stopped again before a tick: no new name, nothing said.
    h_->click(form1::RollButton);
    h_->click(form1::RollButton);
    QCOMPARE(h_->speech.said.size(), 1);
}

void TestMainWindowVoice::nothingIsSpokenWhileOffOrNotReady() {
    QVERIFY(!voiceEntry()->isChecked()); // off at first
    h_->click(form1::DrawButton);
    h_->click(form1::RollButton);
    QVERIFY(h_->timer->step());
    h_->click(form1::RollButton);
    QVERIFY(h_->speech.said.isEmpty());

    // On, but the speech is still starting: the draw is not kept to be said later.
    turnOn();
    h_->speech.become(Speech::State::Starting);
    h_->click(form1::DrawButton);
    h_->speech.become(Speech::State::Ready);
    QVERIFY(h_->speech.said.isEmpty());

    // Off again.
    voiceEntry()->trigger();
    QVERIFY(!voiceEntry()->isChecked());
    h_->click(form1::DrawButton);
    QVERIFY(h_->speech.said.isEmpty());
}

void TestMainWindowVoice::quickDrawsAreSpokenInTurn() {
    turnOn();
    QStringList expected;
    for (int draw = 0; draw < 2; ++draw) {
        h_->click(form1::DrawButton);
        expected.append(SpokenAs.value(shown()));
    }
    // Each say() cuts the one before short: the engine is asked for both, in order.
    QCOMPARE(h_->speech.said, expected);
}

void TestMainWindowVoice::theEntryFollowsTheSpeech() {
    // Its check stays the setting throughout; the state is read as the menu opens.
    turnOn();
    h_->speech.become(Speech::State::Starting);
    QCOMPARE(voiceEntry()->text(), u"语音播报"_s);
    QVERIFY(voiceEntry()->isEnabled());
    h_->speech.become(Speech::State::NoChineseVoice);
    QAction* entry = voiceEntry();
    QCOMPARE(entry->text(), u"语音播报（本机没有中文语音）"_s);
    QVERIFY(!entry->isEnabled());
    QVERIFY(entry->isChecked());
    h_->click(form1::DrawButton);
    QVERIFY(h_->speech.said.isEmpty());
    QVERIFY(h_->messages.shown.isEmpty());
}

void TestMainWindowVoice::aFailureIsToldOnce() {
    turnOn();
    h_->click(form1::DrawButton);
    QCOMPARE(h_->speech.said.size(), 1);
    h_->speech.become(Speech::State::Failed);
    QCOMPARE(h_->messages.shown.size(), 1);
    QCOMPARE(h_->messages.shown[0].text, u"语音播报出了问题，程序不再朗读名字。"_s);
    QCOMPARE(h_->messages.shown[0].title, u"提示"_s);
    // The program goes on, silent: no box again, however many draws follow.
    for (int draw = 0; draw < 3; ++draw)
        h_->click(form1::DrawButton);
    h_->click(form1::RollButton);
    QVERIFY(h_->timer->step());
    h_->click(form1::RollButton);
    h_->speech.become(Speech::State::Failed);
    QCOMPARE(h_->messages.shown.size(), 1);
    QCOMPARE(h_->speech.said.size(), 1);
    QAction* entry = voiceEntry();
    QCOMPARE(entry->text(), u"语音播报（朗读出了问题，请重新打开程序）"_s);
    QVERIFY(!entry->isEnabled());
}

void TestMainWindowVoice::theSettingIsKeptWithTheClasses() {
    QTemporaryDir dir;
    QVERIFY(writeFile(QDir(dir.path()).filePath(u"Vornask名单.txt"_s), classListOf(ClassA)));
    const auto start = [&] {
        startIn(dir.path());
        QVERIFY(QTest::qWaitForWindowExposed(h_->form));
        h_->speech.become(Speech::State::Ready);
    };
    start();
    turnOn();
    start();
    QVERIFY(voiceEntry()->isChecked());
    h_->click(form1::DrawButton);
    QCOMPARE(h_->speech.said, QStringList{shown()});
    QCOMPARE(KeptSettings::read(dir.path()).value(u"语音播报"_s), u"开"_s);

    voiceEntry()->trigger();
    start();
    QVERIFY(!voiceEntry()->isChecked());
    h_->click(form1::DrawButton);
    QVERIFY(h_->speech.said.isEmpty());
}

void TestMainWindowVoice::theSpeechStartsWhenItMayBeUsed_data() {
    QTest::addColumn<bool>("on"); // 语音播报 as kept from the last start
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void TestMainWindowVoice::theSpeechStartsWhenItMayBeUsed() {
    QFETCH(bool, on);
    QTemporaryDir dir;
    QVERIFY(writeFile(QDir(dir.path()).filePath(u"Vornask名单.txt"_s), classListOf(ClassA)));
    KeptSettings kept;
    kept.setVoiceOn(on);
    QVERIFY(kept.write(dir.path()).written());
    startIn(dir.path());
    // Shown, and not started within the showing: the window does not wait for the engine.
    QVERIFY(h_->form->isVisible());
    QCOMPARE(h_->speech.starts, 0);
    QVERIFY(QTest::qWaitForWindowExposed(h_->form));
    if (on) {
        QTRY_COMPARE(h_->speech.starts, 1);
    } else {
        // Off, it is not started for a teacher who may never use it...
        QCoreApplication::processEvents();
        QCOMPARE(h_->speech.starts, 0);
        h_->form->hide();
        h_->form->show();
        QVERIFY(QTest::qWaitForWindowExposed(h_->form));
        QCoreApplication::processEvents();
        QCOMPARE(h_->speech.starts, 0);
        // ...until the menu opens, which then tells on its next opening what it found.
        QVERIFY(voiceEntry());
        QCOMPARE(h_->speech.starts, 1);
        h_->speech.become(Speech::State::NoChineseVoice);
        QCOMPARE(voiceEntry()->text(), u"语音播报（本机没有中文语音）"_s);
    }
    // Once only, however the window or the menu comes again.
    h_->form->hide();
    h_->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(h_->form));
    h_->form->showMinimized();
    h_->form->showNormal();
    QVERIFY(voiceEntry());
    QCoreApplication::processEvents();
    QCOMPARE(h_->speech.starts, 1);
}

QTEST_MAIN(TestMainWindowVoice)
#include "tst_main_window_voice.moc"
