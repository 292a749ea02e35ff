/*
 * Builds the triangles of the primitives. Box, cylinder, sphere and dome start from a profile that
 * is turned about the Y axis, while torus, tube and plate work out their rings directly. Each
 * gives Stitch a function from ring and step to vertex, and Stitch joins neighbouring rings. The
 * tolerance sets the number of steps through StepsFor, except in a plate, whose section and
 * outline fix it.
 */
#include "platform/engine/render/mesh/shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>
#include <numeric>

#include "platform/engine/render/spline.h"

namespace romp {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// A point of the outline that a shape is turned from: x is outwards, y is up.
struct ProfilePoint {
    Vector2 Position;
    Vector2 Normal;
    // Which way the point moves, outwards and up, when the shape is stretched. A whole arc moves
    // as one, so its radius stays.
    Vector2 Grow{0};
};
using Profile = std::vector<ProfilePoint>;

Vector2 Heading(float angle) { return {std::cos(angle), std::sin(angle)}; }

float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

/// How many straight pieces follow an arc closely enough.
int StepsFor(float radius, float angle, float tolerance, int fewest = 1) {
    // The middle of an arc strays from its chord by about radius * angle * angle / 8, solved here
    // for the angle. The inner max avoids dividing by a zero radius, and Pi / 24 holds a full turn
    // to 48 steps.
    const float stepAngle = std::max(std::sqrt(8 * tolerance / std::max(radius, tolerance)), Pi / 24);
    // For a quarter turn at radius 0.05 and tolerance 0.001, a step is 0.4 radians, and 3.93 + 0.7
    // is cut to 4.
    return std::max(fewest, static_cast<int>(angle / stepAngle + 0.7f));
}

void AddArc(Profile& profile, Vector2 center, float radius, float from, float to, int steps, Vector2 grow = {}) {
    for (int step = 0; step <= steps; ++step) {
        const Vector2 normal = Heading(std::lerp(from, to, Fraction(step, steps)));
        profile.push_back({center + normal * radius, normal, grow});
    }
}

/// Joins rings of vertices, which rise and turn from +X towards +Z, into a closed sleeve.
template <class VertexAt>
Geometry Stitch(std::size_t rings, int around, VertexAt vertexAt) {
    Geometry geometry;
    for (std::size_t ring = 0; ring < rings; ++ring) {
        for (int step = 0; step < around; ++step) geometry.Vertices.push_back(vertexAt(ring, step));
    }
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 corner = geometry.Vertices[a].Position;
        const Vector3 area = glm::cross(geometry.Vertices[b].Position - corner, geometry.Vertices[c].Position - corner);
        // Rings that shrink to a pole or coincide at a hard edge give triangles without area,
        // which are left out.
        if (glm::length(area) > 1e-6f) geometry.Indices.insert(geometry.Indices.end(), {a, b, c});
    };
    const auto width = static_cast<std::uint32_t>(around);
    for (std::uint32_t index = 0; index + width < geometry.Vertices.size(); ++index) {
        // Wraps within the ring: with 4 steps around, 4 follows 7.
        const std::uint32_t next = index - index % width + (index + 1) % width;
        // Anticlockwise from outside while rings rise and steps turn from +X to +Z. Reversing just
        // one of these turns the surface inside out.
        addTriangle(index, index + width, next);
        addTriangle(next, index + width, next + width);
    }
    return geometry;
}

Vector3 Turned(Vector2 point, Vector2 heading) { return {point.x * heading.x, point.y, point.x * heading.y}; }

/// Turns a profile about the Y axis, then scales the result.
Geometry Revolve(const Profile& profile, float radius, float tolerance, Vector3 scale) {
    const int around = StepsFor(radius, 2 * Pi, tolerance, 5);
    return Stitch(profile.size(), around, [&](std::size_t ring, int step) {
        const Vector2 heading = Heading(2 * Pi * Fraction(step, around));
        const ProfilePoint& point = profile[ring];
        // Dividing normals by the scale keeps them square to a squashed surface. Grow stays
        // unscaled, since a stretch is measured in final units.
        return MeshVertex{Turned(point.Position, heading) * scale,
                          glm::normalize(Turned(point.Normal, heading) / scale), Turned(point.Grow, heading)};
    });
}

