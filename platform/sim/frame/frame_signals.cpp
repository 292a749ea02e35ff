/*
 * Numbers the signal types and gathers the systems that handle a given one.
 */
#include "platform/sim/frame/frame_signals.h"

#include <atomic>

namespace romp {

size_t FrameSignals::NextSignalNumber() {
    static std::atomic<size_t> count = 0;
    return count++;
}

const std::vector<FrameSignals::Receiver>& FrameSignals::Collect(size_t signal, void* (*handlerOf)(SimSystem&)) {
    // Numbers are shared by all instances, so this can skip some. Growing a deque at its end
    // leaves lists already handed out in place.
    if (signal >= receivers.size()) receivers.resize(signal + 1);
    std::vector<Receiver>& list = receivers[signal].emplace();
    for (size_t place = 0; place < systems.size(); ++place) {
        if (void* handler = handlerOf(*systems[place])) list.push_back({static_cast<int>(place), handler});
    }
    return list;
}

}  // namespace romp
