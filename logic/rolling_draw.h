// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"
#include "message_box.h"
#include "timer.h"

#include <QObject>

#include <memory>

namespace vornask {

// The rolling draw: a draw on every tick of its timer, from start() until stop(). Each change
// of state and each tick is said to every listener.
class Roll final : public QObject {
    Q_OBJECT
public:
    explicit Roll(std::unique_ptr<Timer> timer);

    // Rolls with a tick every so many milliseconds; at 0 it rolls, but no tick comes. An
    // interval the timer cannot take is refused, and the roll stays as it was. Started again
    // while rolling, it takes the new interval and goes on.
    bool start(int milliseconds);
    // Does nothing while idle.
    void stop();
    bool isRolling() const { return timer_->isEnabled(); }
    int interval() const { return timer_->interval(); }

signals:
    void started();
    void stopped();
    void ticked();

private:
    std::unique_ptr<Timer> timer_;
};

// The start/stop button: stops a roll, or starts one with the speed in the speed box read as
// milliseconds. A speed the timer cannot take is refused with a message and the roll stays idle.
void startOrStop(Roll& roll, const TextControl& speed, MessageBox& messages);

} // namespace vornask
