/*
 * Puts a straight course into a SmallMatch and drives the player along it by holding a key until a
 * counter or a window shows that the goal is reached. The constructor ends in the menu, so Play
 * comes before any run. ASSERT_TRUE returns from the helper alone, so after a timeout the failure
 * is recorded but the calling test goes on.
 */
#include "tests/client/match/small_course.h"

#include <gtest/gtest.h>

#include "client/front_end/levels/level_selection.h"
#include "client/match/checkpoint_skin/skin_per_checkpoints_view.h"
#include "client/match/checkpoints/respawn_points_visits.h"
#include "meta/economy/currency_manager.h"
#include "meta/progression/battle_pass_manager.h"

namespace romp {
namespace {

// The checkpoints reach from 12 to 12 + 9 * 8.5 = 88.5, short of the finish at 97.
constexpr const char* CourseObjects = R"({"Position": [0, 0.1, 0], "SpawnPoint": {}},
    {"Template": "level/Checkpoint", "Position": [0, 0, 12], "Repeat": [{"Count": 10, "Move": [0, 0, 8.5]}], "Children": []},
    {"Position": [-8, 0, 0], "StaticCollider": {"Shape": {"Box": [2, 2, 200]}, "Tag": "Lava", "IsTrigger": true}},
    {"Position": [0, 0, 97], "StaticCollider": {"Shape": {"Box": [12, 4, 1]}, "Tag": "Finish", "IsTrigger": true}})";

}  // namespace

// The extra objects are put in front of the course's own, so each of them has to end with a comma.
SmallCourse::SmallCourse(const TestGameOptions& options, const std::string& moreObjects)
    : SmallMatch{FlatGround(moreObjects + CourseObjects), "", R"({"Template": "match/Course"})", options} {
    // The menu selects the tutorial, whose save this course would then use.
    LevelSelection::SelectedMapping().reset();
}

void SmallCourse::RunToCheckpoint(int count) {
    Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return The<RespawnPointsVisitsCounter>().CurrentVisitsValue() == count; }));
    Release(Key::W);
    RunFor(2);
}

void SmallCourse::RunToFinish() {
    // The window of a skin would stop the run.
    The<SkinPerCheckpointsView>().Object().Destroy();
    HoldUntilShown(Key::W, "WinScreen");
}

void SmallCourse::HoldUntilShown(Key key, std::string_view window) {
    Hold(key);
    ASSERT_TRUE(RunUntil([&] { return Screen.IsShown(window); })) << window;
    Release(key);
    RunFor(2);
}

void SmallCourse::Leave() {
    Press(Key::Escape);
    RunFor(0.5);
    Screen.Press("GameSettings/LeaveButton");
    AwaitMenu();
}

void SmallCourse::AwaitMenu() {
    ASSERT_TRUE(RunUntil([&] { return Screen.IsShown("MainPanel"); }));
    RunFor(0.5);
}

int SmallCourse::Coins() { return The<CurrencyManager>().LoadCoins(); }

int SmallCourse::Xp() { return The<BattlePassManager>().CurrentXP(); }

}  // namespace romp
