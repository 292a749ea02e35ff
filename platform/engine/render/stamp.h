#pragma once

#include "platform/base/enums.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/scene/geometry.h"

namespace romp {

/// The small white pictures that particles, trails and decals are made of. Arrows point up.
enum class Stamp { Glow, Shadow, Puff, Ring, Star, Sparkle, Confetti, Streak, Arrow, Pointer };
ROMP_ENUM(Stamp, Glow, Shadow, Puff, Ring, Star, Sparkle, Confetti, Streak, Arrow, Pointer)

/// Every stamp side by side, multiplied by its alpha.
Bitmap DrawStampSheet();

/// Where a point of a stamp, from (-1, -1) to (1, 1), is on the sheet.
Vector2 StampUv(Stamp stamp, Vector2 point);

}  // namespace romp
