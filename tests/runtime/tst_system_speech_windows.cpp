// SPDX-License-Identifier: MIT
// Windows' speech, heard under Wine through the stand-in voice (tests/wine/standin_voice), which
// writes down each call: which voice is chosen among the system's, what is said and how, and
// what becomes of the engine with no Chinese voice, no voice at all, or a voice that fails.
// The stand-in takes the place of the system's voice class in the registry, so this runs only
// in Wine's throwaway prefix.

#include "qt_versions.h"
#include "speech.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <memory>

using vornask::Speech;
using State = vornask::Speech::State;

namespace {

// The registry as SAPI reads it in this (32-bit) program: on 64-bit Windows, the 32-bit view.
const QString voiceClass =
    u"HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\{96749377-3391-11D2-9EE3-00C04F797396}"_s;
const QString voiceTokens = u"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Speech\\Voices\\Tokens"_s;
const QString testVoicePrefix = u"Test"_s;

// A Windows path of the stand-in voice, which the build names by its path here.
QString standInVoice() {
    return QDir::toNativeSeparators(u"Z:"_s + QStringLiteral(VORNASK_STANDIN_VOICE));
}

void registerVoiceClass(const QString& dll) {
    QSettings server(voiceClass + u"\\InprocServer32"_s, QSettings::NativeFormat);
    server.setValue(u"Default"_s, dll);
    server.setValue(u"ThreadingModel"_s, u"Both"_s);
    server.sync();
    QCOMPARE(server.status(), QSettings::NoError);
}

// The test's voices, each "name=languages" (Language as SAPI has it, as "804;409"), beside
// Wine's own one, which has no language.
void setVoices(const QStringList& voices) {
    QSettings tokens(voiceTokens, QSettings::NativeFormat);
    for (const QString& name : tokens.childGroups()) {
        if (name.startsWith(testVoicePrefix))
            tokens.remove(name);
    }
    for (const QString& voice : voices) {
        const QString name = testVoicePrefix + voice.section(u'=', 0, 0);
        tokens.setValue(name + u"/Default"_s, name);
        tokens.setValue(name + u"/Attributes/Language"_s, voice.section(u'=', 1));
        tokens.setValue(name + u"/Attributes/Name"_s, name);
    }
    tokens.sync();
    QCOMPARE(tokens.status(), QSettings::NoError);
}

// The states an engine tells, in order.
class Told {
public:
    explicit Told(Speech& speech) {
        QObject::connect(&speech, &Speech::stateChanged, &context_,
                         [this](State state) { states.append(state); });
    }
    QList<State> states;

private:
    QObject context_;
};

// Starts the engine, twice (it starts once), and waits for it to tell, once, how it started.
void startAndWait(Speech& speech) {
    const Told told(speech);
    speech.start();
    speech.start();
    QTRY_VERIFY_WITH_TIMEOUT(!told.states.isEmpty(), 10000);
    QCOMPARE(told.states, QList<State>{speech.state()});
}

} // namespace

class TestSystemSpeechWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void choosesTheChineseVoice_data();
    void choosesTheChineseVoice();
    void saysEachTextCuttingTheLast();
    void failsOnceAndIsNotAskedAgain();
    void noVoiceEngineIsNoChineseVoice();

private:
    // What the stand-in has written down, a line each.
    QStringList heard() const;

    QTemporaryDir dir_;
};

void TestSystemSpeechWindows::initTestCase() {
    if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        QSKIP("Replaces the system's voice: only in a Wine prefix of the test's own");
    QVERIFY(QFile::exists(standInVoice()));
    registerVoiceClass(standInVoice());
}

void TestSystemSpeechWindows::init() {
    QFile::remove(dir_.filePath(u"spoken.txt"_s));
    qputenv("VORNASK_SPOKEN_FILE",
            QDir::toNativeSeparators(dir_.filePath(u"spoken.txt"_s)).toLocal8Bit());
    qunsetenv("VORNASK_VOICE_FAILS_AFTER");
    setVoices({u"China=804"_s});
}

