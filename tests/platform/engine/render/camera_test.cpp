#include "platform/engine/render/camera/camera.h"

#include <gtest/gtest.h>

#include "platform/engine/render/camera/timeline.h"
#include "platform/engine/render/physics/box_volume.h"
#include "platform/engine/render/physics/falling_body.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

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
    EXPECT_NEAR(eye.Position().z, -2.65f, 0.05f);

    app.Object("Wall").Destroy();
    app.Step(3);
    EXPECT_GT(eye.Position().z, -4);
    app.RunFor(3);
    EXPECT_NEAR(eye.Position().z, -6, 0.01f);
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
        app.Step(60);
        EXPECT_LT(glm::distance(eye.Position(), {10, 9, 20}), 0.1f);
        if (skipped) intro.Pause();
        app.Step();
        EXPECT_LT(glm::distance(eye.Position(), {10, 9, 20}), 1);
        app.RunFor(2);

        EXPECT_FALSE(intro.IsPlaying());
        EXPECT_EQ(finishes, skipped ? 0 : 1);
        EXPECT_LT(glm::distance(eye.Position(), {0, 0, -6}), 0.01f);
    }
}

TEST(BoxVolume, ATappedToyJumpsAndComesBackToItsPodium) {
    TestEngine app;
    app.Open(R"([
        {"Position": [0, 0, -10], "Camera": {"FieldOfView": 90}},
        {"Position": [5, 0, -2], "BoxVolume": {"Size": [9, 9, 1], "IsZone": true}},
        {"Layer": "Ground", "Position": [5, -0.7, 0], "BoxVolume": {}},
        {"Name": "Toy", "Position": [5, 1, 0], "BoxVolume": {"Center": [0, 0.5, 0]}, "FallingBody": {}}])");
    const Transform& toy = app.Object("Toy").GetTransform();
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
    EXPECT_NEAR(toy.Position().y, -0.2f, 0.001f);
}

}  // namespace
}  // namespace romp
