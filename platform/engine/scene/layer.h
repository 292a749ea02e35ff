#pragma once

#include <cstdint>

#include "platform/base/enums.h"

namespace romp {

/// Sorts objects for cameras and rays. An object is on one layer, which its children take unless they name another.
/// Layers combine into a mask, written as ["Default", "Ground"].
enum class Layer : std::uint8_t { None = 0, Default = 1, Ground = 2, Preview = 4, Overlay = 8, All = 15 };
ROMP_FLAGS(Layer, None, Default, Ground, Preview, Overlay, All)

}  // namespace romp
