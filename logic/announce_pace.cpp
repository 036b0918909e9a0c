// SPDX-License-Identifier: MIT
#include "announce_pace.h"

namespace vornask {

bool AnnouncePace::tick(int intervalMilliseconds) {
    // An interval of 0 or less counts as 1 ms; at 100 ms, every third tick is announced.
    if (sinceLast_ < GapMilliseconds)
        sinceLast_ += intervalMilliseconds > 0 ? intervalMilliseconds : 1;
    if (sinceLast_ < GapMilliseconds)
        return false;
    sinceLast_ = 0;
    return true;
}

} // namespace vornask
