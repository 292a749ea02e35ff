/*
 * Finds walking routes over a triangle mesh with one-way links such as jumps. `Validate` ends with
 * `Connect`, which works out the exits of each triangle, and `FindPath` relies on them. A query
 * snaps both ends to the mesh with `Locate`, lets `Search` pick the sequence of exits, and has
 * `PathWriter` pull each stretch between links tight into waypoints. Routes hold pointers into
 * `exits`, so the exits must not change during a query.
 */
#include "platform/sim/navigation/nav_mesh.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/sim/physics/solid.h"

namespace romp {
namespace {

/// Collects waypoints for as long as there is room.
class PathWriter {
public:
    // The start is only the first viewpoint and is not written as a waypoint.
    PathWriter(std::span<Waypoint> path, const FixedVector3& start) : path(path), at(start) {}

    size_t Count() const { return count; }

    void Add(const FixedVector3& position, WaypointFlags flags) {
        // Moves even when the path is full, because the next bend is looked for from here.
        at = position;
        if (count < path.size()) {
            path[count++] = {position, flags};
        } else if (count > 0) {
            // A jump cannot be taken without its end, so the new plan, made at its start, brings it up again.
            if (path.back().Flags == WaypointFlags::LinkStart) path.back().Flags = WaypointFlags::None;
            path.back().Flags |= WaypointFlags::ReplanWhenReached;
        }
    }

    /// Goes through `edges` to `end` as a string pulled tight would, adding the corners that it bends around.
    void PullThrough(std::span<const NavMesh::Exit* const> edges, const FixedVector3& end, WaypointFlags endFlags) {
        while (const std::optional<Bend> bend = NextBend(edges, end)) {
            Add(bend->Corner, WaypointFlags::None);
            // Edges up to the corner's own are behind the new viewpoint. At least one goes with
            // each bend, so the loop ends.
            edges = edges.subspan(bend->Edge + 1);
        }
        Add(end, endFlags);
    }

private:
    struct Bend {
        FixedVector3 Corner;
        size_t Edge;
    };

    /// Narrows the view through one edge after another; where one side would cross the other, the way bends.
    std::optional<Bend> NextBend(std::span<const NavMesh::Exit* const> edges, const FixedVector3& end) const {
        const auto leftOf = [&](const Bend& side, const FixedVector3& point) {
            return Cross((side.Corner - at).XZ(), (point - at).XZ());
        };
        Bend left{at, 0};
        Bend right{at, 0};
        for (size_t edge = 0; edge <= edges.size(); ++edge) {
            const FixedVector3& nextLeft = edge < edges.size() ? edges[edge]->Left : end;
            const FixedVector3& nextRight = edge < edges.size() ? edges[edge]->Right : end;
            // An edge that the way is already on hides nothing.
            if (edge < edges.size() && leftOf({nextRight, edge}, nextLeft) == 0 && left.Corner == at) continue;
            // The right end of the next edge lies left of the view, so the way must bend around
            // the left corner. The mirrored case: from (0, 0) through an edge from (-1, 1) to (1,
            // 1), an end at (3, 1) lies right of the right side, and (1, 1) becomes the corner.
            if (leftOf(left, nextRight) > 0) return left;
            if (leftOf(right, nextLeft) < 0) return right;
            // A side moves only inwards; a wider edge leaves it alone. Zero counts too, which lets
            // the first edge replace the initial `at` and the farther of two corners in line win.
            if (leftOf(left, nextLeft) <= 0) left = {nextLeft, edge};
            if (leftOf(right, nextRight) >= 0) right = {nextRight, edge};
        }
        return std::nullopt;
    }

