/*
 * Replaces the global operator new and delete to keep running totals of the blocks and bytes that
 * are out, which Now reads.
 */
#include "tests/end_to_end/live_allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> liveBlocks;
std::atomic<std::int64_t> liveBytes;

// Null is not counted, as nothing was handed out. The size comes from malloc both times, so a
// block takes off exactly what it added.
void Count(void* block, int sign) {
    if (!block) return;
    liveBlocks += sign;
    liveBytes += sign * static_cast<std::int64_t>(malloc_usable_size(block));
}

}  // namespace

romp::LiveAllocations romp::LiveAllocations::Now() { return {liveBlocks, liveBytes}; }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* block = std::malloc(size);
    Count(block, 1);
    return block;
}

void* operator new(std::size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc{};
}

void operator delete(void* block) noexcept {
    // This has to come before the free, after which the block's size can no longer be asked for.
    Count(block, -1);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
