/*
 * Checks where the eye ends up when a FollowCamera meets walls and ledges, when a Timeline borrows
 * the camera, and what a ray through the screen hits among box volumes. The scenes are JSON
 * strings, some with an obstacle spliced in, and Open already runs a first frame, so positions can
 * be read right after it. Most follow tests then move something, step the engine and measure the
 * eye against the runner or cast a ray between the two.
 */
#include "platform/engine/render/camera/camera.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/engine/render/camera/timeline.h"
#include "platform/engine/render/physics/box_volume.h"
#include "platform/engine/render/physics/falling_body.h"
#include "platform/engine/render/stage.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

// The runner stands at the origin, so the free eye rests at z -6. The wall fills z -5 to -3,
// between the two, but starts inactive so that a test can bring it in later.
constexpr std::string_view Chase = R"([
    {"Name": "Runner"},
    {"Name": "Wall", "Active": false, "Position": [0, 0, -4], "Model": {"Shape": "Box", "Size": [9, 9, 2]}},
    {"Name": "Eye", "Camera": {}, "FollowCamera": {"Target": "Runner", "Distance": 6, "Offset": [0, 0, 0]},
     "Timeline": {"Path": [[0, 20, 50], [10, 9, 20], [0, 3, -8]], "LookAt": [[0, 0, 0]], "Duration": 2}}])";

TEST(FollowCamera, StaysInFrontOfAWallAndBacksAwayWhenItIsGone) {
    TestEngine app;
    app.Open(Chase);
    const Transform& eye = app.Object("Eye").GetTransform();
    EXPECT_FLOAT_EQ(eye.Position().z, -6);

    app.Object("Wall").SetActive(true);
    app.Step();
    // The near face of the wall is at z -3, and the eye stops about 0.35 short of it within a
    // single frame.
    EXPECT_NEAR(eye.Position().z, -2.65f, 0.05f);

    app.Object("Wall").Destroy();
    app.Step(3);
    // Closing in is immediate but backing away is gradual: three frames after the wall is gone the
    // eye must still be nearer than 4.
    EXPECT_GT(eye.Position().z, -4);
    app.RunFor(3);
    EXPECT_NEAR(eye.Position().z, -6, 0.01f);
}

/// Whether nothing solid stands between the eye and what it follows.
testing::AssertionResult Sees(const Transform& eye, const Transform& runner) {
    const Vector3 way = eye.Position() - runner.Position();
    // Cast from the runner's own position, not from the point looked at above it, and no farther
    // than the eye, so that solids behind the camera don't count.
    const auto hit = CurrentStage().Solids.Cast({runner.Position(), DirectionOf(way)}, glm::length(way));
    if (!hit) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "hidden " << hit->Distance << " from the runner";
}

std::string Behind(std::string_view obstacle) {
    // Doubled braces are literal ones for fmt::format, and the single pair takes the obstacle as
    // one more object of the scene. The runner's pitch of 20 degrees puts the free eye above and
    // behind it.
    return fmt::format(R"([{{"Name": "Runner", "Position": [0, 1, 0], "Rotation": [20, 0, 0]}}, {},
        {{"Name": "Eye", "Camera": {{}}, "FollowCamera": {{"Target": "Runner", "Distance": 6, "Offset": [0, 0.8, 0]}}}}])",
                       obstacle);
}

TEST(FollowCamera, LooksOverALedgeAndRisesAgainstAWallRatherThanComeClose) {
    struct Case {
        std::string_view Obstacle;
        float Nearest, Farthest;  // From the point looked at.
    };
    // In the first case the line of sight leaves (0, 1.8, 0) at 20 degrees and is 3.26 high at z
    // -4, just over the top at 3.1. The line from the body at height 1 to the same eye is only
    // 3.02 high there, so it is blocked. In the third, the line is 2.89 high at z -3, just under
    // the top at 3, so a small rise clears it at nearly full distance.
    const Case cases[]{
        // Its top is just below the line of sight, and hides the robot's body from the eye.
        {R"({"Position": [0, 0.55, -8], "Model": {"Shape": "Box", "Size": [12, 5.1, 8]}})", 5.9f, 6},
        {R"({"Position": [0, 5, -2.2], "Model": {"Shape": "Box", "Size": [12, 20, 2]}})", 2.4f, 6},
        {R"({"Position": [0, 2, -4], "Model": {"Shape": "Box", "Size": [12, 2, 2]}})", 5.9f, 6},
    };
    for (const auto& [obstacle, nearest, farthest] : cases) {
        SCOPED_TRACE(obstacle);
        TestEngine app;
        app.Open(Behind(obstacle));
        const Transform& eye = app.Object("Eye").GetTransform();
        const Transform& runner = app.Object("Runner").GetTransform();
        app.RunFor(1);
        const float distance = glm::distance(eye.Position(), runner.Position() + Vector3{0, 0.8f, 0});
        EXPECT_GE(distance, nearest);
        EXPECT_LE(distance, farthest + 0.01f);
        EXPECT_TRUE(Sees(eye, runner));
    }
}