    std::span<Waypoint> path;
    FixedVector3 at;
    size_t count = 0;
};

}  // namespace

void NavMesh::Validate(const Json& json) {
    TriangleMesh::Validate(json);
    // `Search` and `FindPath` keep their working storage in arrays of `MaxTriangles`.
    if (Triangles.size() > MaxTriangles) json.At("Triangles").Fail("has more than " + std::to_string(MaxTriangles));
    if (Triangles.empty() && !Links.empty()) json.At("Links").Fail("links need triangles to join");
    Connect();
}

void NavMesh::Connect() {
    exits.assign(Triangles.size(), {});
    for (size_t from = 0; from < Triangles.size(); ++from) {
        for (size_t edge = 0; edge < 3; ++edge) {
            const uint16_t a = Triangles[from][edge];
            const uint16_t b = Triangles[from][(edge + 1) % 3];
            const FixedVector3& behind = Vertices[Triangles[from][(edge + 2) % 3]];
            // Seen from the third corner, looking out across the edge, so the winding of the
            // triangle does not matter.
            const bool aIsLeft = Cross((Vertices[b] - behind).XZ(), (Vertices[a] - behind).XZ()) > 0;
            for (size_t to = 0; to < Triangles.size(); ++to) {
                // Neighbours must share both vertex indices; two vertices at equal positions do
                // not join triangles.
                if (to == from || !std::ranges::count(Triangles[to], a) || !std::ranges::count(Triangles[to], b))
                    continue;
                exits[from].push_back({from, to, Vertices[aIsLeft ? a : b], Vertices[aIsLeft ? b : a]});
            }
        }
    }
    for (const NavLink& link : Links) {
        const Place start = Locate(link.Start);
        const Place end = Locate(link.End);
        // A link's exit holds its start in `Left` and its end in `Right`, both moved onto the
        // mesh. It leads one way only.
        exits[start.Triangle].push_back({start.Triangle, end.Triangle, start.Point, end.Point, true});
    }
}

NavMesh::Place NavMesh::Locate(const FixedVector3& point) const {
    const FixedVector3 target = ClampToWorld(point);
    Place nearest;
    Fixed least = Fixed::MaxValue();
    for (size_t triangle = 0; triangle < Triangles.size(); ++triangle) {
        const FixedVector3 offset = SolidTriangle{Corners(triangle)}.OffsetTo(target);
        // Height counts in the distance, which tells stacked floors apart. On a tie, as on a
        // shared edge, the lower index wins.
        if (Dot(offset, offset) >= least) continue;
        least = Dot(offset, offset);
        nearest = {triangle, target - offset};
    }
    return nearest;
}

// Settles the cheapest open triangle again and again until the goal is settled. The route is
// written from goal to start, and there is none if the goal cannot be reached.
std::optional<size_t> NavMesh::Search(const Place& start, size_t goal, std::span<const Exit*> route) const {
    struct Visit {
        Fixed Cost = Fixed::MaxValue();
        FixedVector3 Entered;
        const Exit* Through = nullptr;
        bool Done = false;
    };
    std::array<Visit, MaxTriangles> storage;
    const std::span<Visit> visits = std::span{storage}.first(exits.size());
    visits[start.Triangle] = {0, start.Point};

    const auto openCost = [](const Visit& visit) { return visit.Done ? Fixed::MaxValue() : visit.Cost; };
    while (!visits[goal].Done) {
        const auto cheapest = std::ranges::min_element(visits, {}, openCost);
        // Everything left is either settled or unreached.
        if (openCost(*cheapest) == Fixed::MaxValue()) return std::nullopt;
        cheapest->Done = true;
        for (const Exit& exit : exits[static_cast<size_t>(cheapest - visits.begin())]) {
            // An edge is costed as if crossed at its middle, so costs are estimates made before
            // the path is pulled tight. A link costs the walk to its start plus its own length: 3
            // and 5 make 8.
            const FixedVector3 left = exit.IsLink ? exit.Left : (exit.Left + exit.Right) / 2;
            const FixedVector3 entered = exit.IsLink ? exit.Right : left;
            const Fixed cost = cheapest->Cost + Distance(cheapest->Entered, left) + Distance(left, entered);
            if (cost < visits[exit.To].Cost) visits[exit.To] = {cost, entered, &exit};
        }
    }
    size_t count = 0;
    // The start has no `Through`, which ends the walk back. Other triangles appear at most once,
    // so the route fits its storage.
    for (const Exit* exit = visits[goal].Through; exit; exit = visits[exit->From].Through) route[count++] = exit;
    return count;
}

size_t NavMesh::FindPath(const FixedVector3& from, const FixedVector3& to, std::span<Waypoint> path) const {
    if (exits.empty()) return 0;
    const Place start = Locate(from);
    const Place goal = Locate(to);
    std::array<const Exit*, MaxTriangles> storage;
    const std::optional<size_t> count = Search(start, goal.Triangle, storage);
    if (!count) return 0;
    std::span<const Exit*> route = std::span{storage}.first(*count);
    std::ranges::reverse(route);

    PathWriter writer{path, start.Point};
    while (true) {
        const auto link = std::ranges::find(route, true, &Exit::IsLink);
        if (link == route.end()) break;
        // Tightening stops at the link, since its two ends must be visited exactly. `Add` then
        // moves the viewpoint to the far end for the next stretch.
        writer.PullThrough({route.begin(), link}, (*link)->Left, WaypointFlags::LinkStart);
        writer.Add((*link)->Right, WaypointFlags::LinkEnd);
        route = {link + 1, route.end()};
    }
    // If start and goal share a triangle, no exits are left and the goal is the single waypoint.
    writer.PullThrough(route, goal.Point, WaypointFlags::Target);
    return writer.Count();
}

}  // namespace romp
