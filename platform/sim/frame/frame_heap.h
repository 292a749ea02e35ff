#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace romp {

/// The memory behind a frame's collections: growable blocks of equal-sized elements, named by 32-bit handles.
///
/// Handles and layout are private to one heap and its copies. They are never serialised, and the only limit is on the
/// length of each collection, so a frame that was restored from bytes behaves like the original.
class FrameHeap {
public:
    static constexpr int MaxElements = 1024;

    /// Never 0.
    uint32_t Allocate(size_t elementSize, int capacity);
    void Free(uint32_t handle);

    /// Handle 0 reads as an empty collection.
    int Count(uint32_t handle) const { return handle ? blocks[handle - 1].Count : 0; }
    /// Valid until the next call that is not const.
    std::byte* Data(uint32_t handle) { return bytes.data() + blocks[handle - 1].Offset; }
    const std::byte* Data(uint32_t handle) const { return bytes.data() + blocks[handle - 1].Offset; }

    /// False, with a warning, when the collection is full.
    bool Append(uint32_t handle, const void* element, size_t elementSize);
    /// Keeps the order of the rest.
    void Erase(uint32_t handle, int first, int count, size_t elementSize);

private:
    struct Block {
        uint32_t Offset = 0;
        int32_t Count = 0;
        uint32_t SizeClass = 0;  ///< The block holds 2 to this power bytes.
        uint32_t NextFree = 0;
    };

    uint32_t AllocateBlock(uint32_t sizeClass);

    std::vector<std::byte> bytes;
    std::vector<Block> blocks;
    std::array<uint32_t, 32> firstFree{};  ///< By size class.
};

}  // namespace romp
