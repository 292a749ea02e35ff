/*
 * Drops, rolls, shoots and crowds balls in small playgrounds and checks where they end up and
 * which contacts are reported. Each test builds its own level, runs it at 60 ticks a second and
 * reads positions and velocities back. Run calls a test's function after each tick, so a condition
 * can be checked all along the way. The lists of collisions, collision entries and trigger entries
 * grow from tick to tick until a test clears them.
 */
#include <algorithm>

#include "tests/platform/sim/physics/playground.h"
#include "tests/support/json_errors.h"

namespace romp {
namespace {

/// Thin walls whose inner faces are 8 from the origin, under a roof.
const std::string Pitch = TiledFloor + AndBox("8.05, 5, 0", "0.1, 10, 17") + AndBox("-8.05, 5, 0", "0.1, 10, 17") +
                          AndBox("0, 5, 8.05", "17, 10, 0.1") + AndBox("0, 5, -8.05", "17, 10, 0.1") +
                          AndBox("0, 10, 0", "17, 0.1, 17");

TEST(Ball, BouncesLowerEachTimeAndComesToRest) {
    Playground ground{TiledFloor};
    const EntityHandle ball = ground.AddBall({1, 6, 1});
    ground.BodyOf(ball).Drag = 0;
    Fixed rebound;
    ground.Run(300, [&] {
        // Heights count only from the first contact on, or the drop from Y 6 would win the
        // maximum.
        if (!ground.CollisionEntries.empty()) rebound = Max(rebound, ground.PositionOf(ball).Y - 1);
    });
    // The centre falls 5, from Y 6 to Y 1. A bounce that keeps 0.6 of the speed regains 0.6 * 0.6
    // of the height, so the rebound is about 1.8.
    EXPECT_NEAR(Real(rebound), 5 * 0.6 * 0.6, 0.15);
    EXPECT_EQ(ground.PositionOf(ball), (FixedVector3{1, 1, 1}));
    EXPECT_EQ(ground.BodyOf(ball).Velocity, FixedVector3::Zero());

    ground.Collisions.clear();
    ground.CollisionEntries.clear();
    // A resting ball still touches the floor, so ten ticks give ten collisions but no new entry.
    ground.Run(10);
    EXPECT_TRUE(ground.CollisionEntries.empty());
    ASSERT_EQ(ground.Collisions.size(), 10u);
    EXPECT_EQ(ground.Collisions[0].First, ball);
    EXPECT_EQ(ground.Collisions[0].Point, (FixedVector3{1, 0, 1}));
}

TEST(Ball, RollsStraightAcrossSeamsWithoutSlippingUntilItStops) {
    Playground ground{TiledFloor};
    const EntityHandle ball = ground.AddBall({-12, 1, 0.1_fx}, {8, 0, 0});
    const SimBody& body = ground.BodyOf(ball);
    const auto staysOnItsLine = [&] {
        ASSERT_TRUE(IsNear(ground.PositionOf(ball), {ground.PositionOf(ball).X, 1, 0.1_fx}, 0.002));
    };
    ground.Run(60, staysOnItsLine);
    EXPECT_GT(body.Velocity.X, 3);
    // With radius 1, rolling without slipping makes the angular speed equal to the speed. Rolling
    // towards +X turns the ball negatively about Z.
    EXPECT_NEAR(Real(body.AngularVelocity.Z), -Real(body.Velocity.X), 0.05);

    ground.Run(500, staysOnItsLine);
    EXPECT_EQ(body.Velocity, FixedVector3::Zero());
    EXPECT_EQ(body.AngularVelocity, FixedVector3::Zero());
}

TEST(Ball, RollsDownASlope) {
    Playground ground{TiledFloor + AndBox("0, 0, 0", "6, 0.5, 30", "-8, 0, 0")};
    const EntityHandle ball = ground.AddBall({0, 3, 10});
    ground.Run(240);
    EXPECT_LT(ground.PositionOf(ball).Z, 3);
}

TEST(Ball, GoesAwayFromTheCharacterThatRunsIntoIt) {
    for (const Fixed side : {-0.7_fx, 0_fx, 0.7_fx}) {
        Playground ground{TiledFloor};
        const EntityHandle hero = ground.AddCharacter({0, 0, -4});
        const EntityHandle ball = ground.AddBall({side, 1, 0});
        ground.Heading = FixedVector3::Forward();
        ground.Run(50, [&] { ASSERT_GT(ground.MoverOf(hero).Velocity.Z, 0); });

        // At the kick the centres are 1.4 apart, the ball's radius 1 plus the character's 0.4, and
        // 1.4 squared is 1.96. A side of 0.7 leaves a forward part of about 1.21, which is 30
        // degrees off straight ahead.
        const FixedVector3 expected{side, 0, Sqrt(1.96_fx - side * side)};
        EXPECT_LT(Angle(ground.BodyOf(ball).Velocity, expected), 4);
        EXPECT_GT(ground.BodyOf(ball).Velocity.Length(), 4);
        const auto kick = std::ranges::find(ground.Collisions, hero, &Collision::Second);
        ASSERT_NE(kick, ground.Collisions.end());
        EXPECT_LT(Angle(kick->Normal, expected), 4);
    }
}

TEST(Ball, StaysInsideTheWallsHoweverItIsShotOrCrowded) {
    Playground ground{Pitch};
    SimRandom random{9};
    std::vector<EntityHandle> balls;
    while (balls.size() < 4) balls.push_back(ground.AddBall({0, 3, 0}, {}, balls.size() % 2 ? 1 : 0.5_fx));
    for (int count = 0; count < 12; ++count)
        ground.MoverOf(ground.AddCharacter(RandomVector(random, 7).Flattened())).MaxSpeed = 8;

    ground.Run(3600, [&] {
        if (ground.Frame->Number() % 150 == 1) ground.Heading = RandomVector(random, 100);
        if (ground.Frame->Number() % 400 == 0)
            ground.BodyOf(balls[random.Next(0, 4)]).AddForce(RandomVector(random, 9000));
        for (auto [entity, transform, collider] : ground.Frame->Each<SimTransform, SimCollider>()) {
            // The half width is added to the centre's larger distance, so it is the outer side
            // that may not pass the wall's face at 8, with 0.01 allowed for error.
            ASSERT_LT(Max(Abs(transform.Position.X), Abs(transform.Position.Z)) + collider.Shape.HalfSize.X, 8.01_fx);
            ASSERT_GT(transform.Position.Y, -0.01_fx);
        }
    });
}

TEST(Ball, TwoBallsShareTheirMomentumAndAreReportedOnce) {
    for (const bool firstMoves : {true, false}) {
        Playground ground{""};
        const EntityHandle first = ground.AddBall({0, 0, 0}, {firstMoves ? 10 : 0, 0, 0});
        const EntityHandle second = ground.AddBall({3, 0, 0}, {firstMoves ? 0 : -10, 0, 0});
        ground.BodyOf(first).Drag = ground.BodyOf(second).Drag = 0;
        ground.Run(20);
        // The balls part at 0.6 of their closing speed of 10, so their speeds end 6 apart and
        // still add up to 10: 2 and 8.
        EXPECT_NEAR(Real(ground.BodyOf(first).Velocity.X), firstMoves ? 2 : -8, 0.05);
        EXPECT_NEAR(Real(ground.BodyOf(second).Velocity.X), firstMoves ? 8 : -2, 0.05);
        EXPECT_EQ(ground.CollisionEntries.size(), 1u);
    }
}

TEST(Ball, IsKnockedAwayByAMovingBody) {
    Playground ground{TiledFloor};
    const EntityHandle ball = ground.AddBall({0, 1, 0});
    const EntityHandle bat = ground.AddKinematic({-2, 1, 0}, {SimShape::Box({1, 2, 2})});
    ground.Run(12, [&] { ground.PositionOf(bat).X += 0.1_fx; });
    EXPECT_GT(ground.BodyOf(ball).Velocity.X, 5);
}

TEST(Ball, EntersATriggerOnceEachTimeEvenAtFullSpeed) {
    Playground ground{Pitch};
    const EntityHandle goal =
        ground.AddKinematic({0, 5, 0}, {.Shape = SimShape::Box({0.01_fx, 10, 16}), .IsTrigger = true});
    // At 70 units a second the ball covers about 1.17 in a tick, more than its own width of 0.5
    // and the trigger's 0.01 together, so it can be clear of the trigger at the end of every tick.
    const EntityHandle ball = ground.AddBall({-4, 5, 0}, {70, 0, 0}, 0.25_fx);
    ground.Run(9);
    ASSERT_EQ(ground.TriggerEntries.size(), 1u);
    EXPECT_EQ(ground.TriggerEntries[0].First, goal);
    EXPECT_EQ(ground.TriggerEntries[0].Second, ball);

    ground.PositionOf(ball) = {0, 3, 0};
    ground.BodyOf(ball).Velocity = {};
    ground.Run(120);
    EXPECT_EQ(ground.TriggerEntries.size(), 2u);
}

TEST(Ball, ABodyThatIsNotASphereIsRefusedAtLoad) {
    EXPECT_EQ(JsonErrorOf([] { Playground{R"({"SimCollider": {"Shape": {"Box": [1, 1, 1]}}, "SimBody": {}})"}; }),
              "assets/levels/Playground.json: objects[0].SimBody: needs a SimCollider that is a solid Sphere without "
              "an Offset");
}

}  // namespace
}  // namespace romp
