#include "platform/sim/math/sim_random.h"

#include "platform/base/json_read.h"

namespace romp {
namespace {

/// 2^64 over the golden ratio: odd, and without a pattern in its bits.
constexpr uint64_t Golden = 0x9E37'79B9'7F4A'7C15;

/// A one-to-one mapping in which every bit of the input reaches every bit of the output.
constexpr uint64_t Scramble(uint64_t bits) {
    for (const int shift : {32, 29, 32}) bits = (bits ^ (bits >> shift)) * Golden;
    return bits;
}

}  // namespace

int64_t SimRandom::Draw(int64_t min, int64_t max, bool includeMax) {
    const uint64_t bits = Scramble(Scramble(++Counter) ^ Key);
    if (max <= min) return min;
    const WideInt choices = WideInt{static_cast<uint64_t>(max) - static_cast<uint64_t>(min)} + (includeMax ? 1 : 0);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + static_cast<uint64_t>((choices * bits) >> 64));
}

int32_t SimRandom::Next(int32_t min, int32_t max) { return static_cast<int32_t>(Draw(min, max, false)); }

Fixed SimRandom::Next(Fixed min, Fixed max) { return Fixed::FromRaw(Draw(min.Raw, max.Raw, false)); }

int32_t SimRandom::NextInclusive(int32_t min, int32_t max) { return static_cast<int32_t>(Draw(min, max, true)); }

Fixed SimRandom::NextInclusive(Fixed min, Fixed max) { return Fixed::FromRaw(Draw(min.Raw, max.Raw, true)); }

void FromJson(const Json& json, SimRandom& random) {
    int64_t seed = 0;
    ReadJson(json, seed);
    random = SimRandom{seed};
}

}  // namespace romp
