// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "files.h"
#include "kept_settings.h"
#include "name_speaker.h"
#include "qt_versions.h"
#include "texts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace vornask;
using namespace vornask::test;

using State = Speech::State;
// Tests NameSpeaker, which says a drawn name through a Speech when the voice is on and the engine
// is ready. FakeSpeech is moved from state to state with become and records the starts and the
// names said, while FakeMessageBox records what the user is told. The choice of on or off is kept
// in the folder that the Fixture names, so a second Fixture on the same folder plays the next
// start of the program. The states are declared as metatypes so that they can be columns of test
// data.
Q_DECLARE_METATYPE(vornask::Speech::State)
Q_DECLARE_METATYPE(QList<vornask::Speech::State>)

namespace {

struct Fixture {
    explicit Fixture(QString folderPath = {}) : folder(std::move(folderPath)) {}
    // Makes the speaker on the first call and returns the same one afterwards. A test can
    // therefore set the state of the speech before there is a speaker, but must call this before
    // any change that the speaker is to hear of.
    NameSpeaker& speaker() {
        // The callback captures this, so a Fixture must stay where it was made for as long as its
        // speaker lives.
        if (!made)
            made = std::make_unique<NameSpeaker>(speech, messages, [this] { return folder; });
        return *made;
    }

    FakeSpeech speech;
    FakeMessageBox messages;
    // Empty means no folder of classes. The speaker is declared after this and the fakes, so it is
    // destroyed before the things it was built with.
    QString folder;
    std::unique_ptr<NameSpeaker> made;
};

} // namespace

class TestNameSpeaker : public QObject {
    Q_OBJECT
private slots:
    void speaksOnlyWhenOnAndReady();
    void theEntryFollowsTheSpeech_data();
    void theEntryFollowsTheSpeech();
    void aFailureAfterReadyIsToldOnce_data();
    void aFailureAfterReadyIsToldOnce();
    void theSettingIsKeptWithTheClasses();
    void theEngineStartsOnlyForWhoMayUseIt();
    void noVoiceIsToldToWhoChoseItWhileStarting_data();
    void noVoiceIsToldToWhoChoseItWhileStarting();
};

void TestNameSpeaker::speaksOnlyWhenOnAndReady() {
    Fixture f;
    NameSpeaker& speaker = f.speaker();
    QVERIFY(!speaker.isOn()); // off at first
    f.speech.become(State::Ready);
    speaker.settled(u"吴迪"_s);
    QCOMPARE(f.speech.said, QStringList());

    speaker.setOn(true);
    speaker.settled(u"吴  迪"_s);
    speaker.settled(u"吴  迪"_s);  // drawn again: said again
    speaker.settled(u" \u3000"_s); // nothing to say
    speaker.settled(u"阿依古丽·买买提"_s);
    // Blanks within a name are taken out, so 吴  迪 is said as 吴迪, and the dot in 阿依古丽·买买提 becomes a
    // full-width comma. The name of blanks alone adds nothing: four calls give three entries.
    QCOMPARE(f.speech.said, (QStringList{u"吴迪"_s, u"吴迪"_s, u"阿依古丽，买买提"_s}));

    f.speech.said.clear();
    f.speech.become(State::Starting);
    speaker.settled(u"张伟A"_s);
    f.speech.become(State::Ready); // what was drawn before is not said late
    QCOMPARE(f.speech.said, QStringList());
    speaker.setOn(false);
    speaker.settled(u"张伟A"_s);
    QCOMPARE(f.speech.said, QStringList());
    QCOMPARE(f.messages.shown.size(), 0);
}

void TestNameSpeaker::theEntryFollowsTheSpeech_data() {
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("starting") << State::Starting << u"语音播报"_s << true;
    QTest::newRow("ready") << State::Ready << u"语音播报"_s << true;
    QTest::newRow("no Chinese voice")
        << State::NoChineseVoice << u"语音播报（本机没有中文语音）"_s << false;
    QTest::newRow("failed") << State::Failed << u"语音播报（朗读出了问题，请重新打开程序）"_s
                            << false;
}

void TestNameSpeaker::theEntryFollowsTheSpeech() {
    QFETCH(State, state);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    Fixture f;
    // The state is set before the speaker is made, so the entry must come from the state found
    // there and cannot wait for a change to be reported.
    f.speech.become(state);
    const NameSpeaker::Entry entry = f.speaker().entry();
    QCOMPARE(entry.text, text);
    QCOMPARE(entry.enabled, enabled);
}

void TestNameSpeaker::aFailureAfterReadyIsToldOnce_data() {
    QTest::addColumn<QList<State>>("states");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("told");
    QTest::newRow("ready, failed") << QList<State>{State::Ready, State::Failed} << true << 1;
    QTest::newRow("failed again and again")
        << QList<State>{State::Ready, State::Failed, State::Failed, State::Failed} << true << 1;
    // With no Ready before it, a failure is not told in a message: nothing that had worked was
    // lost.
    QTest::newRow("never ready") << QList<State>{State::Failed} << true << 0;
    QTest::newRow("no voice") << QList<State>{State::NoChineseVoice} << true << 0;
    // Nobody was listening: the menu's entry says it.
    QTest::newRow("while off") << QList<State>{State::Ready, State::Failed} << false << 0;
}

