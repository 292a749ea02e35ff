/*
 * Builds a tween that reads and writes the alpha of a graphic's Tint and leaves the other colour
 * parts alone.
 */
#include "platform/engine/ui/graphics/graphic.h"

#include "platform/engine/tween/property_tweens.h"

namespace romp {

Tween FadeTo(Graphic& graphic, float alpha, float seconds, Ease ease) {
    const auto get = [](const Graphic& faded) { return faded.Tint.A; };
    const auto set = [](Graphic& faded, float value) { faded.Tint.A = value; };
    return ChangeTo(graphic, get, set, alpha, seconds, ease);
}

}  // namespace romp