/// An ellipsoid from a latitude up to its pole, after whatever `profile` already holds.
Geometry RevolveGlobe(Profile profile, float from, Vector3 radii, float tolerance) {
    const float radius = std::max({radii.x, radii.y, radii.z});
    AddArc(profile, {0, 0}, 1, from, Pi / 2, StepsFor(radius, Pi / 2 - from, tolerance, 3));
    return Revolve(profile, std::max(radii.x, radii.z), tolerance, radii);
}

}  // namespace

Geometry BuildBox(Vector3 size, float rounding, float tolerance) {
    const float radius = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
    const Vector3 core = size / 2.f - radius;
    const int steps = StepsFor(radius, Pi / 2, tolerance);
    Profile profile;
    // The equator comes twice, with opposite vertical Grow, and the band between those two rings
    // becomes the upright sides.
    AddArc(profile, {0, 0}, radius, -Pi / 2, 0, steps, {1, -1});
    AddArc(profile, {0, 0}, radius, 0, Pi / 2, steps, {1, 1});

    // An eighth of a sphere at each corner; the faces stretch between them.
    static constexpr std::array<Vector2, 4> Corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const int perCorner = steps + 1;
    Geometry box = Stitch(profile.size(), 4 * perCorner, [&](std::size_t ring, int step) {
        // Each corner has steps + 1 directions, both ends included. With 4 steps, step 7 is
        // halfway through corner 1, at 135 degrees.
        const int corner = step / perCorner;
        const Vector3 normal = Turned(
            profile[ring].Normal, Heading(Pi / 2 * (static_cast<float>(corner) + Fraction(step % perCorner, steps))));
        const Vector3 side = Turned(profile[ring].Grow, Corners[corner]);
        return MeshVertex{core * side + normal * radius, normal, side};
    });

    const auto stride = static_cast<std::uint32_t>(perCorner);
    const auto top = static_cast<std::uint32_t>(box.Vertices.size()) - 4 * stride;
    // Stitch leaves the first and last rings open. There the vertices of a corner share one point,
    // so its first will do. The top goes round the other way to face up.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) box.Indices.push_back(corner * stride);
    for (const std::uint32_t corner : {0, 2, 1, 0, 3, 2}) box.Indices.push_back(top + corner * stride);
    return box;
}

Geometry BuildCylinder(Vector3 size, float rounding, float taper, float tolerance) {
    const float edge = std::min({rounding, size.x / 2, size.y / 2});
    const Vector2 lower{size.x / 2 - edge, edge - size.y / 2};
    // Stops at the axis, so a cone with rounding ends in a ball of radius `edge`.
    const Vector2 upper{std::max(size.x / 2 * taper - edge, 0.f), size.y / 2 - edge};
    // The tilt of the side's normal, at which one arc ends and the other begins, so the side meets
    // both smoothly. A sharp cone 1 wide and 1 high has atan2(0.5, 1), about 27 degrees.
    const float slope = std::atan2(lower.x - upper.x, upper.y - lower.y);

    Profile profile{{{0, -size.y / 2}, {0, -1}, {0, -1}}};
    AddArc(profile, lower, edge, -Pi / 2, slope, StepsFor(edge, Pi / 2 + slope, tolerance), {1, -1});
    AddArc(profile, upper, edge, slope, Pi / 2, StepsFor(edge, Pi / 2 - slope, tolerance), {1, 1});
    profile.push_back({{0, size.y / 2}, {0, 1}, {0, 1}});
    return Revolve(profile, size.x / 2 * std::max(taper, 1.f), tolerance, {1, 1, size.z / size.x});
}

Geometry BuildSphere(Vector3 size, float tolerance) { return RevolveGlobe({}, -Pi / 2, size / 2.f, tolerance); }

Geometry BuildDome(Vector3 size, float tolerance) {
    // The rim comes twice, facing down for the flat disc and then outwards for the arc, which
    // keeps its edge sharp.
    return RevolveGlobe({{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}}, 0, {size.x / 2, size.y, size.z / 2}, tolerance);
}

