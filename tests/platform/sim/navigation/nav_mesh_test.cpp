#include "platform/sim/navigation/nav_mesh.h"

#include "platform/base/json_read.h"
#include "tests/support/real_numbers.h"

namespace romp {
namespace {

/// A U of corridors two units wide, open towards -Z, and an island off its right arm that a link leads to.
NavMesh Corridors() {
    return ReadJsonAs<NavMesh>(Json::Parse(R"({
        "Vertices": [[0,0,0], [2,0,0], [2,0,8], [0,0,10], [8,0,8], [10,0,10], [8,0,0], [10,0,0],
                     [8,0,-3], [12,0,-3], [8,0,-9]],
        "Triangles": [[0,1,2], [0,3,2], [2,3,4], [3,4,5], [4,5,6], [5,7,6], [8,9,10]],
        "Links": [{"Start": [9,0,0.5], "End": [9,0,-4]}]})",
                                           "mesh"));
}

void ExpectPath(const FixedVector3& from, const FixedVector3& to, const std::vector<Waypoint>& expected,
                size_t room = 8) {
    std::vector<Waypoint> path(room);
    ASSERT_EQ(Corridors().FindPath(from, to, path), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_TRUE(IsNear(path[index].Position, expected[index].Position, 0.001));
        EXPECT_EQ(path[index].Flags, expected[index].Flags);
    }
}

using enum WaypointFlags;

TEST(NavMesh, GoesStraightWhereItCanAndHugsTheCornersWhereItCannot) {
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

}  // namespace
}  // namespace romp
