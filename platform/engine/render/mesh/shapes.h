#pragma once

#include <span>

#include "platform/engine/render/mesh/mesh.h"

// Rounded primitives, centred on the origin and upright. Sizes are full widths, heights and depths; `tolerance` is how
// far the triangles may stray from the true surface.

namespace romp {

/// `rounding` is the radius of its edges.
Geometry BuildBox(Vector3 size, float rounding, float tolerance);

/// `taper` is the width of the top over that of the bottom: 0 is a cone. Full rounding makes a capsule.
Geometry BuildCylinder(Vector3 size, float rounding, float taper, float tolerance);

Geometry BuildSphere(Vector3 size, float tolerance);

/// The upper half of a sphere, with its flat side at the origin.
Geometry BuildDome(Vector3 size, float tolerance);

/// A ring that lies flat, as thick as it is high. An `arc` below 360 degrees keeps the part round +Z, with open ends.
Geometry BuildTorus(Vector3 size, float arc, float tolerance);

/// A round-ended tube through two or more points; `taper` is its last thickness over its first.
Geometry BuildTube(std::span<const Vector3> path, float thickness, float taper, float tolerance);

/// A biscuit cut along an outline in the XY plane, which runs anticlockwise and can all be seen from its average point.
Geometry BuildPlate(std::span<const Vector3> outline, float thickness);

}  // namespace romp
