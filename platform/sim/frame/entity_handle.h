#pragma once

#include <compare>
#include <cstdint>

#include "platform/base/fields.h"

namespace romp {

/// Refers to an entity of a frame; all zero is none. The handle of a destroyed entity never names another one.
struct EntityHandle {
    int32_t Index = 0;
    int32_t Version = 0;

    /// Not none; ask the frame whether the entity still exists.
    constexpr explicit operator bool() const { return Index != 0 || Version != 0; }
    constexpr auto operator<=>(const EntityHandle&) const = default;

    ROMP_FIELDS(Index, Version)
};

}  // namespace romp
