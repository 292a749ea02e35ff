#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/sim/frame/sim_system.h"

namespace romp {

/// Knows, for each signal, which systems of a list handle it.
class FrameSignals {
public:
    struct Receiver {
        int Place;      ///< In the system list.
        void* Handler;  ///< The system's `SignalHandler` of the signal.
    };

    explicit FrameSignals(const SystemList& systems) : systems(systems) {}

    /// In system order. The list is worked out on first use and then stays where it is.
    template <class Signal>
    const std::vector<Receiver>& ReceiversOf() {
        static const size_t signal = NextSignalNumber();
        if (signal < receivers.size() && receivers[signal]) return *receivers[signal];
        return Collect(signal,
                       [](SimSystem& system) -> void* { return dynamic_cast<SignalHandler<Signal>*>(&system); });
    }

private:
    static size_t NextSignalNumber();
    const std::vector<Receiver>& Collect(size_t signal, void* (*handlerOf)(SimSystem&));

    const SystemList& systems;
    std::deque<std::optional<std::vector<Receiver>>> receivers;
};

}  // namespace romp
