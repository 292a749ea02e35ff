/*
 * Records switched-off static colliders as bits in the frame, in words added on demand.
 */
#include "platform/sim/physics/static_switches.h"

#include "platform/sim/assets/sim_map.h"

namespace romp {

void SetStaticEnabled(SimFrame& frame, int32_t staticIndex, bool enabled) {
    if (staticIndex < 0 || staticIndex >= std::ssize(frame.Map().Statics.Colliders())) return;
    auto words = frame.Resolve(frame.Global<StaticSwitches>().Off);
    // Index 130 is bit 2 of word 2; added words are zero, leaving their colliders enabled.
    while (words.Count() <= staticIndex / 64) {
        if (!words.Add(0)) return;
    }
    const uint64_t bit = uint64_t{1} << staticIndex % 64;
    uint64_t& word = words[staticIndex / 64];
    word = enabled ? word & ~bit : word | bit;
}

}  // namespace romp
