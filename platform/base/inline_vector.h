#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace romp {

/// A list of bounded length that never allocates, and costs nothing for the room it does not use.
template <class T, size_t Capacity>
class InlineVector {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    InlineVector() {}

    /// Null, adding nothing, when the list is full.
    template <class... Arguments>
    T* TryAdd(Arguments&&... arguments) {
        return count < Capacity ? std::construct_at(items + count++, std::forward<Arguments>(arguments)...) : nullptr;
    }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }

private:
    size_t count = 0;
    union {
        T items[Capacity];
    };
};

}  // namespace romp
