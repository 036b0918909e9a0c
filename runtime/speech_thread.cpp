// SPDX-License-Identifier: MIT
#include "speech_thread.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

namespace vornask {

namespace {

// How long the end of the program waits for the engine to finish what it was asked.
constexpr int engineEndMs = 5000;

class SpeechThread final : public Speech {
public:
    explicit SpeechThread(std::unique_ptr<SpeechEngine> engine)
        : thread_(new QThread), engine_(engine.release()) {
        // Qt 5 queues only the types it has been told of by name.
        qRegisterMetaType<State>("vornask::Speech::State");
        engine_->moveToThread(thread_);
        connect(engine_, &SpeechEngine::outcome, this, &SpeechThread::become);
    }

    ~SpeechThread() override {
        if (!thread_->isRunning()) {
            delete engine_;
            delete thread_;
            return;
        }
        // After what it was asked before, the thread ends the engine and itself.
        SpeechEngine* engine = engine_;
        QMetaObject::invokeMethod(engine_, [engine] {
            delete engine;
            QThread::currentThread()->quit();
        });
        // An engine that never answers would hold the program's end: the thread is left to it.
        if (thread_->wait(QDeadlineTimer(engineEndMs)))
            delete thread_;
    }

    State state() const override { return state_; }

    void start() override {
        if (started_)
            return;
        started_ = true;
        thread_->start();
        QMetaObject::invokeMethod(engine_, &SpeechEngine::open);
    }

    void say(const QString& text) override {
        if (state_ != State::Ready)
            return;
        QMetaObject::invokeMethod(engine_, [engine = engine_, text] { engine->say(text); });
    }

private:
    void become(State state) {
        if (state_ == state)
            return;
        state_ = state;
        emit stateChanged(state);
    }

    QThread* thread_;
    SpeechEngine* engine_;
    bool started_ = false;
    State state_ = State::Starting;
};

} // namespace

std::unique_ptr<Speech> speechOnItsOwnThread(std::unique_ptr<SpeechEngine> engine) {
    return std::make_unique<SpeechThread>(std::move(engine));
}

} // namespace vornask
