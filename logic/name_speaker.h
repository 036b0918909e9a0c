// SPDX-License-Identifier: MIT
#pragma once

#include "message_box.h"
#include "speech.h"

#include <QObject>
#include <QString>

#include <functional>

namespace vornask {

// 语音播报: while the teacher has it on, each settled draw (the result of 抽签, the name a roll
// stops on) is spoken once, cutting short the name before. The setting is kept beside the
// class lists. The speech failing after it was ready is told once; the program goes on
// without it. The engine is started only for a teacher who may use it (it costs a desktop a
// speech server and a look through all its voices): as the window is first shown with the
// setting on, or else as the menu first opens, so that its entry can tell on a later opening
// whether there is a voice.
class NameSpeaker final : public QObject {
    Q_OBJECT
public:
    // `folder`: the folder of the classes as it is now, where the setting is kept (empty while
    // there is none, and then the setting lasts until the program ends).
    NameSpeaker(Speech& speech, MessageBox& messages, std::function<QString()> folder);

    bool isOn() const { return on_; }
    // Kept for the next start; a setting that cannot be written costs only that.
    void setOn(bool on);

    // The window is on screen for the first time.
    void windowShown();
    // The menu is about to open.
    void menuOpening();

    // The menu's entry for it, as it is to read now: greyed, with the reason, while there is
    // nothing to speak with.
    struct Entry {
        QString text;
        bool enabled = true;
    };
    Entry entry() const;

    // A draw has settled on `entry`, which the screen shows now.
    void settled(const QString& entry);

    // Said once, captioned texts::notice(), when the speech fails after it was ready.
    static QString failureText();
    // Said once, captioned texts::notice(), when the teacher turned it on while the engine was
    // starting and it then found no Chinese voice.
    static QString noVoiceText();

private:
    void stateChanged(Speech::State state);
    void startSpeech();

    Speech& speech_;
    MessageBox& messages_;
    std::function<QString()> folder_;
    bool on_ = false;
    bool wasReady_ = false;
    bool failureTold_ = false;
    bool started_ = false;
    bool awaitingVoice_ = false; // turned on while the engine was starting
};

} // namespace vornask
