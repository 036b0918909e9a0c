// SPDX-License-Identifier: MIT
// The system's speech on Linux, against a speech server of the test's own whose one voice writes
// down what it is given (tests/support/private_speechd.sh).
#include "speech.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using vornask::Speech;
using State = vornask::Speech::State;

namespace {

// The server of one test, in a folder of its own; ended and waited for at the end.
class PrivateServer {
public:
    // `voice`: the language and name of its one voice.
    PrivateServer(const QString& folder, const QStringList& voice) : folder_(folder) {
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(QStringLiteral("bash"),
                       QStringList{QStringLiteral(PRIVATE_SPEECHD), folder} + voice);
    }
    ~PrivateServer() { stop(); }

    // Whether the server is ready, as its socket is there; if so, the clients made from now
    // on are pointed at it.
    bool ready() {
        if (!QFile::exists(socket()))
            return false;
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + socket().toLocal8Bit());
        return true;
    }
    void stop() {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        process_.waitForFinished(10000);
    }
    qint64 pid() const { return process_.processId(); }

    // What the voice was given: "begin\ttext", and "end\ttext" for a text not cut short.
    QStringList spoken() const {
        QFile file(folder_ + QStringLiteral("/spoken.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString socket() const { return folder_ + QStringLiteral("/sock"); }
    QString folder_;
    QProcess process_;
};

// The processes whose parent is this one, less those given.
QList<qint64> childrenBut(const QList<qint64>& known) {
    QList<qint64> children;
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || known.contains(pid))
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid …: the name may hold blanks, so count from its ")".
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == self.toLatin1())
            children.append(pid);
    }
    return children;
}

} // namespace

class SystemSpeechTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void speaksEachTextCuttingTheLast_data();
    void speaksEachTextCuttingTheLast();
    void noChineseVoice_data();
    void noChineseVoice();
    void failsOnceWhenTheServerEnds();

private:
    // A fresh folder for this test's server.
    QString folder() const { return dir_.filePath(QStringLiteral("server%1").arg(test_)); }
    QStringList spawns() const;

    QTemporaryDir dir_;
    int test_ = 0;
};

void SystemSpeechTest::initTestCase() {
    QVERIFY(dir_.isValid());
    // The client keeps its logs under the home, and would start the system's server where it
    // finds none: the helper stands in for that server and notes each try.
    const QByteArray home = dir_.filePath(QStringLiteral("home")).toLocal8Bit();
    QDir().mkpath(QString::fromLocal8Bit(home));
    qputenv("HOME", home);
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_RUNTIME_DIR", home);
    qputenv("SPEECHD_CMD", PRIVATE_SPEECHD);
    qputenv("PRIVATE_SPEECHD_SPAWNS", dir_.filePath(QStringLiteral("spawns")).toLocal8Bit());
}

void SystemSpeechTest::init() {
    ++test_;
    QFile::remove(dir_.filePath(QStringLiteral("spawns")));
    qunsetenv("SPEECHD_ADDRESS");
}

