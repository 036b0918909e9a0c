// SPDX-License-Identifier: MIT
#include "name_speaker.h"

#include "kept_settings.h"
#include "spoken_name.h"
#include "texts.h"

#include <utility>

namespace vornask {

NameSpeaker::NameSpeaker(Speech& speech, MessageBox& messages, std::function<QString()> folder)
    : speech_(speech), messages_(messages), folder_(std::move(folder)),
      on_(KeptSettings::read(folder_()).voiceOn()),
      wasReady_(speech.state() == Speech::State::Ready) {
    connect(&speech_, &Speech::stateChanged, this, &NameSpeaker::stateChanged);
}

void NameSpeaker::setOn(bool on) {
    on_ = on;
    awaitingVoice_ = on && speech_.state() == Speech::State::Starting;
    const QString folder = folder_();
    KeptSettings settings = KeptSettings::read(folder);
    settings.setVoiceOn(on);
    settings.write(folder);
}

void NameSpeaker::windowShown() {
    if (on_)
        startSpeech();
}

void NameSpeaker::menuOpening() {
    startSpeech();
}

void NameSpeaker::startSpeech() {
    if (!std::exchange(started_, true))
        speech_.start();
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

QString NameSpeaker::noVoiceText() {
    return QStringLiteral("本机没有中文语音，无法语音播报。");
}

void NameSpeaker::stateChanged(Speech::State state) {
    // The entry was enabled while the engine was starting; the teacher who chose it then is
    // told why nothing will be heard. The entry greyed says it to anyone else.
    if (std::exchange(awaitingVoice_, false) && on_ && state == Speech::State::NoChineseVoice) {
        messages_.showLatest(noVoiceText(), texts::notice());
        return;
    }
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