QStringList TestSystemSpeechWindows::heard() const {
    QFile file(dir_.filePath(u"spoken.txt"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Each voice names its languages; the one for a Mandarin name is China's, else another
// Chinese one; a voice of only other languages, or of none, is no Chinese voice. Languages are
// read from the whole list, whatever its order and spacing.
void TestSystemSpeechWindows::choosesTheChineseVoice_data() {
    QTest::addColumn<QStringList>("voices");
    QTest::addColumn<int>("state"); // a State
    QTest::addColumn<QString>("chosen");
    QTest::newRow("China's among others") << QStringList{u"A_English=409"_s, u"B_Taiwan=404"_s,
                                                         u"C_China=409;804"_s, u"D_HongKong=C04"_s}
                                          << int(State::Ready) << u"C_China"_s;
    QTest::newRow("Taiwan's before Hong Kong's")
        << QStringList{u"A_HongKong=c04"_s, u"B_Taiwan=409; 404"_s} << int(State::Ready)
        << u"B_Taiwan"_s;
    QTest::newRow("Chinese the second language")
        << QStringList{u"A_Both=409;804"_s} << int(State::Ready) << u"A_Both"_s;
    QTest::newRow("only English") << QStringList{u"A_English=409"_s} << int(State::NoChineseVoice)
                                  << QString();
    QTest::newRow("nothing that reads")
        << QStringList{u"A_Odd=804x;;zh"_s} << int(State::NoChineseVoice) << QString();
    QTest::newRow("only Wine's own") << QStringList{} << int(State::NoChineseVoice) << QString();
}

void TestSystemSpeechWindows::choosesTheChineseVoice() {
    QFETCH(QStringList, voices);
    QFETCH(int, state);
    QFETCH(QString, chosen);
    setVoices(voices);
    const auto speech = vornask::makeSystemSpeech();
    startAndWait(*speech);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(int(speech->state()), state);
    // The voice chosen, by its id: Windows names it by its registry path, Wine by the key's name.
    QStringList ids;
    for (const QString& line : heard().filter(QRegularExpression(u"^voice\t"_s)))
        ids << line.section(u'\t', 1).section(u'\\', -1);
    QCOMPARE(ids, chosen.isEmpty() ? QStringList() : QStringList{testVoicePrefix + chosen});
}

// Each text goes to the voice as it is, in order, each as plain text spoken without waiting,
// dropping what was being spoken (0x13: SPF_ASYNC, SPF_PURGEBEFORESPEAK, SPF_IS_NOT_XML).
// Nothing is said before the engine is ready.
void TestSystemSpeechWindows::saysEachTextCuttingTheLast() {
    const auto speech = vornask::makeSystemSpeech();
    speech->start();
    speech->say(u"未就绪"_s);
    QTRY_COMPARE(speech->state(), State::Ready);
    const QStringList texts{u"吴迪"_s, u"阿依古丽，买买提"_s, u"张伟A"_s, u"<b>O'Neil</b> & 1"_s};
    for (const QString& text : texts)
        speech->say(text);
    QStringList expected;
    for (const QString& text : texts)
        expected << u"0013\t"_s + text;
    QTRY_COMPARE(heard().filter(QRegularExpression(u"^[0-9a-f]{4}\t"_s)), expected);
    QCOMPARE(speech->state(), State::Ready);
}

// The voice failing turns the engine Failed, told once; what is asked afterwards, even at once
// behind the failing text, never reaches the voice.
void TestSystemSpeechWindows::failsOnceAndIsNotAskedAgain() {
    qputenv("VORNASK_VOICE_FAILS_AFTER", "1");
    auto speech = vornask::makeSystemSpeech();
    startAndWait(*speech);
    QCOMPARE(speech->state(), State::Ready);
    const Told told(*speech);
    // Asked before the failure is known here: the engine itself stops at the failing one.
    speech->say(u"吴迪"_s);
    speech->say(u"张伟"_s);
    speech->say(u"李娜"_s);
    QTRY_COMPARE(speech->state(), State::Failed);
    speech->say(u"王芳"_s);
    speech.reset(); // waits for what the engine was handed
    QCOMPARE(heard().filter(QRegularExpression(u"^[0-9a-f]{4}\t"_s)),
             (QStringList{u"0013\t吴迪"_s, u"0013\t张伟"_s}));
    QCOMPARE(told.states, QList<State>{State::Failed});
}

// SAPI's voice class that cannot be made (its library missing) leaves no voice to speak with.
void TestSystemSpeechWindows::noVoiceEngineIsNoChineseVoice() {
    registerVoiceClass(u"C:\\nowhere\\missing_voice.dll"_s);
    auto speech = vornask::makeSystemSpeech();
    startAndWait(*speech);
    registerVoiceClass(standInVoice());
    QCOMPARE(speech->state(), State::NoChineseVoice);
    speech->say(u"吴迪"_s);
    speech.reset();
    QCOMPARE(heard(), QStringList());
}

QTEST_GUILESS_MAIN(TestSystemSpeechWindows)
#include "tst_system_speech_windows.moc"
