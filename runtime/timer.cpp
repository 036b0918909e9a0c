// SPDX-License-Identifier: MIT
#include "timer.h"

namespace vornask {

PreciseTimer::PreciseTimer() {
    engine_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&engine_, &QTimer::timeout, [this] { tick(); });
}

bool PreciseTimer::setInterval(int milliseconds) {
    if (milliseconds < 0 || milliseconds > MaxInterval)
        return false;
    interval_ = milliseconds;
    apply();
    return true;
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
