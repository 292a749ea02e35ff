/*
 * Drives a ten-checkpoint course named "Test" through SmallCourse and checks progress, pay, saved
 * runs and the window shown after a fall. What one run leaves for the next travels through
 * LevelSaver, so tests that need a particular past write a save before calling Play. Checkpoints
 * are numbered from 0 in saves and events, with -1 for none reached, while the progress text
 * counts those visited. The ad helpers stand between a press and its effect: a press alone moves
 * nobody until the ad has been watched, unless ads were bought off.
 */
#include <gmock/gmock.h>

#include "client/front_end/levels/level_save.h"
#include "client/match/checkpoints/respawn_points_visits.h"
#include "client/match/pickups/coin.h"
#include "meta/services/ads/ads.h"
#include "tests/client/match/small_course.h"
#include "tests/support/json_errors.h"
#include "tests/support/meta_app.h"

namespace romp {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Checkpoints, EachPaysOnceAndARestartResumesAtTheLastWithItsTime) {
    const TemporaryFolder data;
    {
        SmallCourse game{{.Data = &data}};
        game.Play();
        EXPECT_EQ(game.Progress(), "0/10 (0%)");
        game.RunToCheckpoint(2);
        const FixedVector3 second = game.Player().GetCurrentRespawnPosition();
        // Reports a point that the run has already visited. Progress, coins and XP must all stay
        // at 2 below, so a duplicate visit pays nothing.
        game.The<RespawnPointsVisitsCounter>().AddVisit({.visitedPoint = second});

        EXPECT_EQ(game.Progress(), "2/10 (20%)");
        EXPECT_EQ(game.Screen.TextOf("MatchCoins"), "2");
        EXPECT_EQ(game.Xp(), 2);
        EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());
        EXPECT_THAT(game.Logged.Errors, IsEmpty());
    }
    // The first game has ended with its block, so this one knows only what was written to the
    // shared folder. The folder is declared outside the block because it has to outlive both
    // games.
    SmallCourse game{{.Data = &data}};
    const int savedTime = LevelSaver::Load("Test").CurrentTimeInSeconds;
    EXPECT_GE(savedTime, 6);
    game.Play();

    EXPECT_NEAR(game.Position().z, 20.5, 0.1);
    EXPECT_EQ(game.Progress(), "2/10 (20%)");
    // The clock goes on from the save instead of from zero: a saved 6 seconds would show as 8
    // here.
    EXPECT_EQ(game.Screen.TextOf("RunTime"), FormatRunTime(savedTime + 2));
    EXPECT_EQ(game.Coins(), 2);
    // Ten coins less the two taken before the restart; a resumed run must not lay out paid coins
    // again.
    EXPECT_EQ(Scenes().FindAll<Coin>().size(), 8u);
}

TEST(Checkpoints, ASaveFromBeyondTheCourseStartsANewRunAndOnlyABetterTimeIsARecord) {
    // A record of 5 seconds is too good to beat and must survive, while 500 must give way to the
    // time just run.
    for (const int record : {5, 500}) {
        SmallCourse game;
        // Ten checkpoints have the indices 0 to 9, so 10 is the first value beyond the course.
        LevelSaver::Save("Test", {.CheckPoint = 10, .CurrentTimeInSeconds = 90, .RecordTimeInSeconds = record});
        game.Play();
        EXPECT_NEAR(game.Position().z, 0, 0.1);
        game.RunToFinish();
        // Read while the level's screen still exists, since loading the menu replaces it.
        const std::string time = game.Screen.TextOf("RunTime");
        Scenes().Load("Menu");
        game.AwaitMenu();

        const LevelSave save = LevelSaver::Load("Test");
        EXPECT_EQ(FormatRunTime(save.RecordTimeInSeconds), record == 5 ? "00:05" : time);
        // Holds for both records, and for 500 it proves that the clock restarted: a run continued
        // from the saved 90 seconds could not end below 90.
        EXPECT_LT(save.RecordTimeInSeconds, 90);
        EXPECT_EQ(std::pair(save.CheckPoint, save.CurrentTimeInSeconds), std::pair(-1, 0));
    }
}

TEST(Checkpoints, TheNextIsTheFirstAheadThatWasNotVisited) {
    SmallCourse game;
    game.Enter();
    const RespawnPointsProvider& provider = game.The<RespawnPointsProvider>();
    const auto all = provider.RespawnPositions();
    const std::vector passedOver{all[0], all[2]};

    EXPECT_EQ(provider.GetNext(all[0], passedOver), all[1]);
    // Point 1 is unvisited too, but it lies behind point 2, so the answer is point 3.
    EXPECT_EQ(provider.GetNext(all[2], passedOver), all[3]);
    // A default position stands before the whole course and gives the first point, even though the
    // list contains it.
    EXPECT_EQ(provider.GetNext({}, passedOver), all[0]);
    // With every point visited the answer falls back to the last one instead of being empty.
    // HaveNext is therefore the call that tells whether anything is left.
    EXPECT_EQ(provider.GetNext(all[4], all), all[9]);
    EXPECT_TRUE(provider.HaveNext({}, passedOver));
    EXPECT_FALSE(provider.HaveNext(all[9], passedOver));
    // Points 0 to 3 are missing from this list, but being behind they do not count.
    EXPECT_FALSE(provider.HaveNext(all[4], all.subspan(4)));
}

