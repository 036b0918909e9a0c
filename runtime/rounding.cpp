// SPDX-License-Identifier: MIT
#include "rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace vornask {

namespace {

template <typename Int> std::optional<Int> roundTo(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint follows the current rounding mode; the default one is halves to even.
    const double whole = std::nearbyint(value);
    if (whole < static_cast<double>(std::numeric_limits<Int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(whole);
}

} // namespace

std::optional<qint16> roundToInt16(double value) {
    return roundTo<qint16>(value);
}
std::optional<qint32> roundToInt32(double value) {
    return roundTo<qint32>(value);
}

} // namespace vornask
