// SPDX-License-Identifier: MIT
#pragma once

#include "clock.h"

#include <cstdint>
#include <random>

namespace vornask {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Stirs a fresh clock reading into the source before a draw.
    virtual void reseedFromClock() = 0;
    // A single-precision value with 0 <= r < 1, on a grid of 2^-24.
    virtual float next() = 0;
};

// The generator is seeded once from the operating system's entropy; a reseed only mixes the
// clock into its output. Replacing the state with the clock would make two draws within one
// clock reading equal and every draw predictable from the time of day.
class EntropyRandomSource final : public RandomSource {
public:
    explicit EntropyRandomSource(const Clock& clock);
    // Reproducible sequence, for tests and benchmarks.
    EntropyRandomSource(const Clock& clock, std::uint64_t seed);

    void reseedFromClock() override;
    float next() override;

private:
    const Clock& clock_;
    std::mt19937_64 engine_;
    std::uint64_t salt_;
};

} // namespace vornask
