// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <optional>

namespace vornask {

// Nearest integer, halves to the even neighbour. Empty for NaN, infinities and values whose
// rounded result does not fit the type.
std::optional<qint16> roundToInt16(double value);
std::optional<qint32> roundToInt32(double value);

} // namespace vornask
