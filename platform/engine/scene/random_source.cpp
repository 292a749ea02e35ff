#include "platform/engine/scene/random_source.h"

namespace romp {

std::uint32_t RandomSource::Next() {
    // A counter, scrambled: every seed is as good as any other, small ones included.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 32)) * 0xD6E8FEB86659FD93;
    bits = (bits ^ (bits >> 32)) * 0xD6E8FEB86659FD93;
    return static_cast<std::uint32_t>(bits >> 32);
}

float RandomSource::Fraction() { return static_cast<float>(Next() >> 8) / (1 << 24); }

int RandomSource::Integer(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

}  // namespace romp
