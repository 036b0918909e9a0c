// SPDX-License-Identifier: MIT
#include "speech.h"

namespace vornask {

namespace {

// Stays at NoChineseVoice and ignores every request, so callers need no null check.
class NoSpeech final : public Speech {
public:
    State state() const override { return State::NoChineseVoice; }
    void start() override {}
    void say(const QString& /*text*/) override {}
};

} // namespace

Speech& noSpeech() {
    // Made on the first call and shared; callers must not delete it.
    static NoSpeech none;
    return none;
}

} // namespace vornask
