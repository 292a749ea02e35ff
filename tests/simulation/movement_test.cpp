/*
 * Drives single characters by held or tapped input and checks jumping, sprinting, climbing,
 * falling and riding platforms. Each test builds a tiny level, advances it by an exact number of
 * ticks, 60 to the second, and then reads components or counts events. Levels are in fixed point,
 * so positions that must not change at all are compared exactly, and only computed ones get a
 * tolerance.
 */
#include <gmock/gmock.h>

#include "platform/sim/physics/character_mover.h"
#include "simulation/model/platform_components.h"
#include "tests/support/test_match.h"

namespace romp {
namespace {

constexpr FixedVector2 Ahead{0, 1};

TEST(Movement, OneMoreJumpInTheAirAndNoThird) {
    TestMatch match{FlatGround()};
    TestPlayer player = match.Join();

    // All three presses fall within 15 ticks, before the character can land, so the third finds
    // both jumps used.
    for (int press = 0; press < 3; ++press) player.Tap(InputButtons::Jump).Wait(5);
    EXPECT_EQ(match.Count<EventPlayerJump>(), 2);

    player.Wait(90).Hold(InputButtons::Jump).Wait(120);
    EXPECT_EQ(match.Count<EventPlayerJump>(), 3) << "a held button jumps once";
}

TEST(Movement, WalkingOffAnEdgeLeavesOneJump) {
    TestMatch match{FlatGround()};
    TestPlayer player = match.Join().Teleport({0, 0, 99}).Steer(Ahead).Wait(30);

    player.Tap(InputButtons::Jump).Wait(3).Tap(InputButtons::Jump);

    EXPECT_EQ(match.Count<EventPlayerJump>(), 1);
}

TEST(Movement, BeforeTheStartCharactersOnlyFallAndNothingHurtsThem) {
    // The lava reaches from -1 to 1 in height and so covers the place where the character lands.
    // The match waits for a player who is never made ready.
    TestMatch match{FlatGround(R"({"Position": [0, 3, 0], "SpawnPoint": {}},
        {"StaticCollider": {"Shape": {"Box": [9, 2, 9]}, "Tag": "Lava", "IsTrigger": true}})",
                               R"("WaitAllPlayersReady": true)")};
    TestPlayer player = match.Join().Steer(Ahead).Hold(InputButtons::Jump).Wait(60);

    EXPECT_EQ(player.Position().XZ(), FixedVector2::Zero());
    EXPECT_NEAR(Real(player.Position().Y), 0, 0.01);
    EXPECT_FALSE(player.Get<DeathState>().IsDead);
}

TEST(Sprint, AFullBarLastsFiveSecondsAndRefillsInTenOnceTheButtonIsLetGo) {
    TestMatch match{FlatGround()};
    TestPlayer player = match.Join().Hold(InputButtons::Sprint).Wait(30);
    // A reference, not a copy: the checks below read the current values after each Wait.
    const SprintController& sprint = player.Get<SprintController>();
    EXPECT_EQ(sprint.Stamina, 1) << "standing still costs nothing";
    EXPECT_EQ(match.Count<EventOnStaminaValueChanged>(), 1);

    // The bar lasts 300 ticks of movement. After 290 a little is left, and the 60 that follow
    // empty it.
    player.Steer(Ahead).Wait(290);
    EXPECT_EQ(sprint.State, MovementState::Sprinting);
    EXPECT_NEAR(Real(player.Get<CharacterMover>().Velocity.Z), 8, 0.01);

    player.Wait(60);
    EXPECT_EQ(sprint.Stamina, 0);
    EXPECT_EQ(sprint.State, MovementState::Walking);

    // Half a second of rest refills a twentieth of the bar, which is not enough for a new sprint.
    player.Release().Wait(30).Hold(InputButtons::Sprint).Wait(5);
    EXPECT_EQ(sprint.State, MovementState::Running) << "too tired to start another sprint";

    player.Release().Steer({}).Wait(600);
    EXPECT_EQ(match.Events<EventOnStaminaValueChanged>().back().NormalizedStamina, 1);
}

TEST(Climbing, OnlyAnUntaggedBoxOrAPlatformAtChestHeightIsClimbed) {
    // The boxes are centred on height 0, so 2.1 puts the top at 1.05, within reach, and 2.6 puts
    // it at 1.3, out of reach. A moving collider counts only when it is also a Platform.
    const std::pair<std::string, bool> ledges[] = {
        {R"("StaticCollider": {"Shape": {"Box": [4, 2.1, 4]}})", true},
        {R"("StaticCollider": {"Shape": {"Box": [4, 2.1, 4]}, "Tag": "Wall"})", false},
        {R"("StaticCollider": {"Shape": {"Box": [4, 2.6, 4]}})", false},
        {R"("SimCollider": {"Shape": {"Box": [4, 2.1, 4]}}, "Platform": {"Config": {}})", true},
        {R"("SimCollider": {"Shape": {"Box": [4, 2.1, 4]}})", false},
    };
    for (const auto& [ledge, climbs] : ledges) {
        TestMatch match{FlatGround(R"({"Position": [0, 0, 3], )" + ledge + "}")};
        TestPlayer player = match.Join().Steer(Ahead).Wait(20).Steer({}).Wait(90);

        EXPECT_NEAR(Real(player.Position().Y), climbs ? 1.05 : 0, 0.05) << ledge;
        EXPECT_FALSE(player.Get<PlayerPlatformController>().ClimbUp);
    }
}

TEST(Climbing, TheDeadDoNotClimbAndARespawnEndsAClimb) {
    TestMatch match{FlatGround(R"({"Position": [0, 0, 3], "StaticCollider": {"Shape": {"Box": [4, 2.1, 4]}}})")};
    TestPlayer player = match.Join().Steer(Ahead).Wait(20).Steer({});
    ASSERT_TRUE(player.Get<PlayerPlatformController>().ClimbUp);

    // Sent in the middle of the climb. If the climb outlived the respawn, the character would be
    // moved away from the start point.
    player.Send(CommandRespawnEntity{player.Character()}).Wait(30);
    EXPECT_TRUE(IsNear(player.Position(), {0, 0, 0}, 0.01));

    player.Get<DeathState>().IsDead = true;
    player.Teleport({0, 0, 0.55_fx}).Wait(30);
    EXPECT_EQ(player.Position().Y, 0);
}

TEST(Falling, ALongFallIsReportedOnceAndAHopNotAtAll) {
    TestMatch match{FlatGround()};
    TestPlayer player = match.Join().Tap(InputButtons::Jump).Wait(60);
    EXPECT_EQ(match.Count<EventOnCharacterFalling>(), 0);

    player.Teleport({0, 20, 0}).Wait(120);
    EXPECT_EQ(match.Count<EventOnCharacterFalling>(), 1);
    // The count covers the whole match, so the landing after the hop raised no event either.
    EXPECT_EQ(match.Count<EventOnCharacterLanded>(), 1);
}

// The curve rises from 0 to 2 in two seconds and the amplitude doubles it, so the platform travels
// 4 units along X in 120 ticks and then returns. Its top is at height 0.
const std::string Ferry = R"({"Position": [0, -0.5, 0], "SimCollider": {"Shape": {"Box": [4, 1, 4]}},
    "Platform": {"Config": {"MovementAmplitude": 2, "MovementAxis": "X", "XMovementCurve": [[0, 0], [2, 2]]}}})";

