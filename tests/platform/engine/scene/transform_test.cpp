/*
 * Checks the conventions for rotations and the way transforms combine along a chain of parents.
 * Expected values are worked out by hand and compared with a small tolerance.
 */
#include <gmock/gmock.h>

#include "tests/support/test_engine.h"

namespace romp {
namespace {

// Compares by distance, as rotations leave rounding errors. It serves for Euler angles too, in
// degrees.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vector3(x, y, z)) < 1e-2f;
}

TEST(Geometry, EulerAnglesRollThenPitchThenYaw) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * WorldForward, IsAt(1, 0, 0));
    EXPECT_THAT(FromEuler({90, 0, 0}) * WorldForward, IsAt(0, -1, 0));
    // Only this case shows the order. Roll takes right to up, (0, 1, 0), pitch takes that to
    // forward, (0, 0, 1), and yaw takes that to (1, 0, 0).
    EXPECT_THAT(FromEuler({90, 90, 90}) * WorldRight, IsAt(1, 0, 0));

    EXPECT_THAT(ToEuler(FromEuler({-30, 200, 15})), IsAt(330, 200, 15));
    // At a pitch of 90, yaw and roll turn about the same axis, so many pairs describe one
    // rotation. The answer with no roll is expected.
    EXPECT_THAT(ToEuler(FromEuler({90, 40, 0})), IsAt(90, 40, 0));
    EXPECT_THAT(ToEuler(Facing({-1, -1, 0})), IsAt(45, 270, 0));
    EXPECT_THAT(Facing(WorldUp) * WorldForward, IsAt(0, 1, 0));
}

TEST(Transform, ChildrenFollowTheirParentsAndKeepTheirPlaceWhenMoved) {
    TestEngine app;
    app.Open(R"([{"Name": "Cart", "Position": [10, 0, 0], "Rotation": [0, 90, 0], "Scale": 2,
                  "Children": [{"Children": [{"Name": "Rider", "Position": [0, 0, 1]}]}]},
                 {"Name": "Tower", "Position": [0, 5, 0], "Rotation": [20, 30, 40], "Scale": 4}])");
    Transform& rider = app.Object("Rider").GetTransform();
    // The cart's scale doubles the offset of 1 and its yaw turns it from z to x: 10 + 2 = 12. The
    // unnamed object between them changes nothing.
    EXPECT_THAT(rider.Position(), IsAt(12, 0, 0));

    const auto revision = rider.Revision();
    app.Object("Cart").GetTransform().Turn(WorldUp, 90);
    // The revision must change even though only a distant parent moved, or whoever compares it
    // would miss the movement.
    EXPECT_NE(rider.Revision(), revision);
    EXPECT_THAT(rider.Position(), IsAt(10, 0, -2));

    rider.Object().SetParent(&app.Object("Tower"));
    EXPECT_THAT(rider.Position(), IsAt(10, 0, -2));
    EXPECT_THAT(rider.Forward(), IsAt(0, 0, -1));
    // World scale is kept as well, so under a Tower of scale 4 the local scale has to become 0.5.
    EXPECT_THAT(rider.Scale(), IsAt(2, 2, 2));
    // Rider is now below Tower, so this would close a loop.
    EXPECT_THROW(app.Object("Tower").SetParent(&rider.Object()), std::logic_error);
}

}  // namespace
}  // namespace romp
