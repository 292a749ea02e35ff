#pragma once

#include <cstdint>

namespace romp {

/// Random numbers for looks and offers; never for the simulation, never for secrets.
/// The same seed gives the same numbers everywhere.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    /// Uniform in [0, 1).
    float Fraction();

    /// Uniform in [min, max); `min` when that is empty.
    int Integer(int min, int max);

    float Between(float min, float max) { return min + (max - min) * Fraction(); }

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The current engine's generator.
RandomSource& RandomNumbers();

}  // namespace romp
