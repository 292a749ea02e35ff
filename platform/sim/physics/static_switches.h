#pragma once

#include "platform/sim/frame/sim_frame.h"

namespace romp {

/// The frame's record of the static colliders that are switched off: a bit for each.
struct StaticSwitches {
    FrameList<uint64_t> Off;

    ROMP_FIELDS(Off)
};

inline bool IsStaticEnabled(const SimFrame& frame, int32_t staticIndex) {
    const auto words = frame.Resolve(frame.Global<StaticSwitches>().Off);
    return staticIndex / 64 >= words.Count() || (words[staticIndex / 64] >> staticIndex % 64 & 1) == 0;
}

/// Holds from the next query on. An index that the map does not have is ignored.
void SetStaticEnabled(SimFrame& frame, int32_t staticIndex, bool enabled);

}  // namespace romp
