/*
 * Replaces the global operator new and delete with malloc and free, and counts the calls to new.
 */
#include "bench/benchmarks/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

}  // namespace

int64_t romp::AllocationCount() { return allocations; }

void* operator new(size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like exhausted memory.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }
