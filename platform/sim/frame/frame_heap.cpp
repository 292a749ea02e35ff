/*
 * Hands out power-of-two blocks from one byte vector, and grows a collection by moving it to a
 * larger block under the same handle. A handle is an index into the block list plus one. Freed
 * handles form one linked list per size class, ending at 0, and are reused only for that class.
 */
#include "platform/sim/frame/frame_heap.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/base/log.h"

namespace romp {
namespace {

constexpr size_t SmallestBlock = 16;

// Subtracting one keeps exact powers in their own class: 16 bytes give class 4, while 17 give
// class 5, a block of 32.
uint32_t SizeClassFor(size_t byteCount) { return std::bit_width(std::max(byteCount, SmallestBlock) - 1); }

}  // namespace

uint32_t FrameHeap::Allocate(size_t elementSize, int capacity) {
    return AllocateBlock(SizeClassFor(elementSize * std::clamp(capacity, 1, MaxElements)));
}

uint32_t FrameHeap::AllocateBlock(uint32_t sizeClass) {
    if (const uint32_t handle = firstFree[sizeClass]) {
        firstFree[sizeClass] = blocks[handle - 1].NextFree;
        return handle;
    }
    blocks.push_back({.Offset = static_cast<uint32_t>(bytes.size()), .SizeClass = sizeClass});
    bytes.resize(bytes.size() + (size_t{1} << sizeClass));
    return static_cast<uint32_t>(blocks.size());
}

void FrameHeap::Free(uint32_t handle) {
    if (!handle) return;
    Block& block = blocks[handle - 1];
    // AllocateBlock hands out a reused block as it is, so its count must return to zero here.
    block.Count = 0;
    block.NextFree = std::exchange(firstFree[block.SizeClass], handle);
}

bool FrameHeap::Append(uint32_t handle, const void* element, size_t elementSize) {
    const int count = Count(handle);
    if (count == MaxElements) {
        Log::Warning("A collection of the frame is full ({} elements)", MaxElements);
        return false;
    }
    const size_t used = count * elementSize;
    if (const uint32_t needed = SizeClassFor(used + elementSize); needed > blocks[handle - 1].SizeClass) {
        const uint32_t larger = AllocateBlock(needed);
        // AllocateBlock may have moved the bytes, so both addresses are taken after it.
        std::memcpy(Data(larger), Data(handle), used);
        // The caller's handle takes over the larger block, and the old block is freed under the
        // other handle. The count arrives as 0 and is set below.
        std::swap(blocks[handle - 1], blocks[larger - 1]);
        Free(larger);
    }
    std::memcpy(Data(handle) + used, element, elementSize);
    blocks[handle - 1].Count = count + 1;
    return true;
}

void FrameHeap::Erase(uint32_t handle, int first, int count, size_t elementSize) {
    if (count == 0) return;
    Block& block = blocks[handle - 1];
    std::byte* gap = Data(handle) + first * elementSize;
    std::memmove(gap, gap + count * elementSize, (block.Count - first - count) * elementSize);
    block.Count -= count;
}

}  // namespace romp
