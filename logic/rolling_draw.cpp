// SPDX-License-Identifier: MIT
#include "rolling_draw.h"

#include "leading_number.h"
#include "rounding.h"
#include "texts.h"

namespace vornask {

// Wraps a timer as a roll whose only state is whether that timer is enabled. startOrStop() turns
// the speed text into an interval and shows one message whether the text or start() fails.
Roll::Roll(std::unique_ptr<Timer> timer) : timer_(std::move(timer)) {
    connect(timer_.get(), &Timer::ticked, this, &Roll::ticked);
}

bool Roll::start(int milliseconds) {
    if (!timer_->setInterval(milliseconds))
        return false;
    // The new interval is already set by now; only a second started() is held back.
    if (isRolling())
        return true;
    timer_->setEnabled(true);
    emit started();
    return true;
}

void Roll::stop() {
    if (!isRolling())
        return;
    // Off before the signal, so listeners already find isRolling() false.
    timer_->setEnabled(false);
    emit stopped();
}

void startOrStop(Roll& roll, const TextControl& speed, MessageBox& messages) {
    if (roll.isRolling()) {
        roll.stop();
        return;
    }
    const std::optional<qint32> interval = roundToInt32(readLeadingNumber(speed.text()));
    if (!interval || !roll.start(*interval))
        messages.show(QStringLiteral("速度无效：请输入 0 到 %1 之间的毫秒数。").arg(Timer::MaxInterval),
                      texts::notice());
}

} // namespace vornask