Geometry BuildTorus(Vector3 size, float arc, float tolerance) {
    const float radius = size.y / 2;
    // Half-widths of the ring's centre line: 2 wide and 0.5 high gives 0.75, so the outer edge is
    // at 1.
    const Vector2 middle = Vector2(size.x, size.z) / 2.f - radius;
    const float sweep = glm::radians(arc);
    const int along = StepsFor(std::max(size.x, size.z) / 2, sweep, tolerance, 6);
    const int around = StepsFor(radius, 2 * Pi, tolerance, 4);
    return Stitch(along + 1, around, [&](std::size_t ring, int step) {
        // An arc of 90 runs from 135 degrees down to 45, centred on +Z. Running downwards makes
        // the triangles face out.
        const Vector2 heading = Heading(Pi / 2 + sweep * (0.5f - Fraction(static_cast<int>(ring), along)));
        const Vector3 normal = Turned(Heading(2 * Pi * Fraction(step, around)), heading);
        return MeshVertex{Turned({1, 0}, heading * middle) + normal * radius, normal};
    });
}

Geometry BuildTube(std::span<const Vector3> path, float thickness, float taper, float tolerance) {
    struct Ring {
        Vector3 Center, Forward, Side;
        float Radius, Latitude;
    };
    const float widest = thickness / 2 * std::max(taper, 1.f);
    const int spans = static_cast<int>(path.size()) - 1;
    // Treats a span as a 60 degree arc, whose chord equals its radius, so the first span's length
    // serves as the radius for them all.
    const int along = spans == 1 ? 1 : spans * StepsFor(glm::distance(path[0], path[1]), Pi / 3, tolerance);
    const int cap = StepsFor(widest, Pi / 2, tolerance);
    const int around = StepsFor(widest, 2 * Pi, tolerance, 4);

    std::vector<Ring> rings;
    Vector3 side{0.48f, 0.6f, 0.64f};  // Any direction that a path is unlikely to start in.
    // Steps beyond either end stay at that end while their latitude sweeps a quarter turn, which
    // makes a half ball. With a cap of 4, step -2 is at the start, at -45 degrees.
    for (int step = -cap; step <= along + cap; ++step) {
        const int onPath = std::clamp(step, 0, along);
        const float progress = Fraction(onPath, along);
        const Vector3 forward = glm::normalize(SplineAt(path, progress + 0.01f) - SplineAt(path, progress - 0.01f));
        // Carries over the last ring's side, less its part along the path, so that neighbouring
        // rings line up without a twist.
        side = glm::normalize(side - forward * glm::dot(side, forward));
        rings.push_back({SplineAt(path, progress), forward, side, thickness / 2 * std::lerp(1.f, taper, progress),
                         Pi / 2 * Fraction(step - onPath, cap)});
    }
    return Stitch(rings.size(), around, [&](std::size_t index, int step) {
        const Ring& ring = rings[index];
        const Vector3 local = Turned(Heading(ring.Latitude), Heading(2 * Pi * Fraction(step, around)));
        // These three directions stand in for X, Y and Z with the same handedness, so the
        // triangles still face out.
        const Vector3 normal =
            ring.Side * local.x + ring.Forward * local.y + glm::cross(ring.Side, ring.Forward) * local.z;
        return MeshVertex{ring.Center + normal * ring.Radius, normal};
    });
}

Geometry BuildPlate(std::span<const Vector3> outline, float thickness) {
    // From the middle of the front, over the rim, to the middle of the back.
    static constexpr std::array<ProfilePoint, 5> Section{
        {{{0, 1}, {0, 1}}, {{0.8f, 1}, {0.1f, 1}}, {{1, 0}, {1, 0}}, {{0.8f, -1}, {0.1f, -1}}, {{0, -1}, {0, -1}}}};
    const int count = static_cast<int>(outline.size());
    const Vector3 middle = std::accumulate(outline.begin(), outline.end(), Vector3(0)) / static_cast<float>(count);
    return Stitch(Section.size(), count, [&](std::size_t ring, int step) {
        const ProfilePoint& point = Section[ring];
        const Vector3 along = outline[(step + 1) % count] - outline[(step + count - 1) % count];
        // The right-hand side of anticlockwise travel is outside: at a square's corner (1, -1),
        // along is (2, 2) and this is (0.71, -0.71).
        const Vector2 outwards = glm::normalize(Vector2(along.y, -along.x));
        return MeshVertex{
            glm::mix(middle, outline[step], point.Position.x) + Vector3(0, 0, point.Position.y * thickness / 2),
            glm::normalize(Vector3(outwards * point.Normal.x, point.Normal.y))};
    });
}

}  // namespace romp
