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
Q_DECLARE_METATYPE(vornask::Speech::State)
Q_DECLARE_METATYPE(QList<vornask::Speech::State>)

namespace {

struct Fixture {
    explicit Fixture(QString folderPath = {}) : folder(std::move(folderPath)) {}
    NameSpeaker& speaker() {
        if (!made)
            made = std::make_unique<NameSpeaker>(speech, messages, [this] { return folder; });
        return *made;
    }

    FakeSpeech speech;
    FakeMessageBox messages;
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
    speaker.settled(u"吴  迪"_s); // drawn again: said again
    speaker.settled(u" \u3000"_s); // nothing to say
    speaker.settled(u"阿依古丽·买买提"_s);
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
    QTest::newRow("no Chinese voice") << State::NoChineseVoice << u"语音播报（本机没有中文语音）"_s
                                      << false;
    QTest::newRow("failed") << State::Failed << u"语音播报（朗读出了问题，请重新打开程序）"_s
                            << false;
}

void TestNameSpeaker::theEntryFollowsTheSpeech() {
    QFETCH(State, state);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    Fixture f;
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
    QTest::newRow("never ready") << QList<State>{State::Failed} << true << 0;
    QTest::newRow("no voice") << QList<State>{State::NoChineseVoice} << true << 0;
    // Nobody was listening: the menu's entry says it.
    QTest::newRow("while off") << QList<State>{State::Ready, State::Failed} << false << 0;
}

void TestNameSpeaker::aFailureAfterReadyIsToldOnce() {
    QFETCH(QList<State>, states);
    QFETCH(bool, on);
    QFETCH(int, told);
    Fixture f;
    f.speaker().setOn(on);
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
    QVERIFY(!Fixture(dir.path()).speaker().isOn());

    // With no folder of classes it lasts as long as the program.
    Fixture nowhere;
    nowhere.speaker().setOn(true);
    QVERIFY(nowhere.speaker().isOn());
    QVERIFY(!Fixture().speaker().isOn());
}

QTEST_GUILESS_MAIN(TestNameSpeaker)
#include "tst_name_speaker.moc"