TEST(Checkpoints, ALevelWhoseSceneAndSimulationDisagreeIsRefused) {
    const std::string trigger =
        R"("StaticCollider": {"Shape": {"Sphere": 1}, "Tag": "RespawnPoint", "IsTrigger": true})";
    // Each case pairs extra scene objects with a part of the error they must cause. They are a
    // trigger with no platform, a platform 0.001 away from its trigger, which shows that positions
    // must match exactly, and a second checkpoint at z = 12, where the course already has one.
    const std::pair<std::string, std::string> cases[]{
        {R"({"Position": [30, 0, 0], )" + trigger + "},", "the checkpoint at (30, 0, 0) has no RespawnPlatform"},
        {"{" + trigger + R"(, "View": {"Position": [0, 0.001, 0], "RespawnPlatform": {"respawnPoint": "."}}},)",
         "but is on 0"},
        {R"({"Template": "level/Checkpoint", "Position": [0, 0, 12], "Children": []},)", "but is on 2"},
    };
    for (const auto& [objects, error] : cases) {
        SmallCourse game{{}, objects};
        EXPECT_THAT(JsonErrorOf([] { Scenes().Check("Test"); }), HasSubstr(error));
    }
}

TEST(RespawnWindow, ContinueReturnsToTheCheckpointAfterItsAd) {
    SmallCourse game;
    game.Play();
    game.RunToCheckpoint(1);
    EXPECT_TRUE(UserInput().IsPointerLocked());
    game.Fall();
    EXPECT_FALSE(UserInput().IsPointerLocked());
    EXPECT_THAT(game.Screen.LayoutFaults(), IsEmpty());

    const Vector2 button = game.Screen.PointOf("RespawnButton");
    // Both clicks go to a point measured beforehand, so the second lands there whatever the first
    // has changed. The event count of 1 further down shows that the repeat was ignored.
    game.Click(button);
    game.Click(button);
    EXPECT_TRUE(game.Screen.IsShown("RespawnWindow"));
    WatchAd(game);
    game.RunFor(1);

    EXPECT_FALSE(game.Screen.IsShown("RespawnWindow"));
    EXPECT_TRUE(UserInput().IsPointerLocked());
    EXPECT_NEAR(glm::distance(game.Position(), Vector3{0, 0, 12}), 0, 0.2);
    EXPECT_THAT(game.Events(), Contains(R"(btn_continue {"scene":"Test","index":0})").Times(1));

    game.Fall();
    game.Screen.Press("BackInMenuButton");
    WatchAd(game);
    game.AwaitMenu();
    EXPECT_FALSE(UserInput().IsPointerLocked());
}

TEST(RespawnWindow, OneWatchedAdSkipsOneCheckpointHoweverManyWereClosedEarly) {
    SmallCourse game;
    game.Play();
    game.Fall();
    // An ad closed early earns nothing, but it must not leave a reward pending either. Otherwise
    // the watched ad below would skip up to three checkpoints instead of one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.Screen.Press("SkipButton");
        CloseAd(game);
        AwaitAds(game);
        EXPECT_EQ(game.Progress(), "0/10 (0%)");
    }
    game.Screen.Press("SkipButton");
    WatchAd(game);
    game.RunFor(2);

    EXPECT_NEAR(game.Position().z, 12, 0.1);
    EXPECT_EQ(game.Progress(), "1/10 (10%)");
    EXPECT_EQ(game.Coins(), 1);
    // Presses are logged whether or not the ad is finished: two closed and one watched make three,
    // all with index -1 because no checkpoint had been reached.
    EXPECT_THAT(game.Events(), Contains(R"(btn_skip_chekpoint {"scene":"Test","index":-1})").Times(3));
}

TEST(RespawnWindow, WithoutAdsItSkipsAtOnceButNotPastTheLastCheckpoint) {
    SmallCourse game;
    Ads::Inst()->PurchaseAds();
    // Index 8 is the ninth of ten checkpoints, which leaves exactly one to skip. The second tap
    // has nowhere to go, and progress must stop at 10/10.
    LevelSaver::Save("Test", {.CheckPoint = 8});
    game.Play();
    game.Fall();
    const Vector2 button = game.Screen.PointOf("SkipButton");
    game.Tap(button);
    game.Tap(button);
    game.RunFor(1);
    EXPECT_EQ(game.Progress(), "10/10 (100%)");
    EXPECT_THAT(game.Events(), testing::Not(Contains(HasSubstr("btn_skip"))));

    game.Fall();
    EXPECT_FALSE(game.Screen.IsShown("SkipButton"));
}

}  // namespace
}  // namespace romp
