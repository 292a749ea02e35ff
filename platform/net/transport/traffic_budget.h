#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/net/transport/net_clock.h"

namespace romp {

/// How much one sender may send: a steady rate, and savings for bursts.
class TrafficBudget {
public:
    struct Limits {
        int64_t BytesPerSecond;
        int64_t BurstBytes;
        int64_t LeastBytesPerMessage;  ///< Small messages still cost work.
    };

    explicit TrafficBudget(const Limits& allowed) : limits{allowed} {}

    /// False once the sender has overdrawn.
    bool Spend(size_t bytes, NetTime now) {
        const int64_t cost = std::max(static_cast<int64_t>(bytes), limits.LeastBytesPerMessage);
        paidUntil = std::max(paidUntil, now) + TimeToEarn(cost);
        return paidUntil - now <= TimeToEarn(limits.BurstBytes);
    }

    /// Whether it is as good as new.
    bool IsPaidUp(NetTime now) const { return paidUntil <= now; }

private:
    NetTime TimeToEarn(int64_t bytes) const { return NetTime{std::chrono::seconds{bytes}} / limits.BytesPerSecond; }

    Limits limits;
    NetTime paidUntil{};
};

}  // namespace romp