TEST(FollowCamera, KeepsTheRobotInSightUnderALedgeAndWhileItClimbsOverOne) {
    struct Case {
        std::string_view Ledge;
        Vector3 From, To;  // Where the robot is, and where it has gone a moment later.
    };
    // In the second case the point looked at has to rise from 1.6 to 3.7. Its height lags by 0.5
    // but its depth by 0.02, so it reaches z 0.4 while still below the ledge's top at 2.
    const Case cases[]{
        // The point looked at, above its head, is inside the ledge.
        {R"({"Position": [0, 2, 0], "Model": {"Shape": "Box", "Size": [12, 1, 6]}})", {0, 1, -6}, {0, 1, 0}},
        // The point looked at trails the climb, through the ledge's edge.
        {R"({"Position": [0, 0, 5], "Model": {"Shape": "Box", "Size": [12, 4, 10]}})",
         {0, 0.8f, -0.5f},
         {0, 2.9f, 0.4f}},
    };
    for (const auto& [ledge, from, to] : cases) {
        SCOPED_TRACE(ledge);
        TestEngine app;
        app.Open(fmt::format(R"([{{"Name": "Runner", "Rotation": [20, 0, 0]}}, {},
            {{"Name": "Eye", "Camera": {{}}, "FollowCamera": {{"Target": "Runner", "Distance": 6, "Offset": [0, 0.8, 0],
                                                            "Lag": [0.02, 0.5, 0.02]}}}}])",
                             ledge));
        const Transform& eye = app.Object("Eye").GetTransform();
        Transform& runner = app.Object("Runner").GetTransform();
        runner.SetPosition(from);
        // Lets the eye settle at the first place, so that the jump to the second is the one
        // disturbance. The sixty frames after it are checked one by one, since a brief loss of
        // sight would not show in the final position.
        app.RunFor(1);
        runner.SetPosition(to);
        for (int frame = 0; frame < 60; ++frame) {
            app.Step();
            ASSERT_TRUE(Sees(eye, runner)) << frame;
        }
    }
}

TEST(FollowCamera, HoldsStillWhileAWallFlickersInAndOutOfTheWay) {
    TestEngine app;
    app.Open(Chase);
    const Transform& eye = app.Object("Eye").GetTransform();
    app.Object("Wall").SetActive(true);
    app.Step();
    const float near = eye.Position().z;
    for (int frame = 0; frame < 12; ++frame) {
        // Even frames take the wall away and odd ones put it back. One frame without it must not
        // start the eye moving outwards, or the picture would shake.
        app.Object("Wall").SetActive(frame % 2 == 1);
        app.Step();
        ASSERT_NEAR(eye.Position().z, near, 0.01f) << frame;
    }
}

TEST(Timeline, TakesTheCameraAndHandsItBackWhenItEndsOrIsSkipped) {
    for (const bool skipped : {false, true}) {
        TestEngine app;
        app.Open(Chase);
        const Transform& eye = app.Object("Eye").GetTransform();
        Timeline& intro = app.The<Timeline>();
        int finishes = 0;
        const Subscription counting = intro.OnFinished.Subscribe([&] { ++finishes; });

        intro.Play();
        // Sixty steps are half of the Duration of 2, which puts the eye on the middle of the three
        // path points.
        app.Step(60);
        EXPECT_LT(glm::distance(eye.Position(), {10, 9, 20}), 0.1f);
        if (skipped) intro.Pause();
        app.Step();
        // One frame after the end or the skip the eye is still within 1 of where it was, so the
        // camera is handed back by a glide and not a cut. A skipped timeline doesn't raise
        // OnFinished.
        EXPECT_LT(glm::distance(eye.Position(), {10, 9, 20}), 1);
        app.RunFor(2);

        EXPECT_FALSE(intro.IsPlaying());
        EXPECT_EQ(finishes, skipped ? 0 : 1);
        EXPECT_LT(glm::distance(eye.Position(), {0, 0, -6}), 0.01f);
    }
}

TEST(BoxVolume, ATappedToyJumpsAndComesBackToItsPodium) {
    TestEngine app;
    // The zone at z -2 lies between the camera and the toy, so the ray that finds the toy has to
    // pass through it. The toy's box is centred 0.5 above its position, which puts the object's
    // origin at its base.
    app.Open(R"([
        {"Position": [0, 0, -10], "Camera": {"FieldOfView": 90}},
        {"Position": [5, 0, -2], "BoxVolume": {"Size": [9, 9, 1], "IsZone": true}},
        {"Layer": "Ground", "Position": [5, -0.7, 0], "BoxVolume": {}},
        {"Name": "Toy", "Position": [5, 1, 0], "BoxVolume": {"Center": [0, 0.5, 0]}, "FallingBody": {}}])");
    const Transform& toy = app.Object("Toy").GetTransform();
    // The ray starts at the toy's base and reaches 0.1 down. Limiting it to the Ground layer keeps
    // the toy's own volume from counting as the floor.
    const auto stands = [&] { return CastAtVolumes({toy.Position(), -WorldUp}, 0.1f, Layer::Ground).has_value(); };
    app.RunFor(3);
    EXPECT_TRUE(stands());

    EXPECT_FALSE(CastAtVolumes(Camera::Main()->RayThrough({460, 370})));
    const auto tapped = CastAtVolumes(Camera::Main()->RayThrough({820, 370}));
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->Volume->Object().Name, "Toy");

    app.The<FallingBody>().Velocity = {0, 4, 0};
    app.RunFor(0.4);
    EXPECT_FALSE(stands());
    app.RunFor(3);
    // The podium's centre is at -0.7 and its top half a unit higher, at -0.2, where the toy's base
    // has to come to rest again.
    EXPECT_NEAR(toy.Position().y, -0.2f, 0.001f);
}

}  // namespace
}  // namespace romp
