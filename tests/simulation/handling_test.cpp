// How the physics and the rules feel together, with the shipped character.

#include <fmt/core.h>

#include "platform/sim/physics/character_mover.h"
#include "platform/sim/physics/sim_body.h"
#include "simulation/model/character_components.h"
#include "simulation/model/platform_components.h"
#include "tests/support/real_numbers.h"
#include "tests/support/test_match.h"

namespace romp {
namespace {

// The arguments are the inside of JSON arrays and of the Config object, without brackets, so two
// configs can be joined with a comma. Doubled braces come out of fmt as single ones.
std::string PlatformAt(std::string_view position, std::string_view size, std::string_view config) {
    return fmt::format(
        R"({{"Position": [{}], "SimCollider": {{"Shape": {{"Box": [{}]}}}}, "Platform": {{"Config": {{{}}}}}}})",
        position, size, config);
}

constexpr std::string_view Turning = R"("RotationAmplitude": 360, "RotationCurve": [[0, 0], [6, 1]])";
constexpr std::string_view Sliding = R"("MovementAmplitude": 6, "MovementAxis": ["X", "Y"],
    "XMovementCurve": [[0, 0], [2, 1, "InOut"]], "YMovementCurve": [[0, 0], [1, -1]])";

// Takes the platform's turn out of the offset: with the platform turned 90 degrees about Y, a
// rider at (2, 0, 0) from its centre is at the local (0, 0, 2). It uses the first platform found,
// so the level should hold just one.
FixedVector3 PlaceOnPlatform(TestMatch& match, const TestPlayer& player) {
    const auto& platform = match.Frame().Get<SimTransform>(match.First<Platform>());
    return platform.Rotation.Inverse() * (player.Position() - platform.Position);
}

TEST(Handling, ARiderKeepsItsSpotOnAMovingOrTurningPlatformForAMinute) {
    for (const std::string& config :
         {std::string{Turning}, std::string{Sliding}, fmt::format("{}, {}", Turning, Sliding)}) {
        TestMatch match{TestLevel{PlatformAt("3, -0.25, 0", "10, 0.5, 10", config)}};
        TestPlayer player = match.Join().Wait(60);
        const FixedVector3 spot = PlaceOnPlatform(match, player);

        for (int tick = 0; tick < 3600; ++tick) {
            ASSERT_TRUE(player.Wait(1).Get<CharacterMover>().Grounded) << tick << config;
            // Compared with the spot after 60 ticks of settling, not with the previous tick, so
            // slow creep over the 3600 ticks adds up and fails.
            ASSERT_TRUE(IsNear(PlaceOnPlatform(match, player), spot, 0.02)) << tick << config;
        }
    }
}

TEST(Handling, AClimbFromAJumpEndsStandingOnTheLedge) {
    for (const FixedVector2 approach : {FixedVector2{0, 1}, FixedVector2{0.5_fx, 1}}) {
        TestMatch match{FlatGround(R"({"Position": [0, 0, 6], "StaticCollider": {"Shape": {"Box": [20, 4.8, 10]}}})")};
        TestPlayer player = match.Join().Steer(approach).Wait(20).Tap(InputButtons::Jump);
        const bool& climbing = player.Get<PlayerPlatformController>().ClimbUp;
        ASSERT_TRUE(match.RunUntil([&] { return climbing; }, 40));
        player.Steer({});
        ASSERT_TRUE(match.RunUntil([&] { return !climbing; }));

        const FixedVector3 top = player.Position();
        EXPECT_FALSE(match.RunUntil([&] { return player.Position().Y > top.Y; }, 60)) << "the jump is spent";
        EXPECT_TRUE(player.Get<CharacterMover>().Grounded);
        // The box is 4.8 high and centred at 0, so its top lies at 2.4. X and Z must still be
        // those at the end of the climb.
        EXPECT_TRUE(IsNear(player.Position(), {top.X, 2.4_fx, top.Z}, 0.05));
    }
}

TEST(Handling, AFastDeadlySweeperKillsAStandingCharacter) {
    TestMatch match{
        FlatGround(R"({"Position": [7, 0.6, 0], "SimCollider": {"Shape": {"Box": [0.2, 0.2, 16]}, "UserTag": 1},
        "Platform": {"Config": {"RotationAmplitude": 360, "RotationCurve": [[0, 0], [1.5, 1]]}}})")};
    // At 360 degrees in 1.5 seconds the bar turns 4 degrees a tick and needs about 23 ticks for
    // the 90 that bring it across the character, 7 units from its centre. There it covers about
    // 0.49 units a tick, more than its own width of 0.2.
    const TestPlayer player = match.Join().Wait(25);
    EXPECT_TRUE(player.Get<DeathState>().IsDead);
}

TEST(Handling, ARunKicksTheBallAheadFasterThanTheRunner) {
    TestMatch match{FlatGround(R"({"Position": [0, 1, 4], "SimCollider": {"Shape": {"Sphere": 1}}, "SimBody": {},
        "ForceReceiver": {"ForceLimit": 5}})")};
    TestPlayer player = match.Join().Steer({0, 1});
    const auto& ball = match.Frame().Get<SimBody>(match.First<SimBody>());
    ASSERT_TRUE(match.RunUntil([&] { return ball.Velocity.Z > 0; }));

    player.Wait(20);
    EXPECT_LT(Angle(ball.Velocity, FixedVector3::Forward()), 1);
    EXPECT_GT(ball.Velocity.Z, 5.5_fx);
    // Exactly the running speed: pushing the ball costs the runner nothing.
    EXPECT_EQ(player.Get<CharacterMover>().Velocity.Z, 5);
}

}  // namespace
}  // namespace romp
