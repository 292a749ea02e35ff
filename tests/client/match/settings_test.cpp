/*
 * Changes the settings in the menu and in a match, and checks that they work at once and still
 * hold in the next game. A restart is played by destroying one game and building another over the
 * same TemporaryFolder, which therefore has to outlive both. Results are read where they take
 * effect, such as the mixer, the look area and the pointer lock.
 */
#include <gmock/gmock.h>

#include "meta/services/settings_system.h"
#include "platform/engine/audio/sound_mixer.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/stats_overlay.h"
#include "platform/engine/ui/touch/look_area.h"
#include "tests/client/match/small_course.h"

namespace romp {
namespace {

using testing::IsEmpty;

// Gives what the look area applies, not the stored setting, so it needs a match in which the
// DragArea exists.
Vector2 LookSensitivity(SmallCourse& game) { return game.Object("DragArea").Find<LookArea>()->Sensitivity; }

TEST(Settings, ThoseOfTheMenuOutlastARestartAndReachTheMatch) {
    const TemporaryFolder data;
    {
        SmallCourse game{{.Data = &data}};
        game.Screen.Press("SettingsButton");
        game.RunFor(0.5);
        game.Screen.Slide("Sound", 0.5f);
        game.Screen.Slide("Music", 0);
        game.Screen.Slide("Sensitivity", 1);
        game.Screen.Press("FrameRate/Switch");
        EXPECT_LT(Mixer().Gain(MixerGroup::Music), 0.001);
        EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());

        game.Screen.Press("LanguageButton");
        game.RunFor(0.5);
        EXPECT_TRUE(game.Screen.IsShown("English/Tick") && !game.Screen.IsShown("Spanish/Tick"));
        EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
        game.Screen.Press("Spanish");
        EXPECT_EQ(game.Screen.TextOf("LanguageButton"), "Español");
        game.Press(Key::Escape);
        EXPECT_FALSE(game.Screen.IsShown("SettingsWindow"));
    }
    // The first game ended with its block, so this one can know the choices only through the
    // folder.
    SmallCourse game{{.Data = &data}};
    game.Play();

    EXPECT_EQ(Translations().CurrentLanguageCode(), "es");
    EXPECT_NEAR(Mixer().Gain(MixerGroup::SFX), 0.5, 0.02);
    EXPECT_LT(Mixer().Gain(MixerGroup::Music), 0.001);
    EXPECT_NEAR(glm::distance(LookSensitivity(game), Vector2{0.6, -0.3}), 0, 0.001);
    EXPECT_TRUE(game.Screen.IsShown("StatsOverlay/Readout"));

    game.Leave();
    game.Screen.Press("SettingsButton");
    game.RunFor(0.5);
    game.Screen.Slide("Music", 0.5f);
    game.Screen.Press("FrameRate/Switch");
    game.RunFor(1);
    EXPECT_NEAR(Mixer().Gain(MixerGroup::Music), 0.5, 0.02);
    EXPECT_FALSE(game.Screen.IsShown("StatsOverlay/Readout"));
    // After a match, the way back to the menu and a second use of the switch, there must still be
    // a single overlay and not one for each scene.
    EXPECT_EQ(Scenes().FindAll<StatsOverlay>().size(), 1u);
}

TEST(Settings, ThoseOfAMatchApplyAtOnceAndAreKeptWhenTheGameIsQuit) {
    const TemporaryFolder data;
    {
        SmallCourse game{{.Data = &data}};
        game.Play();
        game.Press(Key::Escape);
        game.RunFor(0.5);
        EXPECT_FALSE(UserInput().IsPointerLocked());
        EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
        const Vector3 view = game.CameraAngles();
        game.Screen.Slide("Sensitivity", 0);
        // The stick is pushed and centred again while the window is open, and the camera must not
        // turn. Without the second event it would still count as pushed when the window closes.
        game.Send(PadAxisEvent{PadAxis::RightX, 1});
        game.Send(PadAxisEvent{PadAxis::RightX, 0});
        EXPECT_EQ(game.CameraAngles(), view);
        EXPECT_NEAR(LookSensitivity(game).x, 0.04, 0.001);

        game.Press(Key::Escape);
        EXPECT_FALSE(game.Screen.IsShown("GameSettings"));
        EXPECT_TRUE(UserInput().IsPointerLocked());
    }
    // The constructor goes as far as the menu, which is enough to load the settings. The slider's
    // lower end is stored as 0.2 and not as 0.
    const SmallCourse game{{.Data = &data}};
    EXPECT_FLOAT_EQ(SettingsSystem::GetControlSettings().Sensitivity, 0.2f);
}

TEST(Settings, HoldThePlayerStillAndGiveWayToAWindowOfTheMatch) {
    SmallCourse game;
    game.Play();
    game.Press(Key::Escape);
    const Vector3 start = game.Position();
    game.Hold(Key::W);
    game.RunFor(1);
    EXPECT_LT(glm::distance(game.Position(), start), 0.01f);

    // The death is raised directly, without a fall, while the settings are still open. The respawn
    // window takes their place, and the pointer has to stay free for its buttons.
    game.Player().OnDeath.Raise();
    game.Step();
    EXPECT_TRUE(game.Screen.IsShown("RespawnWindow"));
    EXPECT_FALSE(game.Screen.IsShown("GameSettings"));
    EXPECT_FALSE(UserInput().IsPointerLocked());
}

}  // namespace
}  // namespace romp
