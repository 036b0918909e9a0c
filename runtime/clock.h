// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace vornask {

// A high-resolution reading of the system clock, in arbitrary ticks.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t ticks() const = 0;
};

class SystemClock final : public Clock {
public:
    std::uint64_t ticks() const override;
};

} // namespace vornask
