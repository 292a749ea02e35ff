/*
 * Plays whole levels from start to finish with an autopilot that steers through a gamepad. In each
 * polling step the pilot reads the predicted frame and returns the controls it wants, and
 * PlayOnGamepad turns them into input events, so the real input path is exercised as well. The
 * shipped courses only have to be finished without logged errors. The tutorial is also checked
 * stage by stage, up to the reward and the return to the menu.
 */
#include <gmock/gmock.h>

#include "client/match/characters/player_view_provider.h"
#include "meta/economy/currency_manager.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/views/fixed_conversions.h"
#include "platform/views/sim_host.h"
#include "tests/support/course_autopilot.h"
#include "tests/support/meta_app.h"
#include "tests/support/test_game.h"

namespace romp {
namespace {

/// Asks for these controls on a gamepad, whose stick is relative to the camera.
void PlayOnGamepad(const PlayerControls& controls) {
    // The pilot thinks in world directions but the stick is read relative to the camera, so the
    // direction is projected onto the camera's two axes. With the camera turned to look along
    // world X, a wish to go along X becomes 0 sideways and 1 forward.
    const Transform& camera = Camera::Main()->GetTransform();
    const Vector3 direction = ToFloat(FixedVector3::FromXZ(controls.Direction));
    UserInput().Post(PadAxisEvent{PadAxis::LeftX, glm::dot(direction, camera.Right())});
    // The flattened forward vector is brought back to length 1. For a camera looking 60 degrees
    // down it would be only 0.5 long, and the stick would be pushed half as far as asked.
    UserInput().Post(PadAxisEvent{PadAxis::LeftY, glm::dot(direction, DirectionOf(Flattened(camera.Forward())))});
    // Sent with its current state each time, so a control that is no longer wanted is released.
    UserInput().Post(KeyEvent{Key::PadSouth, controls.Jump});
    UserInput().Post(KeyEvent{Key::PadWest, controls.Sprint});
}

class CourseOnGamepad : public testing::TestWithParam<const char*> {};

TEST_P(CourseOnGamepad, CanBeFinished) {
    TestGame game;
    game.LaunchToMenu();
    Scenes().Load(GetParam());
    game.RunFor(11);
    PlayerViewProvider& provider = game.The<PlayerViewProvider>();
    // Stops the test here if there is no character, since the lines below dereference it.
    ASSERT_NE(provider.PlayerView(), nullptr);
    bool finished = false;
    const Subscription finishing = provider.OnFinish.Subscribe([&] { finished = true; });
    // Respawns at once, so a fall costs time instead of ending the run.
    const Subscription dying = provider.OnDeath.Subscribe([&] { provider.PlayerView()->Respawn(); });

    CourseAutopilot pilot;
    const auto play = [&] {
        // The entity is asked for anew in each step instead of being kept from before.
        PlayOnGamepad(pilot.Play(*DefaultRunner().Predicted(), provider.PlayerView()->Entity()));
        return finished;
    };
    EXPECT_TRUE(game.RunUntil(play, 400));
    EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
}

// The level's name also becomes the test's name, for which GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, CourseOnGamepad, testing::Values("L1_Meadow", "L2_Spire", "L5_Foundry"),
                         [](const auto& level) { return level.param; });

TEST(Tutorial, TeachesOneThingAtATimeAndPaysAtTheFinish) {
    TestGame game;
    ScreenDriver& screen = game.Screen;
    game.Launch();
    ASSERT_TRUE(game.RunUntil([&] { return screen.IsShown("MoveHint"); }));
    EXPECT_FALSE(screen.IsShown("JumpButton") || screen.IsShown("SprintButton"));

    CourseAutopilot pilot;
    // Steers until the named element appears, or gives up when RunUntil does, and returns which it
    // was. The layout is checked first, at the stage just reached.
    const auto playUntil = [&](const char* shown) {
        EXPECT_THAT(screen.LayoutFaults(), testing::IsEmpty()) << "before " << shown;
        const EntityHandle player = game.The<PlayerViewProvider>().PlayerView()->Entity();
        const bool reached = game.RunUntil([&] {
            PlayOnGamepad(pilot.Play(*DefaultRunner().Predicted(), player));
            return screen.IsShown(shown);
        });
        // Default controls centre the stick and let go of both buttons. Without this the last
        // input would stay held and the player would walk on during the next step.
        PlayOnGamepad({});
        game.RunFor(0.5);
        return reached;
    };
    ASSERT_TRUE(playUntil("TurnHint"));
    game.RunFor(3);
    EXPECT_FALSE(screen.IsShown("MoveHint"));
    // No steering here: the mouse alone must complete this lesson, moving 10 pixels on each poll
    // until the next hint replaces this one.
    ASSERT_TRUE(game.RunUntil([&] {
        UserInput().Post(MouseMoveEvent{{}, {10, 0}});
        return screen.IsShown("MoveHint");
    }));
    EXPECT_NEAR(ToEuler(Camera::Main()->GetTransform().Rotation()).y, 75, 10);

    ASSERT_TRUE(playUntil("JumpHint"));
    // Each button appears with its own lesson, so sprint must still be missing while jumping is
    // taught.
    EXPECT_TRUE(screen.IsShown("JumpButton") && !screen.IsShown("SprintButton"));
    ASSERT_TRUE(playUntil("SprintHint"));
    EXPECT_TRUE(screen.IsShown("JumpButton") && screen.IsShown("SprintButton"));
    ASSERT_TRUE(playUntil("WinScreen"));

    // The claim depends on an ad, so one has to be ready before the button is pressed.
    AwaitAds(game);
    screen.Press("ClaimButton");
    WatchAd(game);
    game.RunFor(0.5);
    screen.Press("MainMenuButton");
    ASSERT_TRUE(game.RunUntil([&] { return screen.IsShown("MainPanel"); }));
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 52);
    EXPECT_FALSE(UserInput().IsPointerLocked());
    EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
}

}  // namespace
}  // namespace romp
