/*
 * Places colliders by hand or at random in a `Playground` level and checks what rays report about
 * them. The first test works with distances that follow from the layout, the second compares
 * `Raycast` with a search through the list from `RaycastAll`, and the third checks only the bounds
 * of a hit's distance. No tick is run, so each collider stays where it was put.
 */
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

    // The trigger is 30 long and centred at 20, so its near face is at 20 - 15 = 5. In the same
    // way the ball gives 10 - 1 = 9, the kinematic box 15 - 1 = 14 and the static box 40 - 1 = 39.
    // The direction given is 3 long, yet distances are in units of the world.
    EXPECT_EQ(distance(Everything), 5);
    EXPECT_EQ(distance(Solids), 9);
    EXPECT_EQ(distance(Kinematics), 14);
    EXPECT_EQ(distance(Statics), 39);
    // INT32_MIN has bit 31 alone set, which as a mask leaves only the static box on layer 31.
    EXPECT_EQ(distance(Everything, INT32_MIN), 39);
    EXPECT_EQ(distance(Solids, AllLayers, 8.9_fx), -1);
    // Four and not five: the character stands around the ray's origin, and a ray does not hit what
    // it starts inside.
    EXPECT_EQ(RaycastAll(frame, {}, {0, 0, 1}, 100, Everything).size(), 4u);
    EXPECT_EQ(Linecast(frame, {0, 0, 8}, {0, 0, -5})->Entity, self);

    frame.Get<SimCollider>(ball).Enabled = false;
    // Static 0 is the level's first object, the box at 40. The trigger remains, but it does not
    // count among `Statics`, or the result above would have been 5 and not 39.
    SetStaticEnabled(frame, 0, false);
    EXPECT_EQ(distance(Statics | Dynamics), -1);
}

// A ray keeps the nearest of the hits that `RaycastAll` lists, and of hits at the same distance, as on a seam between
// two tiles or where a platform lies flush with the floor, the last one listed.
TEST(PhysicsQueries, ARayKeepsTheLastListedOfItsNearestHits) {
    Playground ground{TiledFloor + AndBox("3, 1, -2", "2, 1, 2", "0, 30, 0") + AndBox("-4, 0.5, 5", "3, 1, 3")};
    for (int character = 0; character < 6; ++character) ground.AddCharacter({2 * character - 6, 0, character % 3 * 2});
    ground.AddBall({2, 1, 6});
    // Its top is at -0.25 + 0.25 = 0, level with the tiles, so that rays from above meet both at
    // the same distance.
    ground.AddKinematic({-2, -0.25_fx, -6}, {SimShape::Box({2, 0.5_fx, 2})});
    const SimFrame& frame = *ground.Frame;
    SimRandom random{3};
    int ties = 0;
    for (int sample = 0; sample < 3000; ++sample) {
        // Every other ray runs straight down from a corner or an edge of the tiles, where the ties are.
        const bool onSeam = sample % 2 == 0;
        // Tiles meet at even coordinates. X is even here, and Z is doubled when `sample % 4` is 2,
        // which puts those rays on corners where tiles meet; the others may come down along an
        // edge.
        const FixedVector3 origin = onSeam ? FixedVector3{2 * random.Next(-7, 8), random.Next(0_fx, 3),
                                                          random.Next(-7, 8) * (1 + sample % 4 / 2)}
                                           : RandomVector(random, 12);
        const FixedVector3 direction = onSeam ? FixedVector3::Down() : RandomVector(random, 1);
        const Fixed length = random.Next(0_fx, 20);
        const SimHits all = RaycastAll(frame, origin, direction, length, Everything);
        if (all.size() == 16) continue;  // It may have had to leave some out.
        std::optional<SimHit> expected;
        for (const SimHit& hit : all) {
            if (expected && hit.Distance == expected->Distance) ++ties;
            // The `<=` lets a later hit replace an earlier one at the same distance, which is the
            // rule under test.
            if (!expected || hit.Distance <= expected->Distance) expected = hit;
        }
        const std::optional<SimHit> nearest = Raycast(frame, origin, direction, length, Everything);
        ASSERT_EQ(nearest.has_value(), expected.has_value()) << "sample " << sample;
        if (!nearest) continue;
        // The cast compares only the part that says which collider was hit; the other fields
        // follow one by one, so that a failure names the one that differs.
        ASSERT_EQ(static_cast<const ColliderId&>(*nearest), static_cast<const ColliderId&>(*expected))
            << "sample " << sample;
        ASSERT_EQ(nearest->Static, expected->Static) << "sample " << sample;
        ASSERT_EQ(nearest->IsTrigger, expected->IsTrigger) << "sample " << sample;
        ASSERT_EQ(nearest->Point, expected->Point) << "sample " << sample;
        ASSERT_EQ(nearest->Normal, expected->Normal) << "sample " << sample;
        ASSERT_EQ(nearest->Distance, expected->Distance) << "sample " << sample;
    }
    // Without enough ties the test would pass without having tried the rule it is about.
    EXPECT_GT(ties, 100);
}

// The sanitizer build is what catches an overflow here.
TEST(PhysicsQueries, NoRayHangsOrReportsAHitBeyondItsLength) {
    Playground ground{TiledFloor};
    ground.AddCharacter({});
    SimRandom random{10};
    for (int sample = 0; sample < 1000; ++sample) {
        const Fixed length = AwkwardVector(random).X;
        for (const SimHit& hit : RaycastAll(*ground.Frame, AwkwardVector(random), AwkwardVector(random), length)) {
            // For a negative length the upper bound is 0, so that a hit, if there is one, can only
            // be at the origin.
            ASSERT_TRUE(hit.Distance >= 0 && hit.Distance <= Max(0, length));
        }
    }
}

}  // namespace
}  // namespace romp
