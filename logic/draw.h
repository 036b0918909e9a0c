// SPDX-License-Identifier: MIT
#pragma once

#include "random_source.h"
#include "roster.h"

#include <QString>

namespace vornask {

// The position 1..size in a class of that size for a random value 0 <= r < 1.
int drawPosition(float r, int size);

// Stirs the clock into the random source, then picks a position 1..size uniformly.
int drawPosition(RandomSource& random, int size);

// One draw: stirs the clock into the random source, then picks an entry uniformly.
QString drawEntry(RandomSource& random, const Roster& roster);

} // namespace vornask
