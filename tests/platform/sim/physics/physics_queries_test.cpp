#include "platform/sim/physics/physics_queries.h"

#include "platform/sim/physics/static_switches.h"
#include "tests/platform/sim/physics/playground.h"

namespace romp {
namespace {

using enum QueryKinds;

TEST(PhysicsQueries, ARayFindsTheNearestOfTheKindsAndLayersAskedFor) {
    Playground ground{R"({"Position": [0, 0, 40], "StaticCollider": {"Shape": {"Box": [2, 2, 2]}, "Layer": 31}},
        {"Position": [0, 0, 20], "StaticCollider": {"Shape": {"Box": [2, 2, 30]}, "IsTrigger": true}})"};
    const EntityHandle self = ground.AddCharacter({0, -0.75_fx, 0});
    const EntityHandle ball = ground.AddBall({0, 0, 10});
    ground.AddKinematic({0, 0, 15}, {SimShape::Box({2, 2, 2})});
    SimFrame& frame = *ground.Frame;
    const auto distance = [&](QueryKinds kinds, int32_t layers = AllLayers, Fixed length = 100) {
        const std::optional<SimHit> hit = Raycast(frame, {}, {0, 0, 3}, length, kinds, layers);
        return hit ? Real(hit->Distance) : -1;
    };

    EXPECT_EQ(distance(Everything), 5);
    EXPECT_EQ(distance(Solids), 9);
    EXPECT_EQ(distance(Kinematics), 14);
    EXPECT_EQ(distance(Statics), 39);
    EXPECT_EQ(distance(Everything, INT32_MIN), 39);
    EXPECT_EQ(distance(Solids, AllLayers, 8.9_fx), -1);
    EXPECT_EQ(RaycastAll(frame, {}, {0, 0, 1}, 100, Everything).size(), 4u);
    EXPECT_EQ(Linecast(frame, {0, 0, 8}, {0, 0, -5})->Entity, self);

    frame.Get<SimCollider>(ball).Enabled = false;
    SetStaticEnabled(frame, 0, false);
    EXPECT_EQ(distance(Statics | Dynamics), -1);
}

// The sanitizer build is what catches an overflow here.
TEST(PhysicsQueries, NoRayHangsOrReportsAHitBeyondItsLength) {
    Playground ground{TiledFloor};
    ground.AddCharacter({});
    SimRandom random{10};
    for (int sample = 0; sample < 1000; ++sample) {
        const Fixed length = AwkwardVector(random).X;
        for (const SimHit& hit : RaycastAll(*ground.Frame, AwkwardVector(random), AwkwardVector(random), length)) {
            ASSERT_TRUE(hit.Distance >= 0 && hit.Distance <= Max(0, length));
        }
    }
}

}  // namespace
}  // namespace romp
