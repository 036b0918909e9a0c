// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace vornask {

// Speaks a drawn name aloud in Mandarin, for the back of a classroom: Qt's TextToSpeech over
// speech-dispatcher on Linux, SAPI on Windows. Nothing here blocks: the engine starts in the
// background, and a text is handed over and spoken while the program goes on.
class Speech : public QObject {
    Q_OBJECT
public:
    enum class State {
        Starting,       // start() not called yet, or the engine not yet ready
        Ready,          // a Chinese voice speaks what it is given
        NoChineseVoice, // no engine, or no Chinese voice on this computer
        Failed,         // the engine failed once it was ready; it is not asked again
    };

    virtual ~Speech() = default;
    virtual State state() const = 0;
    // Starts the engine, once: later calls do nothing. stateChanged tells the outcome.
    virtual void start() = 0;
    // Speaks `text`, cutting short what is being spoken. Does nothing unless Ready.
    virtual void say(const QString& text) = 0;

signals:
    void stateChanged(vornask::Speech::State state);
};

// The system's speech (runtime/posix/system_speech.cpp, runtime/windows/system_speech.cpp).
std::unique_ptr<Speech> makeSystemSpeech();

// A speech that has no voice: where none is handed in.
Speech& noSpeech();

} // namespace vornask
