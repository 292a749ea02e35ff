/*
 * Draws the stamps from formulas into one row of square cells, and maps points of a stamp to the
 * same cells. Drawing and lookup share the enum's order and the range from -1 to 1, so a change to
 * the layout must be made in both.
 */
#include "platform/engine/render/stamp.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace romp {
namespace {

constexpr int CellSize = 128;
constexpr int StampCount = EnumEntries<Stamp>.size();

/// Coverage of a shape, from the distance to its edge (below zero inside).
float Inside(float distance) { return std::clamp(0.5f - distance * CellSize / 3, 0.f, 1.f); }

float ToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // The clamp stops at the segment's ends, which rounds them. The ends must differ, or this
    // divides zero by zero.
    return glm::distance(point,
                         from + along * std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f));
}

float Coverage(Stamp stamp, Vector2 point) {
    const float radius = glm::length(point);
    const Vector2 folded = glm::abs(point);
    const Vector2 mirrored{folded.x, point.y};
    switch (stamp) {
        case Stamp::Glow: return std::pow(std::max(1 - radius / 0.95f, 0.f), 1.6f);
        case Stamp::Shadow: return 1 - glm::smoothstep(0.4f, 0.95f, radius);
        case Stamp::Puff: return 1 - glm::smoothstep(0.75f, 0.92f, radius);
        // A solid band from radius 0.7 to 0.9, around a faint disc of 0.22 coverage.
        case Stamp::Ring: return std::max(Inside(std::abs(radius - 0.8f) - 0.1f), 0.22f * Inside(radius - 0.8f));
        case Stamp::Star:
            // The angle is measured from straight up, and the sine's absolute value repeats five
            // times a turn: the edge lies at 0.88 on the points and 0.44 in the notches.
            return Inside(radius - 0.88f + 0.44f * std::abs(std::sin(2.5f * std::atan2(point.x, point.y))));
        case Stamp::Sparkle: return Inside(std::sqrt(folded.x) + std::sqrt(folded.y) - 1);
        case Stamp::Confetti: return Inside(std::max(folded.x - 0.45f, folded.y - 0.8f));
        case Stamp::Streak: return Inside(ToSegment(point, {0, -0.8f}, {0, 0.8f}) - 0.07f);
        case Stamp::Arrow:
            // Mirroring x lets one slanted segment serve as both halves of the head.
            return Inside(
                std::min(ToSegment(mirrored, {0, 0.68f}, {0.55f, 0.1f}), ToSegment(point, {0, -0.68f}, {0, 0.6f})) -
                0.2f);
        case Stamp::Pointer:
            return Inside(
                std::min(std::abs(radius - 0.54f) - 0.05f, ToSegment(mirrored, {0, 0.88f}, {0.17f, 0.71f}) - 0.055f));
    }
    return 0;
}

}  // namespace

Bitmap DrawStampSheet() {
    Bitmap sheet{CellSize * StampCount, CellSize};
    for (int y = 0; y < sheet.Height; ++y) {
        for (int x = 0; x < sheet.Width; ++x) {
            // Samples pixel centres: column 0 gives 0.5 / 64 - 1, about -0.992. Row 0 is the
            // bottom of a stamp, as StampUv also assumes.
            const Vector2 point = (Vector2(x % CellSize, y) + 0.5f) * (2.f / CellSize) - 1.f;
            const float coverage = Coverage(static_cast<Stamp>(x / CellSize), point);
            // The same value in all four channels is white already multiplied by its alpha.
            std::fill_n(sheet.At(x, y), 4, static_cast<std::uint8_t>(255 * coverage));
        }
    }
    return sheet;
}

Vector2 StampUv(Stamp stamp, Vector2 point) {
    const Vector2 inCell = point * 0.5f + 0.5f;
    // The middle of Ring, entry 3 of 10, is at (3.5 / 10, 0.5).
    return {(static_cast<float>(stamp) + inCell.x) / StampCount, inCell.y};
}

}  // namespace romp
