#include "platform/sim/math/integer_math.h"

#include <algorithm>
#include <array>
#include <bit>

namespace romp {
namespace {

/// Sixteen times the root of the middle of each range that a leading byte stands for.
constexpr auto Seeds = [] {
    std::array<uint16_t, 256> seeds{};
    uint16_t root = 0;
    for (size_t lead = 0; lead < seeds.size(); ++lead) {
        while (size_t{root} * root < lead * 256 + 128) ++root;
        seeds[lead] = root;
    }
    return seeds;
}();

}  // namespace

uint64_t IntegerSqrt(uint64_t value) {
    if (value == 0) return 0;
    const int shift = std::countl_zero(value) / 2;
    const uint64_t scaled = value << (2 * shift);

    // Each averaging step brings twice the correct bits, and never lands below the root.
    uint64_t root = uint64_t{Seeds[scaled >> 56]} << 24;
    root = (root + scaled / root) / 2;
    root = (root + scaled / root) / 2;
    root = std::min<uint64_t>(root, UINT32_MAX) >> shift;
    while (root * root > value) --root;
    return root;
}

}  // namespace romp