QStringList SystemSpeechTest::spawns() const {
    QFile file(dir_.filePath(QStringLiteral("spawns")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void SystemSpeechTest::speaksEachTextCuttingTheLast_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("voice");
    QTest::newRow("a voice of locale zh") << QStringLiteral("zh") << QStringLiteral("zh-recorder");
    // As espeak-ng names Mandarin: a language Qt has no locale for.
    QTest::newRow("Mandarin as cmn")
        << QStringLiteral("cmn") << QStringLiteral("Chinese (Mandarin, recorder)");
}

void SystemSpeechTest::speaksEachTextCuttingTheLast() {
    QFETCH(QString, language);
    QFETCH(QString, voice);
    PrivateServer server(folder(), {language, voice});
    QTRY_VERIFY_WITH_TIMEOUT(server.ready(), 10000);

    auto speech = vornask::makeSystemSpeech();
    QSignalSpy states(speech.get(), &Speech::stateChanged);
    QCOMPARE(speech->state(), State::Starting);
    speech->say(QStringLiteral("不说")); // not started: nothing
    speech->start();
    QTRY_COMPARE_WITH_TIMEOUT(speech->state(), State::Ready, 10000);
    speech->start(); // once only

    // Each text once the last has begun: it cuts the last short, which gets no "end". The
    // texts arrive as sent, blanks, the middle dot and the quote too.
    const QStringList texts = {QStringLiteral("吴  迪"), QStringLiteral("阿依古丽·买买提"),
                               QStringLiteral("O'Neil张伟A")};
    QStringList expected;
    for (const QString& text : texts) {
        speech->say(text);
        expected.append(QStringLiteral("begin\t") + text);
        QTRY_COMPARE_WITH_TIMEOUT(server.spoken().value(expected.size() - 1), expected.last(),
                                  10000);
    }
    expected.append(QStringLiteral("end\t") + texts.last());
    QTRY_COMPARE_WITH_TIMEOUT(server.spoken(), expected, 10000);
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.at(0).at(0).value<State>(), State::Ready);
}

void SystemSpeechTest::noChineseVoice_data() {
    QTest::addColumn<QString>("language"); // of the server's one voice; none: no server
    QTest::newRow("no server") << QString();
    QTest::newRow("an English voice only") << QStringLiteral("en");
}

void SystemSpeechTest::noChineseVoice() {
    QFETCH(QString, language);
    std::unique_ptr<PrivateServer> server;
    QList<qint64> servers;
    if (language.isEmpty()) {
        qputenv("SPEECHD_ADDRESS",
                "unix_socket:" + dir_.filePath(QStringLiteral("nobody.sock")).toLocal8Bit());
    } else {
        server = std::make_unique<PrivateServer>(
            folder(), QStringList{language, language + QStringLiteral("-recorder")});
        QTRY_VERIFY_WITH_TIMEOUT(server->ready(), 10000);
        servers.append(server->pid());
    }

    auto speech = vornask::makeSystemSpeech();
    QSignalSpy states(speech.get(), &Speech::stateChanged);
    speech->start();
    QTRY_COMPARE_WITH_TIMEOUT(speech->state(), State::NoChineseVoice, 10000);
    const QStringList tried = spawns();
    speech->say(QStringLiteral("吴迪"));
    speech->say(QStringLiteral("张伟A"));
    speech.reset(); // its worker done with all it was asked

    QCOMPARE(states.size(), 1);
    // Without a server the client tried to start one, at the start only: an engine asked again
    // would try again at each call.
    QCOMPARE(tried.isEmpty(), !language.isEmpty());
    QCOMPARE(spawns(), tried);
    QCOMPARE(childrenBut(servers), QList<qint64>());
    if (server)
        QCOMPARE(server->spoken(), QStringList());
}

void SystemSpeechTest::failsOnceWhenTheServerEnds() {
    PrivateServer server(folder(), {QStringLiteral("zh"), QStringLiteral("zh-recorder")});
    QTRY_VERIFY_WITH_TIMEOUT(server.ready(), 10000);
    auto speech = vornask::makeSystemSpeech();
    QSignalSpy states(speech.get(), &Speech::stateChanged);
    speech->start();
    QTRY_COMPARE_WITH_TIMEOUT(speech->state(), State::Ready, 10000);
    server.stop();

    speech->say(QStringLiteral("吴迪"));
    QTRY_COMPARE_WITH_TIMEOUT(speech->state(), State::Failed, 10000);
    speech->say(QStringLiteral("张伟A"));
    speech->say(QStringLiteral("李四"));
    speech.reset();

    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(1).at(0).value<State>(), State::Failed);
    QCOMPARE(spawns(), QStringList());
    QCOMPARE(childrenBut({}), QList<qint64>());
}

QTEST_GUILESS_MAIN(SystemSpeechTest)
#include "tst_system_speech.moc"
