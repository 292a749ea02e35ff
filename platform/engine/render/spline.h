#pragma once

#include <algorithm>
#include <span>

#include "platform/engine/scene/geometry.h"

namespace romp {

/// A smooth curve through evenly spaced points (at least one), at `progress` from 0 to 1. A closed curve returns to its
/// first point.
inline Vector3 SplineAt(std::span<const Vector3> points, float progress, bool closed = false) {
    const int count = static_cast<int>(points.size());
    const auto point = [&](int index) {
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };

    const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(closed ? count : count - 1);
    const int index = static_cast<int>(place);
    const float t = place - static_cast<float>(index);
    const Vector3 before = point(index - 1), from = point(index), to = point(index + 1), after = point(index + 2);
    const Vector3 square = 2.f * before - 5.f * from + 4.f * to - after;
    const Vector3 cube = 3.f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace romp
