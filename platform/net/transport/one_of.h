#pragma once

#include <variant>

#include "platform/base/bit_stream.h"

namespace romp {

/// A variant that can be sent: one byte names the alternative, and its value follows.
template <class... Types>
struct OneOf : std::variant<Types...> {
    using std::variant<Types...>::variant;

    /// Null when another alternative is held.
    template <class T>
    const T* As() const {
        return std::get_if<T>(this);
    }

    void Serialize(BitStream& stream) {
        auto tag = static_cast<uint8_t>(this->index());
        stream.Serialize(tag);
        if (tag >= sizeof...(Types)) return stream.Fail();
        if (stream.IsReading()) {
            int index = 0;
            ((index++ == tag ? void(this->template emplace<Types>()) : void()), ...);
        }
        std::visit([&](auto& value) { stream.Serialize(value); }, *this);
    }
};

}  // namespace romp
