#pragma once

#include <optional>
#include <span>

#include "platform/sim/physics/sim_shape.h"

namespace romp {

enum class WaypointFlags : uint8_t { None = 0, Target = 1, LinkStart = 2, LinkEnd = 4, ReplanWhenReached = 8 };
ROMP_FLAGS(WaypointFlags, None, Target, LinkStart, LinkEnd, ReplanWhenReached)

struct Waypoint {
    FixedVector3 Position;
    WaypointFlags Flags = WaypointFlags::None;

    ROMP_FIELDS(Position, Flags)
};

/// A one-way jump between two places of a navigation mesh.
struct NavLink {
    FixedVector3 Start;
    FixedVector3 End;

    ROMP_FIELDS(Start, End)
};

/// Where a map can be walked, in world space. Triangles that share two vertices are joined.
struct NavMesh : TriangleMesh {
    /// Small enough for a search to keep its notes on the stack.
    static constexpr size_t MaxTriangles = 256;

    std::vector<NavLink> Links;

    ROMP_DERIVED_FIELDS(TriangleMesh, Links)

    /// Works out what adjoins what. Reading from JSON does it; call it after filling a mesh in by hand.
    void Connect();

    /// Writes the corners of a short way between the mesh's points nearest to `from` and `to`, and returns their
    /// number: 0 if there is no way. A way too long for `path` ends at a waypoint that asks for a new plan.
    size_t FindPath(const FixedVector3& from, const FixedVector3& to, std::span<Waypoint> path) const;

    void Validate(const Json& json);

    /// A way out of a triangle: across an edge, or along a link.
    struct Exit {
        size_t From = 0;
        size_t To = 0;
        FixedVector3 Left;   ///< The edge's ends as one who leaves sees them, or the link's start
        FixedVector3 Right;  ///< and end.
        bool IsLink = false;
    };

private:
    struct Place {
        size_t Triangle = 0;
        FixedVector3 Point;
    };

    Place Locate(const FixedVector3& point) const;
    /// Writes the exits to take, last first, and returns their number; none if the goal cannot be reached.
    std::optional<size_t> Search(const Place& start, size_t goal, std::span<const Exit*> route) const;

    std::vector<std::vector<Exit>> exits;  ///< By triangle.
};

}  // namespace romp
