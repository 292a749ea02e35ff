#pragma once

#include <cstdint>

namespace romp {

/// How often this thread has called `operator new`.
int64_t AllocationCount();

}  // namespace romp
