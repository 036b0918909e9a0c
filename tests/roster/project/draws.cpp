// SPDX-License-Identifier: MIT
// Prints the entry the draw yields at each position, in order, one a line between brackets.
#include "draw.h"
#include "fakes.h"
#include "roster.h"

#include <cstdio>
#include <vector>

int main() {
    // The middle of each position's share of the random values.
    std::vector<float> values;
    for (int position = 1; position <= vornask::RosterSize; ++position)
        values.push_back((static_cast<float>(position) - 0.5f) / vornask::RosterSize);
    vornask::test::ScriptedRandom random(values);
    for (int position = 1; position <= vornask::RosterSize; ++position)
        std::printf("[%s]\n", vornask::DrawEntry(random).toUtf8().constData());
    return 0;
}
