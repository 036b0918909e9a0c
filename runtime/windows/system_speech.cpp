// SPDX-License-Identifier: MIT
// Not yet spoken on this system: no voice.
#include "speech.h"

namespace vornask {

namespace {

class Silent final : public Speech {
public:
    State state() const override { return state_; }
    void start() override {
        if (state_ != State::Starting)
            return;
        state_ = State::NoChineseVoice;
        emit stateChanged(state_);
    }
    void say(const QString& /*text*/) override {}

private:
    State state_ = State::Starting;
};

} // namespace

std::unique_ptr<Speech> makeSystemSpeech() {
    return std::make_unique<Silent>();
}

} // namespace vornask
