#pragma once

#include "platform/engine/scene/rect.h"

namespace romp {

/// A distance from each side of a rectangle. Written 12, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.Min + Vector2{Left, Bottom}, rect.Max - Vector2{Right, Top}}; }

    Insets operator+(const Insets& other) const {
        return {Left + other.Left, Top + other.Top, Right + other.Right, Bottom + other.Bottom};
    }
};

void FromJson(const Json& json, Insets& insets);

}  // namespace romp
