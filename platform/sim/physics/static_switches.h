#pragma once

#include "platform/sim/frame/sim_frame.h"

namespace romp {

/// The frame's record of the static colliders that are switched off: a bit for each.
struct StaticSwitches {
    FrameList<uint64_t> Off;

    ROMP_FIELDS(Off)
};

/// The switches of one frame, looked up once for a search that asks about many colliders. It holds only while the
/// frame does not change.
class StaticSwitchView {
public:
    explicit StaticSwitchView(const SimFrame& frame) {
        const auto words = frame.Resolve(frame.Global<StaticSwitches>().Off);
        wordCount = static_cast<uint32_t>(words.Count());
        if (wordCount > 0) off = &words[0];
    }

    bool IsEnabled(int32_t staticIndex) const {
        const auto index = static_cast<uint32_t>(staticIndex);
        return index / 64 >= wordCount || (off[index / 64] >> index % 64 & 1) == 0;
    }

private:
    const uint64_t* off = nullptr;
    uint32_t wordCount = 0;
};

inline bool IsStaticEnabled(const SimFrame& frame, int32_t staticIndex) {
    return StaticSwitchView{frame}.IsEnabled(staticIndex);
}

/// Holds from the next query on. An index that the map does not have is ignored.
void SetStaticEnabled(SimFrame& frame, int32_t staticIndex, bool enabled);

}  // namespace romp
