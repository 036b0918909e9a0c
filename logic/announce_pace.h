// SPDX-License-Identifier: MIT
#pragma once

namespace vornask {

// How often a screen reader hears the rolling name. At up to a thousand names a second it
// would otherwise read nothing but the start of names; a few a second can be followed. Time is
// counted in the timer's own interval, so pacing needs no clock and steps exactly in tests.
class AnnouncePace {
public:
    static constexpr int GapMilliseconds = 250;

    // A name shown by a tick of a timer with the given interval: whether to announce it.
    bool tick(int intervalMilliseconds);
    // Rolling has ended or not begun: the next tick is announced at once.
    void reset() { sinceLast_ = GapMilliseconds; }

private:
    long long sinceLast_ = GapMilliseconds;
};

} // namespace vornask
