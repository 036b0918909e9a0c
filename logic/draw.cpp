// SPDX-License-Identifier: MIT
#include "draw.h"

#include "roster.h"
#include "rounding.h"

#include <cmath>

namespace vornask {

int drawPosition(float r) {
    // Single precision on purpose: floor(r * 43) + 1 stays within 1..43 for every r < 1.
    const float scaled = std::floor(r * 43.0f) + 1.0f;
    return roundToInt16(scaled).value_or(1);
}

QString DrawEntry(RandomSource& random) {
    random.reseedFromClock();
    return rosterEntry(drawPosition(random.next()));
}

} // namespace vornask
