/*
 * Checks which clips play, how loudly, and what happens when the pool or the sound table fails.
 * Playing lists the clips of the sources on the AudioSystem object that are sounding at the
 * moment, while the button test listens to the mixer to catch clips as they start. Volumes, asset
 * sources and scenes are set up per test, so the fixture does not open the menu itself.
 */
#include <gmock/gmock.h>

#include "meta/services/settings_system.h"
#include "meta/services/sound/audio_system.h"
#include "platform/engine/audio/sound_source.h"
#include "tests/support/meta_app.h"
#include "tests/support/screen_driver.h"

namespace romp {
namespace {

using testing::ElementsAre;

/// The shipped assets, less the sound table.
struct NoSoundTable final : AssetSource {
    std::optional<std::string> TryRead(std::string_view path) const override {
        // Reports one path as absent and passes the others on, so the rest of the menu loads as
        // usual.
        return path == "settings/AudioLibrary.json" ? std::nullopt : ShippedAssets().TryRead(path);
    }
    std::vector<std::string> List(std::string_view folder) const override { return ShippedAssets().List(folder); }
};

struct Sounds : testing::Test {
    std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        // Clips come in the order of the components, which the tests that compare two of them rely
        // on.
        for (const auto& component : App.Object("AudioSystem").Components()) {
            const auto* source = dynamic_cast<const SoundSource*>(component.get());
            if (source && source->IsPlaying()) clips.push_back(source->Clip.Name());
        }
        return clips;
    }

    MetaApp App;
};

TEST_F(Sounds, OneTunePlaysForTheActiveSceneAtTheStoredVolume) {
    // Stored before the menu opens, so the volumes have to be picked up at the start. The music's
    // gain is master times group, 0.5 * 0.5 = 0.25.
    SettingsSystem::SaveAudioSettings({.MasterVolume = 0.5f, .MusicVolume = 0.5f, .SFXVolume = 0});
    App.OpenMenu();
    EXPECT_FLOAT_EQ(Mixer().Gain(MixerGroup::Music), 0.25f);
    EXPECT_EQ(Mixer().Gain(MixerGroup::SFX), 0);

    // Two game scenes in a row must leave one tune playing, not two, and the menu must then
    // replace it.
    App.Open("[]", "First");
    App.Open("[]", "Second");
    EXPECT_THAT(Playing(), ElementsAre("GameMusic"));
    App.OpenMenu();
    EXPECT_THAT(Playing(), ElementsAre("MenuMusic"));
}

TEST_F(Sounds, ThePoolGrowsToAHundredAndIsReused) {
    App.OpenMenu();
    // The menu's music already holds one of the hundred sources, so 99 pops fit and the last one
    // causes the single pool warning. Landing is reported as missing from the table instead, even
    // with the pool full.
    for (int sound = 0; sound < 100; ++sound) AudioSystem::Play(SoundType::Pop);
    AudioSystem::Play(SoundType::Landing);
    EXPECT_THAT(App.Logged.Warnings,
                ElementsAre("No available AudioSource in the pool!", "Sound type: Landing not found!"));
    // Waits for the pops to end and the music to remain. The jump then finds a free source, which
    // shows that finished ones are given back.
    ASSERT_TRUE(App.RunUntil([&] { return Playing().size() == 1; }));
    AudioSystem::Play(SoundType::Jump);
    EXPECT_THAT(Playing(), ElementsAre("MenuMusic", "Jump"));
}

TEST_F(Sounds, WithNoSoundTableCallsAreLoggedAndNothingPlays) {
    // Static because App keeps a pointer to it and, as a member of the fixture, outlives the
    // locals of the test.
    static const NoSoundTable assets;
    App.Files = MemoryAssetSource{&assets};
    App.OpenMenu();
    AudioSystem::Play(SoundType::Jump);
    AudioSystem::Stop(SoundType::MenuMusic);
    // The missing table is logged as one error, however many sounds are asked for; the calls
    // themselves give warnings.
    EXPECT_THAT(App.Logged.Errors, ElementsAre("AudioLibrary not found in Resources folder!"));
    EXPECT_THAT(App.Logged.Warnings, testing::Contains("Sound type: Jump not found!"));
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(Sounds, ButtonsClickUnlessTheyAreToldNotTo) {
    App.OpenMenu(R"({"Canvas": {}, "Layout": {}, "Children": [
        {"Name": "On", "Template": "ui/Button"},
        {"Name": "Off", "Template": "ui/Button", "Button": {"Interactable": false}},
        {"Name": "Mute", "Template": "ui/Button", "ButtonSoundPlayer": {"activeClickSound": "None"}}]})");
    std::vector<std::string> heard;
    // Subscribed once the menu is open, so the start of its music is not among the clips heard.
    const Subscription listening =
        Mixer().OnPlay.Subscribe([&](const SoundSource& source) { heard.push_back(source.Clip.Name()); });
    // An ordinary button clicks, a disabled one still answers with the blocked sound, and one
    // whose click sound is "None" stays silent.
    for (const char* button : {"On", "Off", "Mute"}) ScreenDriver{App}.Press(button);
    EXPECT_THAT(heard, ElementsAre("ClickButton", "BlockButton"));
}

}  // namespace

}  // namespace romp