void TestNameSpeaker::aFailureAfterReadyIsToldOnce() {
    QFETCH(QList<State>, states);
    QFETCH(bool, on);
    QFETCH(int, told);
    // On since the last start: no voice at all is the entry's to tell.
    QTemporaryDir dir;
    // This Fixture lives for one statement, just long enough to keep the setting in the folder for
    // the next one to find.
    Fixture(dir.path()).speaker().setOn(on);
    Fixture f(dir.path());
    // Besides checking the setting, this call makes the speaker. Without it nobody would hear the
    // states below, and no message could appear.
    QCOMPARE(f.speaker().isOn(), on);
    for (State state : states)
        f.speech.become(state);
    QCOMPARE(f.messages.shown.size(), told);
    for (const ShownMessage& shown : f.messages.shown) {
        QCOMPARE(shown.text, u"语音播报出了问题，程序不再朗读名字。"_s);
        QCOMPARE(shown.title, texts::notice());
        QVERIFY(!shown.waited); // the speech may tell of it from within a draw
    }
}

void TestNameSpeaker::theSettingIsKeptWithTheClasses() {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(KeptSettings::fileName());
    // The file already holds the class in use, so the bytes compared below show that the voice's
    // line is added without losing it.
    QVERIFY(writeFile(file, u"班级=初二(3)班\r\n"_s.toUtf8()));
    {
        Fixture f(dir.path());
        QVERIFY(!f.speaker().isOn());
        f.speaker().setOn(true);
    }
    QCOMPARE(readFile(file), "\xEF\xBB\xBF" + u"班级=初二(3)班\r\n语音播报=开\r\n"_s.toUtf8());
    Fixture again(dir.path());
    QVERIFY(again.speaker().isOn());
    again.speaker().setOn(false);
    // A third start finds the voice off again, so turning it off is kept as well as turning it on.
    QVERIFY(!Fixture(dir.path()).speaker().isOn());

    // With no folder of classes it lasts as long as the program.
    Fixture nowhere;
    nowhere.speaker().setOn(true);
    QVERIFY(nowhere.speaker().isOn());
    // With an empty folder path nothing is kept, so a new speaker is off although the one before
    // it is still on.
    QVERIFY(!Fixture().speaker().isOn());
}

void TestNameSpeaker::theEngineStartsOnlyForWhoMayUseIt() {
    Fixture off;
    off.speaker().windowShown();
    QCOMPARE(off.speech.starts, 0);
    // While the voice is off, opening the menu is what starts the engine, as the entry may be
    // chosen next. The second opening and the window shown after it must not start it again, so
    // the count stays at 1.
    off.speaker().menuOpening();
    off.speaker().menuOpening();
    off.speaker().windowShown();
    QCOMPARE(off.speech.starts, 1);

    QTemporaryDir dir;
    Fixture(dir.path()).speaker().setOn(true);
    Fixture on(dir.path());
    QCOMPARE(on.speech.starts, 0); // not before the window is there
    on.speaker().windowShown();
    QCOMPARE(on.speech.starts, 1);
    on.speaker().menuOpening();
    QCOMPARE(on.speech.starts, 1);
}

void TestNameSpeaker::noVoiceIsToldToWhoChoseItWhileStarting_data() {
    QTest::addColumn<bool>("kept");          // on since the last start
    QTest::addColumn<QList<bool>>("chosen"); // the entry chosen while starting, on or off
    QTest::addColumn<State>("outcome");
    QTest::addColumn<bool>("told");
    QTest::newRow("on, no voice") << false << QList<bool>{true} << State::NoChineseVoice << true;
    QTest::newRow("off, on, no voice")
        << true << QList<bool>{false, true} << State::NoChineseVoice << true;
    // The last choice counts: whoever turned it off again is not told that there is no voice.
    QTest::newRow("on, off") << false << QList<bool>{true, false} << State::NoChineseVoice << false;
    // The entry greyed tells it.
    QTest::newRow("never chosen") << true << QList<bool>{} << State::NoChineseVoice << false;
    QTest::newRow("on, a voice") << false << QList<bool>{true} << State::Ready << false;
}

void TestNameSpeaker::noVoiceIsToldToWhoChoseItWhileStarting() {
    QFETCH(bool, kept);
    QFETCH(QList<bool>, chosen);
    QFETCH(State, outcome);
    QFETCH(bool, told);
    QTemporaryDir dir;
    Fixture(dir.path()).speaker().setOn(kept);
    Fixture f(dir.path());
    // The window starts the engine if the voice was kept on, and the menu starts it if not, so it
    // has been started in every row before the entry is chosen.
    f.speaker().windowShown();
    f.speaker().menuOpening();
    for (bool on : chosen)
        f.speaker().setOn(on);
    f.speech.become(outcome);
    // The same outcome reported a second time must not bring a second message.
    f.speech.become(outcome);
    QCOMPARE(f.messages.shown.size(), told ? 1 : 0);
    if (told) {
        QCOMPARE(f.messages.shown[0].text, u"本机没有中文语音，无法语音播报。"_s);
        QCOMPARE(f.messages.shown[0].title, texts::notice());
        QVERIFY(!f.messages.shown[0].waited);
    }
    QCOMPARE(f.speaker().entry().enabled, outcome == State::Ready); // and the entry says it
}

QTEST_GUILESS_MAIN(TestNameSpeaker)
#include "tst_name_speaker.moc"
