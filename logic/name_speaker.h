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
// without it.
class NameSpeaker final : public QObject {
    Q_OBJECT
public:
    // `folder`: the folder of the classes as it is now, where the setting is kept (empty while
    // there is none, and then the setting lasts until the program ends).
    NameSpeaker(Speech& speech, MessageBox& messages, std::function<QString()> folder);

    bool isOn() const { return on_; }
    // Kept for the next start; a setting that cannot be written costs only that.
    void setOn(bool on);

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

private:
    void stateChanged(Speech::State state);

    Speech& speech_;
    MessageBox& messages_;
    std::function<QString()> folder_;
    bool on_ = false;
    bool wasReady_ = false;
    bool failureTold_ = false;
};

} // namespace vornask
