// SPDX-License-Identifier: MIT
#pragma once

#include "speech.h"

#include <memory>

namespace vornask {

// A system's speech engine, used on a thread of its own (speechOnItsOwnThread): making one lists
// the system's voices and loads their data, and each call of it may wait on the system, which
// the window never does. Each platform's system_speech.cpp has one.
class SpeechEngine : public QObject {
    Q_OBJECT
public:
    // Makes the engine and chooses its Chinese voice; tells the outcome, Ready or NoChineseVoice.
    virtual void open() = 0;
    // Cuts short what is being spoken and speaks `text`; only once open() told Ready.
    virtual void say(const QString& text) = 0;

signals:
    // open()'s outcome, then Failed, once, should the engine fail.
    void outcome(vornask::Speech::State state);
};

// Speech through `engine`, on a thread of its own that start() starts and opens it on; it is
// ended there too, after what it was asked before, the program's end waiting 5 s at most.
std::unique_ptr<Speech> speechOnItsOwnThread(std::unique_ptr<SpeechEngine> engine);

} // namespace vornask
