#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/scene/random_source.h"
#include "platform/sim/assets/asset_database.h"
#include "platform/views/sim_host.h"
#include "tests/end_to_end/live_allocations.h"
#include "tests/end_to_end/played_game.h"

namespace romp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> MusicThatPlays() {
    std::vector<std::string> clips;
    for (const SoundSource* source : Scenes().FindAll<SoundSource>()) {
        if (source->IsPlaying() && source->Group == MixerGroup::Music) clips.push_back(source->Clip.Name());
    }
    return clips;
}

/// How many objects and components each path has, so that a doubled manager is named by the failure.
std::map<std::string, size_t> Census() {
    std::map<std::string, size_t> counts;
    Scenes().FirstWhere(Search::IncludeInactive, [&](const SceneObject& object) {
        counts[object.Path()] += 1 + object.Components().size();
        return false;
    });
    return counts;
}

TEST(ShippedScenes, EachOpensAndRunsWithoutComplaint) {
    std::vector<std::string> scenes = AssetDatabase::LevelNames(ShippedAssets());
    ASSERT_THAT(scenes, testing::Not(IsEmpty()));
    for (const std::string& file : ShippedAssets().List("scenes")) scenes.push_back(std::filesystem::path{file}.stem());
    for (const std::string& scene : scenes) {
        PlayedGame game;
        game.LaunchToMenu();
        Scenes().Load(scene);
        game.RunFor(12);
        EXPECT_EQ(Scenes().ActiveSceneName(), scene);
        EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty()) << scene;
        EXPECT_THAT(game.Logged.Warnings, IsEmpty()) << scene;
        EXPECT_THAT(game.Logged.Errors, IsEmpty()) << scene;
    }
}

TEST(ShippedScenes, TwentyRoundsOfMenuLevelMenuLeakNothingAndDoubleNothing) {
    PlayedGame game;
    game.LaunchToMenu();
    game.AwaitMenu();
    const auto playRound = [&](const std::string& level) {
        std::vector<std::string> sounds;
        const Subscription hearing =
            Mixer().OnPlay.Subscribe([&](const SoundSource& source) { sounds.push_back(source.Clip.Name()); });
        game.StartOffline(level);
        game.RunFor(4.5);
        game.Press(Key::Space);
        game.RunFor(1);
        EXPECT_THAT(MusicThatPlays(), ElementsAre("GameMusic"));
        EXPECT_THAT(sounds, Contains("Jump").Times(1));
        EXPECT_THAT(sounds, Contains("ClickButton").Times(2));
        game.LeaveThroughSettings();

        EXPECT_THAT(MusicThatPlays(), ElementsAre("MenuMusic"));
        EXPECT_FALSE(DefaultRunner().IsRunning() || UserInput().IsPointerLocked());
        // Reports wait in memory until there are enough to send, and this sends them.
        game.Events();
    };
    const auto playBoth = [&] {
        // The same bots in the same skins each time, so that the same caches are needed.
        RandomNumbers() = RandomSource{1};
        playRound("L1_Meadow");
        playRound("L2_Spire");
    };

    // The first visits fill the caches.
    playBoth();
    playBoth();
    const auto census = Census();
    const LiveAllocations before = LiveAllocations::Now();
    constexpr int Rounds = 20;
    for (int round = 0; round < Rounds && !HasFailure(); round += 2) playBoth();
    const LiveAllocations after = LiveAllocations::Now();

    // Even one subscription that each round left behind would hold a block.
    EXPECT_LT(after.Blocks - before.Blocks, Rounds);
    EXPECT_LT(after.Bytes - before.Bytes, 64 * 1024);
    EXPECT_EQ(Census(), census);
    EXPECT_THAT(game.Logged.Errors, IsEmpty());
}

}  // namespace
}  // namespace romp
