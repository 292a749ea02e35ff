#pragma once

#include <chrono>
#include <cstdint>

namespace romp {

/// A duration, or a moment counted from a clock's own origin.
using NetTime = std::chrono::microseconds;

/// The time as network code sees it. Tests supply a virtual one.
class NetClock {
public:
    virtual ~NetClock() = default;

    /// Never goes back.
    virtual NetTime Now() const = 0;
    virtual int64_t UnixSeconds() const = 0;
};

}  // namespace romp
