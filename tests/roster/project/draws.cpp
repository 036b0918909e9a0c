// SPDX-License-Identifier: MIT
// Prints the entry the draw yields at each position, in order, one a line between brackets.
#include "draw.h"
#include "fakes.h"
#include "roster.h"

#include <cstdio>
#include <vector>

int main() {
    const vornask::Roster& roster = vornask::Roster::builtIn();
    const int size = roster.size();
    // The middle of each position's share of the random values.
    std::vector<float> values;
    for (int position = 1; position <= size; ++position)
        values.push_back((static_cast<float>(position) - 0.5f) / static_cast<float>(size));
    vornask::test::ScriptedRandom random(values);
    for (int position = 1; position <= size; ++position)
        std::printf("[%s]\n", vornask::drawEntry(random, roster).toUtf8().constData());
    return 0;
}
