/*
 * Runs a short course to check the skin that is offered for passing checkpoints. A test stores an
 * offer with its count before Play, runs until the window opens, answers it along with any ad, and
 * then compares the stored offer, the owned skins and what the player wears. Nine checkpoints
 * complete an offer, and each later step depends on the stored count, so the order of storing,
 * playing and answering matters.
 */
#include <gmock/gmock.h>

#include "client/match/checkpoint_skin/skin_per_checkpoints_provider.h"
#include "client/match/checkpoint_skin/skin_per_respawn_save.h"
#include "client/match/checkpoints/respawn_points_provider.h"
#include "client/match/entry/connection_manager.h"
#include "meta/customisation/owned_skins.h"
#include "meta/services/ads/ads.h"
#include "tests/client/match/small_course.h"
#include "tests/support/json_errors.h"
#include "tests/support/meta_app.h"
#include "tests/support/worn_skin.h"

namespace romp {
namespace {

using testing::IsEmpty;

constexpr const char* Window = "CheckpointSkinWindow";
constexpr const char* Hat = "Hat_Cap_001";

// Uses the same key as the game, so it has to come before Play for the offer to be picked up.
void Store(const SkinPerRespawnSave& save) { SkinPerRespawnSaver::Save("SkinPerRespawns", save); }

SkinPerRespawnSave Stored() { return SkinPerRespawnSaver::Load("SkinPerRespawns"); }

TEST(CheckpointSkin, IsRevealedEveryThirdCheckpointAndWornMidRunAfterAnAd) {
    SmallCourse game;
    Store({Hat, 0});
    game.Play();
    // The window opens after three and six of nine checkpoints: 3/9 gives 33% and 6/9 gives 67%.
    // Running on costs an ad each time.
    for (const char* shown : {"33%", "67%"}) {
        game.HoldUntilShown(Key::W, Window);
        EXPECT_EQ(game.Screen.TextOf("Percentage"), shown);
        EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
        game.Screen.Press("KeepRunningButton");
        WatchAd(game);
    }
    game.HoldUntilShown(Key::W, Window);
    // Reads the raw text and not the parsed save, which pins down the format that players already
    // have stored.
    EXPECT_EQ(Preferences().GetString("SkinPerRespawns"),
              R"({"SkinName":"Hat_Cap_001","CountOfReachedCheckpoints":9})");
    EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
    game.Screen.Press("TakeSkinButton");
    // Closing the ad instead of watching it earns nothing, so the question about wearing does not
    // come up and the skin can be asked for again.
    CloseAd(game);
    EXPECT_FALSE(game.Screen.IsShown("WearButton"));
    game.Step();
    EXPECT_FALSE(game.Screen.CanPress("TakeSkinButton")) << "while the next ad loads";

    AwaitAds(game);
    game.Screen.Press("TakeSkinButton");
    WatchAd(game);
    // One more checkpoint before the player has answered does not cost another ad.
    game.Player().SetRespawnPosition(game.The<RespawnPointsProvider>().RespawnPositions()[9], {});
    game.RunFor(2);
    EXPECT_EQ(game.Progress(), "10/10 (100%)");
    EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
    game.Screen.Press("WearButton");
    game.RunFor(0.5);

    EXPECT_EQ(SkinOf(game.Player().Object(), "Hat"), "skins/Hat_Cap_001");
    EXPECT_TRUE(OwnedSkins::IsPurchased(Hat));
    // Taking the skin starts another offer from zero. The tenth checkpoint, reached while the
    // question was open, is not carried over.
    EXPECT_NE(Stored().SkinName, Hat);
    EXPECT_EQ(Stored().CountOfReachedCheckpoints, 0);
    EXPECT_THAT(game.Logged.Errors, IsEmpty());
}

TEST(CheckpointSkin, CanBeRefusedOrTakenWithoutWearingIt) {
    for (const bool take : {false, true}) {
        SmallCourse game;
        // One short of nine, so the next checkpoint completes the offer.
        Store({Hat, 8});
        game.Play();
        game.HoldUntilShown(Key::W, Window);
        game.Screen.Press(take ? "TakeSkinButton" : "DenySkinButton");
        // Both answers are followed by an ad. Refusing leaves the skin unowned, but the count
        // starts again from zero either way.
        WatchAd(game);
        if (take) game.Screen.Press("DontWearButton");
        game.RunFor(0.5);

        EXPECT_FALSE(game.Screen.IsShown(Window));
        EXPECT_EQ(OwnedSkins::IsPurchased(Hat), take);
        EXPECT_EQ(SkinOf(game.Player().Object(), "Hat"), "");
        EXPECT_EQ(Stored().CountOfReachedCheckpoints, 0);
    }
}

TEST(CheckpointSkin, IsKeptByAPlayerWhoLeavesBetweenTheAdAndTheQuestion) {
    SmallCourse game;
    Store({Hat, 8});
    game.Play();
    game.HoldUntilShown(Key::W, Window);
    game.Screen.Press("TakeSkinButton");
    WatchAd(game);
    // The player leaves with the question unanswered. The skin must be owned already, so it has to
    // be granted with the ad and not with the answer.
    ConnectionManager::Disconnect();
    game.AwaitMenu();

    EXPECT_TRUE(OwnedSkins::IsPurchased(Hat));
}

TEST(CheckpointSkin, WithoutAdsADoubleClickDuringTheRevealTakesOneSkin) {
    SmallCourse game;
    Ads::Inst()->PurchaseAds();
    Store({Hat, 8});
    game.Play();
    game.Hold(Key::W);
    // Stops as soon as the window appears, because the clicks have to land while the percentage is
    // still rising.
    ASSERT_TRUE(game.RunUntil([&] { return game.Screen.IsShown(Window); }));
    game.Release(Key::W);
    game.RunFor(0.5);
    // Guards the setup: at 100% the reveal would be over and the test would no longer cover a
    // click during it.
    ASSERT_NE(game.Screen.TextOf("Percentage"), "100%");
    // Taken once beforehand, so both clicks hit the same spot even if the first one changes the
    // screen.
    const Vector2 button = game.Screen.PointOf("TakeSkinButton");
    game.Click(button);
    game.Click(button);
    game.RunFor(2);

    EXPECT_FALSE(game.Screen.IsShown(Window));
    // The second click must not grant another skin, even though a new offer follows the first.
    EXPECT_THAT(OwnedSkins::GetPurchasedItemsData().Items, testing::SizeIs(1));
    EXPECT_EQ(Stored().CountOfReachedCheckpoints, 0);
    EXPECT_THAT(game.Logged.Errors, IsEmpty());
}

TEST(CheckpointSkin, AnOfferThatIsOwnedOrUnknownIsReplacedUntilNoneIsLeft) {
    SmallCourse game;
    OwnedSkins::PurchaseSkin(Hat);
    // One name is already owned and the other is in no database. Both are replaced when play
    // starts, and the 4 checkpoints counted for them are lost.
    for (const char* stale : {Hat, "Gone"}) {
        Store({stale, 4});
        game.Play();
        EXPECT_NE(Stored().SkinName, stale);
        EXPECT_EQ(Stored().CountOfReachedCheckpoints, 0);
        // The offer is checked on entering a match, so each stale name needs an entry of its own.
        game.Leave();
    }
    // Owning every variant leaves nothing to offer, so even the third checkpoint, where the window
    // would open, passes without it.
    for (const PartData& part : Assets().Load<PartDatabase>("parts")->parts) {
        for (const VariantData& variant : part.variants) OwnedSkins::SavePurchasedItems({variant.mesh.Name});
    }
    game.Play();
    game.RunToCheckpoint(3);
    EXPECT_FALSE(game.Screen.IsShown(Window));
}

TEST(CheckpointSkin, AStepBelowOneIsRefused) {
    // Wrapped in a function so that JsonErrorOf can run it and return the message. A step of 0 is
    // turned down on reading, before any course uses it.
    const auto read = [] { ReadJsonAs<SkinPerCheckpointsConfig>(Json::Parse(R"({"StepToShow": 0})", "config")); };
    EXPECT_THAT(JsonErrorOf(read), testing::HasSubstr("StepToShow must be at least 1"));
}

}  // namespace
}  // namespace romp
