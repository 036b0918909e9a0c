// SPDX-License-Identifier: MIT
#include "name_speaker.h"

#include "kept_settings.h"
#include "spoken_name.h"
#include "texts.h"

#include <utility>

namespace vornask {

NameSpeaker::NameSpeaker(Speech& speech, MessageBox& messages, std::function<QString()> folder)
    : speech_(speech), messages_(messages), folder_(std::move(folder)),
      on_(KeptSettings::read(folder_()).voiceOn()), wasReady_(speech.state() == Speech::State::Ready) {
    connect(&speech_, &Speech::stateChanged, this, &NameSpeaker::stateChanged);
}

void NameSpeaker::setOn(bool on) {
    on_ = on;
    const QString folder = folder_();
    KeptSettings settings = KeptSettings::read(folder);
    settings.setVoiceOn(on);
    settings.write(folder);
}

NameSpeaker::Entry NameSpeaker::entry() const {
    switch (speech_.state()) {
    case Speech::State::NoChineseVoice:
        return {QStringLiteral("语音播报（本机没有中文语音）"), false};
    case Speech::State::Failed:
        return {QStringLiteral("语音播报（朗读出了问题，请重新打开程序）"), false};
    case Speech::State::Starting:
    case Speech::State::Ready:
        break;
    }
    return {QStringLiteral("语音播报"), true};
}

void NameSpeaker::settled(const QString& entry) {
    if (!on_ || speech_.state() != Speech::State::Ready)
        return;
    const QString text = spokenName(entry);
    if (!text.isEmpty())
        speech_.say(text);
}

QString NameSpeaker::failureText() {
    return QStringLiteral("语音播报出了问题，程序不再朗读名字。");
}

void NameSpeaker::stateChanged(Speech::State state) {
    if (state == Speech::State::Ready) {
        wasReady_ = true;
        return;
    }
    // Told only to a teacher who was listening; the menu's entry says it in any case.
    if (state != Speech::State::Failed || !wasReady_ || !on_ || failureTold_)
        return;
    failureTold_ = true;
    // Not waited for: the speech may tell of it from within a draw.
    messages_.showLatest(failureText(), texts::notice());
}

} // namespace vornask
