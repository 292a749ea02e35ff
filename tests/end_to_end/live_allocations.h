#pragma once

#include <cstdint>

namespace romp {

/// What `operator new` has handed out in this program and has not had back.
struct LiveAllocations {
    std::int64_t Blocks = 0;
    std::int64_t Bytes = 0;

    static LiveAllocations Now();
};

}  // namespace romp
