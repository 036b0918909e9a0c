// SPDX-License-Identifier: MIT
// Speech through Qt's TextToSpeech and its speech-dispatcher engine. The engine lives in a thread
// of its own: making it lists every voice the server knows, which takes about two seconds with
// espeak-ng, and each call waits on the server's answer.
#include "speech.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <algorithm>
#include <memory>
#include <optional>

namespace vornask {

namespace {

// How long the end of the program waits for the engine to finish what it was asked.
constexpr int engineEndMs = 5000;

// The Mandarin voice to speak with: one whose locale is Chinese, China's first. espeak-ng calls
// Mandarin "cmn", which Qt reads as no locale at all (C), so its voices are taken by name there.
std::optional<QVoice> chineseVoice(QTextToSpeech& engine) {
    QList<QLocale> chinese;
    bool unnamed = false;
    for (const QLocale& locale : engine.availableLocales()) {
        if (locale.language() == QLocale::Chinese)
            chinese.append(locale);
        unnamed = unnamed || locale.language() == QLocale::C;
    }
    std::stable_partition(chinese.begin(), chinese.end(), [](const QLocale& locale) {
        return locale.territory() == QLocale::China;
    });
    for (const QLocale& locale : std::as_const(chinese)) {
        engine.setLocale(locale);
        for (const QVoice& voice : engine.availableVoices()) {
            if (voice.locale().language() == QLocale::Chinese)
                return voice;
        }
    }
    if (!unnamed)
        return std::nullopt;
    engine.setLocale(QLocale::c());
    QList<QVoice> voices = engine.availableVoices();
    std::sort(voices.begin(), voices.end(),
              [](const QVoice& a, const QVoice& b) { return a.name() < b.name(); });
    for (const QVoice& voice : std::as_const(voices)) {
        if (voice.name().startsWith(QLatin1String("Chinese (Mandarin")))
            return voice;
    }
    return std::nullopt;
}

// The engine's side, in the worker thread: every call of it comes queued from SystemSpeech.
class Engine final : public QObject {
    Q_OBJECT
public:
    // Makes the engine and finds the voice; tells the outcome through `outcome`.
    void open() {
        if (!QTextToSpeech::availableEngines().contains(QLatin1String("speechd"))) {
            emit outcome(Speech::State::NoChineseVoice);
            return;
        }
        auto engine = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
        // No server, even after libspeechd tried to start one. Each call of such an engine, its
        // end too, tries again, so it is ended at once, before the outcome is told.
        if (engine->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
            engine.reset();
            emit outcome(Speech::State::NoChineseVoice);
            return;
        }
        const std::optional<QVoice> voice = chineseVoice(*engine);
        if (voice)
            engine->setVoice(*voice);
        if (!voice || engine->voice() != *voice) {
            engine.reset();
            emit outcome(Speech::State::NoChineseVoice);
            return;
        }
        engine_ = engine.release();
        engine_->setParent(this);
        // The choice made, an error from now on is the engine failing.
        connect(engine_, &QTextToSpeech::errorOccurred, this, [this] {
            if (!failed_) {
                failed_ = true;
                emit outcome(Speech::State::Failed);
            }
        });
        ready_ = true;
        emit outcome(Speech::State::Ready);
    }

    void say(const QString& text) {
        if (!ready_ || failed_)
            return;
        engine_->stop();
        if (!failed_)
            engine_->say(text);
    }

signals:
    void outcome(vornask::Speech::State state);

private:
    QTextToSpeech* engine_ = nullptr;
    bool ready_ = false;
    bool failed_ = false;
};

class SystemSpeech final : public Speech {
public:
    SystemSpeech() : thread_(new QThread), engine_(new Engine) {
        engine_->moveToThread(thread_);
        connect(engine_, &Engine::outcome, this, &SystemSpeech::become);
    }

    ~SystemSpeech() override {
        if (!thread_->isRunning()) {
            delete engine_;
            delete thread_;
            return;
        }
        // After what it was asked before, the worker ends the engine and itself.
        Engine* engine = engine_;
        QMetaObject::invokeMethod(engine_, [engine] {
            delete engine;
            QThread::currentThread()->quit();
        });
        // A server that never answers would hold the program's end: the thread is left to it.
        if (thread_->wait(QDeadlineTimer(engineEndMs)))
            delete thread_;
    }

    State state() const override { return state_; }

    void start() override {
        if (started_)
            return;
        started_ = true;
        thread_->start();
        QMetaObject::invokeMethod(engine_, &Engine::open);
    }

    void say(const QString& text) override {
        if (state_ != State::Ready)
            return;
        QMetaObject::invokeMethod(engine_, [engine = engine_, text] { engine->say(text); });
    }

private:
    void become(State state) {
        state_ = state;
        emit stateChanged(state);
    }

    QThread* thread_;
    Engine* engine_;
    bool started_ = false;
    State state_ = State::Starting;
};

} // namespace

std::unique_ptr<Speech> makeSystemSpeech() {
    return std::make_unique<SystemSpeech>();
}

} // namespace vornask

#include "system_speech.moc"
