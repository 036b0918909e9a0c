// SPDX-License-Identifier: MIT
#include "clock.h"

#include <chrono>

namespace vornask {

// Counts nanoseconds from whatever epoch the standard library's clock has, so a reading is no
// date; today() asks Qt for that.
std::uint64_t SystemClock::ticks() const {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(high_resolution_clock::now().time_since_epoch()).count());
}

QDate SystemClock::today() const {
    return QDate::currentDate();
}

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}

} // namespace vornask
