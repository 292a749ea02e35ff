/*
 * Plans paths over one small JSON mesh and compares the count, positions and flags of the
 * waypoints with a written list, then has a simulated character walk such a path to its end.
 * ExpectPath parses the mesh anew for each check, so the planning cases share no state. The walk
 * closes a loop: the finder's velocity becomes the playground's heading, which moves the character
 * that the finder steers.
 */
#include "platform/sim/navigation/nav_mesh.h"

#include "platform/base/json_read.h"
#include "platform/sim/navigation/path_finder.h"
#include "tests/platform/sim/physics/playground.h"

namespace romp {
namespace {

/// A U of corridors two units wide, open towards -Z, and an island off its right arm that a link leads to.
constexpr const char* Corridors = R"({
        "Vertices": [[0,0,0], [2,0,0], [2,0,8], [0,0,10], [8,0,8], [10,0,10], [8,0,0], [10,0,0],
                     [8,0,-3], [12,0,-3], [8,0,-9]],
        "Triangles": [[0,1,2], [0,3,2], [2,3,4], [3,4,5], [4,5,6], [5,7,6], [8,9,10]],
        "Links": [{"Start": [9,0,0.5], "End": [9,0,-4]}]})";

// An empty list means that no path may be found. The count is asserted first, so the loop reads no
// waypoint that FindPath did not fill.
void ExpectPath(const FixedVector3& from, const FixedVector3& to, const std::vector<Waypoint>& expected,
                size_t room = 8) {
    std::vector<Waypoint> path(room);
    ASSERT_EQ(ReadJsonAs<NavMesh>(Json::Parse(Corridors, "mesh")).FindPath(from, to, path), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_TRUE(IsNear(path[index].Position, expected[index].Position, 0.001));
        EXPECT_EQ(path[index].Flags, expected[index].Flags);
    }
}

using enum WaypointFlags;

TEST(NavMesh, GoesStraightWhereItCanAndHugsTheCornersWhereItCannot) {
    // The target floats 5 above the mesh, yet the waypoint lies on it.
    ExpectPath({1, 0, 1}, {1, 5, 8}, {{{1, 0, 8}, Target}});
    ExpectPath({1, 0, 1}, {9, 0, 1}, {{{2, 0, 8}}, {{8, 0, 8}}, {{9, 0, 1}, Target}});
    ExpectPath({9, 0, 1}, {1, 0, 1}, {{{8, 0, 8}}, {{2, 0, 8}}, {{1, 0, 1}, Target}});
    ExpectPath({2, 0, 8}, {9, 0, 1}, {{{8, 0, 8}}, {{9, 0, 1}, Target}});
}

TEST(NavMesh, TakesALinkOneWayOnly) {
    ExpectPath({9, 0, 7}, {9, 0, -6}, {{{9, 0, 0.5_fx}, LinkStart}, {{9, 0, -4}, LinkEnd}, {{9, 0, -6}, Target}});
    ExpectPath({9, 0, -6}, {9, 0, 7}, {});
}

TEST(NavMesh, APathTooLongToHoldAsksForANewPlan) {
    ExpectPath({1, 0, 1}, {9, 0, 1}, {{{2, 0, 8}}, {{8, 0, 8}, ReplanWhenReached}}, 2);
}

TEST(PathFinder, SteersToTheTargetAndTellsOfEachWaypointOnTheWay) {
    Playground ground{TiledFloor, Corridors};
    const EntityHandle walker = ground.AddCharacter({1, 0, 1});
    ground.Frame->Add<PathFinder>(walker);
    auto& finder = ground.Frame->Get<PathFinder>(walker);
    finder.SetTarget({9, 0, -6});

    ground.Run(500, [&] { ground.Heading = finder.Velocity; });

    std::vector<WaypointFlags> reached;
    for (const Waypoint& waypoint : ground.WaypointsReached) reached.push_back(waypoint.Flags);
    // The route has five waypoints but a plan ends at the fourth, the link's end, so the target
    // comes from a later plan.
    EXPECT_EQ(reached, (std::vector{None, None, LinkStart, LinkEnd | ReplanWhenReached, Target}));
    EXPECT_TRUE(IsNear(ground.PositionOf(walker), {9, 0, -6}, 0.3));
    EXPECT_EQ(finder.Velocity, FixedVector3::Zero());
}

}  // namespace
}  // namespace romp
