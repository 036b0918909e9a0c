// SPDX-License-Identifier: MIT
#include "timer.h"

namespace vornask {

// Each setter stores its value and leaves apply() to start or stop the QTimer from both, so they
// may be called in either order.
PreciseTimer::PreciseTimer() {
    engine_.setTimerType(Qt::PreciseTimer);
    connect(&engine_, &QTimer::timeout, this, &Timer::ticked);
}

void PreciseTimer::applyInterval(int milliseconds) {
    interval_ = milliseconds;
    apply();
}

void PreciseTimer::setEnabled(bool enabled) {
    enabled_ = enabled;
    apply();
}

void PreciseTimer::apply() {
    if (enabled_ && interval_ > 0)
        engine_.start(interval_);
    else
        engine_.stop();
}

} // namespace vornask
