// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>

#include <cstdint>

namespace vornask {

// The system clock: a high-resolution reading, in arbitrary ticks, and the day it is.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t ticks() const = 0;
    // The local date: what is kept for "today" is forgotten on another.
    virtual QDate today() const = 0;
};

class SystemClock final : public Clock {
public:
    std::uint64_t ticks() const override;
    QDate today() const override;
};

// The one system clock of the program.
const Clock& systemClock();

} // namespace vornask
