/*
 * Records the object's position each LateUpdate while emitting, and drops points that reach
 * Lifetime. Submit rebuilds the ribbon for each pass, since its width is laid out across the line
 * of sight from that pass's eye.
 */
#include "platform/engine/render/effects/trail.h"

#include "platform/engine/render/pass_builder.h"

namespace romp {

void Trail::Submit(PassBuilder& pass) {
    std::array<QuadVertex, 4> corners{};
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Point& point = points[index];
        const bool hasNext = index + 1 < points.size() && points[index + 1].Joined;
        // Runs from the previous point to the next where they are joined, so that bends are
        // smooth; at an end the point itself stands in.
        const Vector3 along = points[hasNext ? index + 1 : index].Position -
                              points[point.Joined && index > 0 ? index - 1 : index].Position;
        const float age = static_cast<float>(FrameTime().Now - point.Time) / Lifetime;
        const Vector3 across = DirectionOf(glm::cross(along, point.Position - pass.Eye())) * (Width / 2 * (1 - age));
        const glm::u8vec4 tint = PackTint(Mix(Head, Tail, age));

        // The last pair of corners becomes the first of this quad, so this must run even for
        // points that draw nothing.
        corners = {corners[2], corners[3], QuadVertex{point.Position - across, StampUv(Stamp::Puff, {-1, 0}), tint},
                   QuadVertex{point.Position + across, StampUv(Stamp::Puff, {1, 0}), tint}};
        if (point.Joined && index > 0) pass.AddSprite(corners);
    }
}

void Trail::OnDisable() {
    Visual::OnDisable();
    points.clear();
}

void Trail::LateUpdate() {
    const double now = FrameTime().Now;
    std::erase_if(points, [&](const Point& point) { return now - point.Time >= Lifetime; });
    // The first point after a pause is not joined, which leaves a gap in the ribbon.
    if (Emitting && Lifetime > 0) points.push_back({GetTransform().Position(), now, wasEmitting});
    wasEmitting = Emitting;
}

}  // namespace romp
