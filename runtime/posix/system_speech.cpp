// SPDX-License-Identifier: MIT
// Speech through Qt's TextToSpeech and its speech-dispatcher engine. The engine lives in a thread
// of its own: making it lists every voice the server knows, which takes about two seconds with
// espeak-ng, and each call waits on the server's answer.
#include "speech_thread.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

#include <algorithm>
#include <memory>
#include <optional>

namespace vornask {

namespace {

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

class Engine final : public SpeechEngine {
public:
    void open() override {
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

    void say(const QString& text) override {
        if (!ready_ || failed_)
            return;
        engine_->stop();
        if (!failed_)
            engine_->say(text);
    }

private:
    QTextToSpeech* engine_ = nullptr;
    bool ready_ = false;
    bool failed_ = false;
};

} // namespace

std::unique_ptr<Speech> makeSystemSpeech() {
    return speechOnItsOwnThread(std::make_unique<Engine>());
}

} // namespace vornask
