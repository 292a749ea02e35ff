#include <gmock/gmock.h>

#include "client/match/characters/player_view_provider.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/views/fixed_conversions.h"
#include "platform/views/sim_host.h"
#include "tests/support/course_autopilot.h"
#include "tests/support/test_game.h"

namespace romp {
namespace {

/// Asks for these controls on a gamepad, whose stick is relative to the camera.
void PlayOnGamepad(const PlayerControls& controls) {
    const Transform& camera = Camera::Main()->GetTransform();
    const Vector3 direction = ToFloat(FixedVector3::FromXZ(controls.Direction));
    UserInput().Post(PadAxisEvent{PadAxis::LeftX, glm::dot(direction, camera.Right())});
    UserInput().Post(PadAxisEvent{PadAxis::LeftY, glm::dot(direction, DirectionOf(Flattened(camera.Forward())))});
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
    ASSERT_NE(provider.PlayerView(), nullptr);
    bool finished = false;
    const Subscription finishing = provider.OnFinish.Subscribe([&] { finished = true; });
    const Subscription dying = provider.OnDeath.Subscribe([&] { provider.PlayerView()->Respawn(); });

    CourseAutopilot pilot;
    const auto play = [&] {
        PlayOnGamepad(pilot.Play(*DefaultRunner().Predicted(), provider.PlayerView()->Entity()));
        return finished;
    };
    EXPECT_TRUE(game.RunUntil(play, 400));
    EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, CourseOnGamepad, testing::Values("L1_Meadow", "L2_Spire", "L5_Foundry"),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace romp
