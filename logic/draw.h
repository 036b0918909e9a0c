// SPDX-License-Identifier: MIT
#pragma once

#include "random_source.h"

#include <QString>

namespace vornask {

// The roster position 1..43 for a random value 0 <= r < 1.
int drawPosition(float r);

// One draw: stirs the clock into the random source, then picks an entry uniformly.
QString DrawEntry(RandomSource& random);

} // namespace vornask
