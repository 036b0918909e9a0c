// SPDX-License-Identifier: MIT
#include "random_source.h"

#include <QRandomGenerator>

#include <array>

namespace vornask {

namespace {

std::uint64_t splitmix64(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::mt19937_64 engineFromSystemEntropy() {
    std::array<std::uint32_t, 16> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    std::seed_seq seq(words.begin(), words.end());
    return std::mt19937_64(seq);
}

} // namespace

EntropyRandomSource::EntropyRandomSource(const Clock& clock)
    : clock_(clock), engine_(engineFromSystemEntropy()),
      salt_(QRandomGenerator::system()->generate64()) {}

EntropyRandomSource::EntropyRandomSource(const Clock& clock, std::uint64_t seed)
    : clock_(clock), engine_(seed), salt_(splitmix64(seed)) {}

void EntropyRandomSource::reseedFromClock() {
    // Chained, so each reseed keeps the entropy of all earlier readings.
    salt_ = splitmix64(salt_ ^ clock_.ticks());
}

float EntropyRandomSource::next() {
    // A uniform word XOR a value it does not depend on stays uniform.
    const std::uint64_t bits = (engine_() ^ salt_) >> 40;
    return static_cast<float>(bits) * 0x1p-24f;
}

} // namespace vornask
