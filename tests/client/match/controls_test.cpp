/*
 * Feeds keys, touches, mouse and gamepad events into a running match and measures what the
 * character and the camera do. Most tests use SmallMatch on flat ground, while the orbit camera
 * gets a small scene of its own. Input goes in through the game helpers or UserInput, time is then
 * advanced, and only after that are positions or angles read. Movement is relative to the camera,
 * so a test that expects a world direction first fixes the camera's yaw. IsNear and Travel are the
 * shared measuring tools.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "client/match/camera/camera_follow.h"
#include "client/match/camera/camera_rotation.h"
#include "client/match/input/ui_controls.h"
#include "platform/engine/render/animation/animator.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/engine/render/effects/trail.h"
#include "tests/client/match/small_match.h"

namespace romp {
namespace {

// Compares by straight-line distance, not axis by axis, and prints the actual value on failure.
// Angles passed in are treated as plain numbers, so 355 and -5 count as 360 apart.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 0.02f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}

// Lets 0.3 seconds pass before measuring, so that getting up to speed or changing direction does
// not shorten the result. Two results can be compared only if they were measured over the same
// number of seconds.
Vector3 Travel(SmallMatch& game, double seconds = 0.5) {
    game.RunFor(0.3);
    const Vector3 from = game.Position();
    game.RunFor(seconds);
    return game.Position() - from;
}

TEST(Controls, KeysStickAndGamepadMoveAtFullSpeedAsTheCameraLooks) {
    SmallMatch game;
    game.Play();
    game.Player().Object().Find<CameraRotation>()->SetYRotation(90);

    game.Hold(Key::W);
    const Vector3 ahead = Travel(game);
    EXPECT_TRUE(IsNear(DirectionOf(ahead), WorldRight));
    game.Release(Key::W);

    // Half a deflection must cover the same distance as the W key, only backwards, so the stick's
    // strength does not scale the speed.
    game.Send(PadAxisEvent{PadAxis::LeftY, -0.5f});
    EXPECT_TRUE(IsNear(Travel(game), -ahead, 0.1f));
    game.Send(PadAxisEvent{PadAxis::LeftY, 0});

    const Vector2 stick = game.Screen.PointOf("StickBase");
    game.TouchDown(stick);
    // With the camera looking along world right, the stick's left is world forward.
    game.TouchMove(stick - Vector2{20, 0});
    EXPECT_TRUE(IsNear(Travel(game), WorldForward * glm::length(ahead), 0.1f));

    game.TouchMove(stick - Vector2{200, 0});
    // The stick pulls left and D pulls right with equal strength, so the two cancel and the player
    // stands still.
    game.Hold(Key::D);
    EXPECT_TRUE(IsNear(Travel(game), Vector3{0}));
}

TEST(Controls, AJumpPressedBetweenTwoTicksIsNotLost) {
    SmallMatch game;
    game.Play();
    int jumps = 0;
    const Subscription counting = game.The<PlayerViewProvider>().OnJump.Subscribe([&] { ++jumps; });

    for (int press = 1; press <= 4; ++press) {
        // The key is down for a quarter of a frame and up again before a whole one has passed. A
        // press takes three quarter steps, so if the run after it is a whole number of frames, the
        // four presses begin at 0, 3/4, 1/2 and 1/4 of a frame and cover each phase between ticks.
        for (const bool down : {true, false, false}) {
            UserInput().Post(KeyEvent{Key::Space, down});
            game.Get().Step(TestEngine::FrameSeconds / 4);
        }
        // Gives the jump time to end, so that the next press finds the player on the ground again.
        game.RunFor(1);
        EXPECT_EQ(jumps, press);
    }
}

TEST(Controls, TheRingShowsTheStaminaThatSprintingUses) {
    SmallMatch game;
    game.Play();
    game.Hold(Key::W);
    game.TouchDown(game.Screen.PointOf("SprintButton"));
    game.RunFor(1);

    EXPECT_THAT(game.Object("StaminaRing").Find<FilledImage>()->FillAmount, testing::Lt(0.95f));
    EXPECT_EQ(game.Player().Object().FindBelow<Trail>()->Emitting, true);
    EXPECT_EQ(game.Player().Object().FindBelow<Animator>()->Number("Speed"), 1.6f);
}

TEST(MatchCamera, TheMouseLooksByDraggingWhileFreeAndDirectlyWhileLocked) {
    SmallMatch game;
    game.Play();
    UserInput().SetPointerLocked(false);
    // The first move only places the pointer. The second crosses 100 pixels with no button held
    // and must not turn the camera.
    game.MoveMouse({600, 400});
    game.MoveMouse({700, 400});
    EXPECT_NEAR(game.CameraAngles().y, 0, 0.01);

    game.Hold(Key::MouseLeft);
    game.MoveMouse({750, 400});
    game.MoveMouse({800, 400});
    game.Release(Key::MouseLeft);
    const float dragged = game.CameraAngles().y;
    // The drag also covers 100 pixels, from 700 to 800, which makes about 0.2 degrees a pixel.
    EXPECT_NEAR(dragged, 20, 2);

    UserInput().SetPointerLocked(true);
    // The pointer's position stays at 800, 400 and only the movement is set, so a locked pointer
    // must look by the movement. 100 across adds the same 20 degrees as the drag, and -5000 is far
    // more than the pitch allows, so it ends at the clamp.
    game.Send(MouseMoveEvent{{800, 400}, {100, -5000}});
    const CameraRotation& rotation = *game.Player().Object().Find<CameraRotation>();
    EXPECT_TRUE(IsNear(game.CameraAngles(), {rotation.TopClamp + rotation.CameraAngleOverride, dragged + 20, 0}));
}

TEST(MatchCamera, TurnsByItselfOnlyWhileTheStickIsAlsoPushedForward) {
    SmallMatch game;
    game.Play();
    CameraRotation& rotation = *game.Player().Object().Find<CameraRotation>();
    // Smoothing would spread the turn over later frames and spoil the exact sum below.
    rotation.SmoothCameraMovement = false;
    rotation.CameraHorizontalMovementSpeed = 0.8f;
    const Vector2 stick = game.Screen.PointOf("StickBase");
    game.TouchDown(stick);
    // Fully to the right but one pixel backwards, so the player walks sideways and the camera must
    // stay.
    game.TouchMove(stick + Vector2{200, -1});
    game.RunFor(0.5);
    EXPECT_NEAR(game.CameraAngles().y, 0, 0.01);

    // The offset is 200 long, since 160 and 120 are 0.8 and 0.6 of it. The expected turn
    // multiplies the sideways 0.8 by the speed of 0.8 set above: 10 * 2 * 0.64 is 12.8 degrees in
    // ten steps.
    game.TouchMove(stick + Vector2{160, 120});
    const float before = game.CameraAngles().y;
    game.Step(10);
    EXPECT_NEAR(game.CameraAngles().y - before, 10 * 2 * (0.8 * 0.8), 0.05);
}

TEST(MatchCamera, TheIntroHidesTheControlsAndItsEndOrSkipMakesThePlayerReady) {
    // The empty case lets the intro run out; the others cut it short with a click or a movement
    // key.
    for (const std::optional<Key> skip : {std::optional<Key>{}, {Key::MouseLeft}, {Key::W}}) {
        SCOPED_TRACE(testing::PrintToString(skip));
        SmallMatch game{FlatGround("", R"("WaitAllPlayersReady": true)")};
        game.Enter();
        int shown = 0;
        const Subscription counting = game.The<UI_Controls>().OnEnabledUi.Subscribe([&] { ++shown; });
        game.RunFor(0.3);
        EXPECT_FALSE(game.Screen.IsShown("JumpButton"));
        EXPECT_EQ(MatchState(*game.Runner().Verified()), GameState::Start);

        if (skip) game.Press(*skip);
        game.RunFor(skip ? 0.1 : 1);
        EXPECT_TRUE(game.Screen.CanPress("JumpButton"));
        EXPECT_EQ(MatchState(*game.Runner().Verified()), GameState::Starting);
        // Runs on well past the intro's natural end, so that a skipped intro which announced the
        // controls a second time would be counted.
        game.RunFor(2);
        EXPECT_EQ(shown, 1);
    }
}

TEST(OrbitCamera, FollowsThePanelsFingerAndEscapeSwitchesIt) {
    TestGame game;
    game.Open(R"([{"Name": "Target", "Position": [1, 2, 3]},
        {"Name": "Orbit", "Rotation": [-5, 0, 0], "CameraFollow": {"target": "Target"}, "MouseLocker": {"Locked": true}},
        {"Canvas": {}, "Children": [{"CameraControllerPanel": {"joystickOutputEvent": "CameraFollow.Rotate"}}]}])");
    const Transform& camera = game.Object("Orbit").GetTransform();
    EXPECT_TRUE(UserInput().IsPointerLocked());
    EXPECT_TRUE(IsNear(camera.Position() + camera.Forward() * 10.f, {1, 2, 3}));

    // The first finger down owns the panel. The second moves 200 pixels each way and must have no
    // effect.
    game.TouchDown({600, 400});
    game.TouchDown({100, 100}, 1);
    game.TouchMove({300, 300}, 1);
    game.TouchMove({601, 400});
    game.Step(5);
    // 6 * 220 / 60 is 22 degrees of yaw. The pitch of -5 has to be written as 355 because IsNear
    // does not wrap angles.
    EXPECT_TRUE(IsNear(ToEuler(camera.Rotation()), {355, 6 * 220 / 60.f, 0}));

    game.Press(Key::Escape);
    EXPECT_FALSE(UserInput().IsPointerLocked());
    EXPECT_FALSE(game.The<CameraFollow>().IsEnabled());
}

TEST(MatchCamera, HoldsItsViewWhileAPlatformCarriesOrTurnsTheStillPlayer) {
    for (const std::string_view motion :
         {R"("RotationAmplitude": 360, "RotationCurve": [[0, 0], [6, 1]])",
          R"("MovementAmplitude": 6, "MovementAxis": ["X"], "XMovementCurve": [[0, 0], [2, 1, "InOut"]])"}) {
        SCOPED_TRACE(motion);
        // Doubled braces come out of the formatting as single ones, and the lone pair takes the
        // motion. The box is centred at x = 3 and reaches from -2 to 8, so a player at the origin
        // stands on it but off its axis, and turning it carries him along.
        SmallMatch game{FlatGround(fmt::format(R"({{"Position": [3, 0.25, 0], "Platform": {{"Config": {{{}}}}},
            "SimCollider": {{"Shape": {{"Box": [10, 0.5, 10]}}}}, "View": {{"Model": {{"Shape": "Box", "Size": [10, 0.5, 10]}}}}}})",
                                               motion))};
        game.Play();
        const Transform& eye = Camera::Main()->GetTransform();
        const Vector3 looking = eye.Forward();
        const Vector3 start = game.Position();
        for (int step = 0; step < 30; ++step) {
            game.RunFor(0.1);
            // Checked after each tenth of a second, since a view that swung away and came back
            // would pass a single check at the end.
            ASSERT_TRUE(IsNear(eye.Forward(), looking, 0.002f)) << step;
        }
        // Without this the test would also pass if the platform had never moved.
        EXPECT_GT(glm::distance(game.Position(), start), 1) << "the platform has carried the player";
    }
}

}  // namespace
}  // namespace romp
