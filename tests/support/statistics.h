// SPDX-License-Identifier: MIT
#pragma once

// Whether counted draws are as even as a fair draw's.

#include <cmath>
#include <vector>

namespace vornask::test {

// The upper 0.1 % point of the chi-square distribution (Wilson and Hilferty), so a fair draw
// fails once in a thousand seeds; the seeds are fixed, so a pass stays a pass.
inline double chiSquareLimit(int degreesOfFreedom) {
    const double k = degreesOfFreedom;
    const double z = 3.0902;
    return k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
}

inline double chiSquare(const std::vector<int>& counts, double expected) {
    double sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

} // namespace vornask::test
