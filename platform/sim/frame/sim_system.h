#pragma once

#include <memory>
#include <vector>

namespace romp {

class SimFrame;

/// One rule of the simulation. Whatever a tick can change belongs in the frame, never in a system.
class SimSystem {
public:
    virtual ~SimSystem() = default;

    /// Runs once on the match's first frame, in list order, even if an earlier system has disabled this one.
    virtual void OnInit(SimFrame&) {}
    virtual void OnEnabled(SimFrame&) {}
    virtual void OnDisabled(SimFrame&) {}
    virtual void Update(SimFrame&) {}
};

/// The systems of a match. Their order is the order of initialisation, of updates and of signal handlers.
using SystemList = std::vector<std::unique_ptr<SimSystem>>;
inline constexpr int MaxSystems = 64;

template <class Signal>
class SignalHandler {
public:
    virtual void Handle(SimFrame& frame, const Signal& signal) = 0;

protected:
    ~SignalHandler() = default;
};

/// A system also derives from this, publicly, to hear signals. A signal is a struct that holds its arguments.
template <class... Signals>
class Handles : public SignalHandler<Signals>... {};

}  // namespace romp