TEST(Platforms, GoThereAndBackAndCarryTheirRider) {
    TestMatch match{TestLevel{Ferry}};
    TestPlayer player = match.Join();
    const FixedVector3& ferry = match.Frame().Get<SimTransform>(match.First<Platform>()).Position;
    const Fixed offset = player.Position().X - ferry.X;

    player.Wait(118);
    EXPECT_NEAR(Real(ferry.X), 4, 0.01);
    EXPECT_EQ(player.Position().X - ferry.X, offset);

    player.Wait(120);
    EXPECT_NEAR(Real(ferry.X), 0, 0.01);
}

TEST(Platforms, AJumperKeepsThePlatformsMotionWhileItFades) {
    TestMatch match{TestLevel{Ferry}};
    TestPlayer player = match.Join().Tap(InputButtons::Jump).Wait(1);
    const Fixed takeOff = player.Position().X;

    player.Wait(30);

    // Half a second at 2 units a second, fading from all to half.
    EXPECT_NEAR(Real(player.Position().X - takeOff), 0.75, 0.03);
}

TEST(Platforms, TheirMotionStaysBehindWhenARiderRespawns) {
    TestMatch match{TestLevel{Ferry}};
    TestPlayer player = match.Join().Wait(10);
    // Far from the platform and high in the air, where no ground could stop a leftover sideways
    // speed.
    player.Get<RespawnPosition>().position = {30, 9, 0};

    player.Send(CommandRespawnEntity{player.Character()}).Wait(30);

    EXPECT_EQ(player.Position().X, 30);
}

TEST(Platforms, TheirMotionDoesNotDragAJumperAlongAFixedLedge) {
    // The ledge's face is at Z = 0.45 and its top at 2, too high to climb from the platform but
    // reachable in a jump. It stands still, so X must stay exact from the moment ClimbUp is set.
    TestMatch match{
        TestLevel{Ferry + R"(, {"Position": [0, 0, 1.45], "StaticCollider": {"Shape": {"Box": [20, 4, 2]}}})"}};
    TestPlayer player = match.Join().Tap(InputButtons::Jump);
    ASSERT_TRUE(match.RunUntil([&] { return player.Get<PlayerPlatformController>().ClimbUp; }, 60));
    const Fixed grip = player.Position().X;

    EXPECT_EQ(player.Wait(30).Position().X, grip);
}

}  // namespace
}  // namespace romp
