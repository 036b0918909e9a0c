// SPDX-License-Identifier: MIT
#include "draw.h"

#include "rounding.h"

#include <algorithm>
#include <cmath>

namespace vornask {

int drawPosition(float r, int size) {
    // Single precision on purpose: for every r < 1 and every size up to 2^24, floor(r * size)
    // stays below size, and a class of 43 draws every position as it always has. Every size
    // a class may have fits the 16 bits of the position.
    static_assert(MaxRosterSize <= 32767);
    const float scaled = std::floor(r * static_cast<float>(size)) + 1.0f;
    return std::clamp(static_cast<int>(roundToInt16(scaled).value_or(1)), 1, size);
}

int drawPosition(RandomSource& random, int size) {
    random.reseedFromClock();
    return drawPosition(random.next(), size);
}

QString drawEntry(RandomSource& random, const Roster& roster) {
    return roster.entry(drawPosition(random, roster.size()));
}

} // namespace vornask
