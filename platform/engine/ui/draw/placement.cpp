/*
 * Measures and inverts a PlaneTransform through the cross product of its axes, the signed area
 * that a unit square becomes.
 */
#include "platform/engine/ui/draw/placement.h"

#include <cmath>

namespace romp {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

float PlaneTransform::Scale() const { return std::sqrt(std::abs(Cross(AxisX, AxisY))); }

Rect PlaneTransform::Bounds(const Rect& rect) const {
    return Rect::Around((*this)(rect.Centre()), glm::abs(AxisX) * rect.Size().x + glm::abs(AxisY) * rect.Size().y);
}

Vector2 PlaneTransform::Inverse(Vector2 point) const {
    const float area = Cross(AxisX, AxisY);
    if (area == 0) return Vector2{0};
    // Cramer's rule: each coordinate is a ratio of two areas, which a zero area cannot give.
    return Vector2{Cross(point - Origin, AxisY), Cross(AxisX, point - Origin)} / area;
}

}  // namespace romp
