// Two whole games and a server, on the shipped levels and over a poor link.

#include "client/match/characters/player_view_provider.h"
#include "client/match/falling_floor/floor_tile.h"
#include "client/match/results/game_result_screen.h"
#include "client/match/skin_change/skin_in_runtime_update_provider.h"
#include "meta/economy/currency_manager.h"
#include "platform/sim/assets/sim_map.h"
#include "platform/sim/bots/bot_agent.h"
#include "platform/sim/frame/sim_transform.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/globals.h"
#include "simulation/model/singleton_components.h"
#include "simulation/systems/falling_floor/tile_step.h"
#include "tests/client/front_end/menu_game.h"
#include "tests/end_to_end/played_game.h"
#include "tests/support/checksum_log.h"
#include "tests/support/worn_skin.h"

namespace romp {
namespace {

using testing::IsEmpty;

/// Spares the falling floor: stays on a tile until it starts to give way, and then makes for the nearest sound one.
PlayerControls OutlastTheFloor(const SimFrame& frame, EntityHandle character) {
    // A sound tile nearer than this, measured flat, is reached by walking; a jump is tried only
    // for one farther off.
    constexpr Fixed BeyondTheNextTile = 2.6_fx;
    const FixedVector3 feet = frame.Get<SimTransform>(character).Position;
    const auto& colliders = GetGameInitData(frame).FallingFloorTilesIndexes;
    std::optional<FixedVector3> nearest;
    for (int32_t tile = 0; tile < std::ssize(colliders); ++tile) {
        // A tile whose step count has reached its maximum no longer counts as ground, even while
        // the character still stands on it.
        if (frame.TrySingleton<FallingFloorTileStates>()->StepCount[tile] >= TileConfig(frame, tile).MaxSteps) continue;
        const FixedVector3 way = frame.Map().Statics[colliders[tile]].Position - feet;
        // Only tiles below the feet count, so floors already fallen through drop out. The length
        // includes height: a tile 3 across and 1 down measures about 3.16 and loses to one 2
        // across and 1 down.
        if (way.Y < 0 && (!nearest || way.Length() < nearest->Length())) nearest = way;
    }
    // With no sound tile left the way is zero, which gives neither direction nor jump. Height
    // matters for the choice above, but not for the steering or the jump.
    const FixedVector3 way = nearest.value_or(FixedVector3{}).Flattened();
    // Within one unit of the target the stick eases off, so the character settles instead of
    // running past it. The jump button is down for ticks 0 to 9 of each 20 and up for 10 to 19, so
    // that it is pressed anew rather than held.
    return {.Direction = ClampLength(way, 1).XZ(),
            .Jump = way.Length() > BeyondTheNextTile && frame.Number() % 20 < 10};
}

// One player's game in a process that holds several. DefaultRunner() and Scenes() answer for the
// current game, so the methods that use them directly call MakeCurrent() first; a new method that
// does so must too.
class OnlineGame : public MenuGame {
public:
    OnlineGame(const TestGameOptions& options, ChecksumLog& checksums) : MenuGame{options, LevelSet::Shipped} {
        Net.Quality = PoorLink;
        checksums.Watch(DefaultRunner());
    }

    // The verified frame is the one that the peers agree on, unlike the predicted one. It is
    // dereferenced unchecked, so a match must already be running.
    const SimFrame& Frame() {
        Get().MakeCurrent();
        return *DefaultRunner().Verified();
    }

    PlayerView& Player() { return *Ref<PlayerView>{The<PlayerViewProvider>().PlayerView()}; }

    // The view is checked before the frame is read, and both must hold at once. Player() relies on
    // this wait, since it needs a view to exist.
    [[nodiscard]] bool AwaitsPlay() {
        return AwaitsMatch() && RunUntil([&] {
                   return The<PlayerViewProvider>().PlayerView() && MatchState(Frame()) == GameState::Running;
               });
    }

    /// The character that this game shows for an entity.
    SceneObject& ViewOf(EntityHandle entity) {
        Get().MakeCurrent();
        for (SimEntityView* view : Scenes().FindAll<SimEntityView>()) {
            if (view->Entity() == entity) return view->Object();
        }
        // Throwing ends the test here, so callers can use the reference without a check.
        throw std::runtime_error("The entity is not shown");
    }

    std::string Scoreboard() { return Screen.TextOf("BlueScore/Points") + ":" + Screen.TextOf("RedScore/Points"); }

    int TilesShown() {
        Get().MakeCurrent();
        return static_cast<int>(Scenes().FindAll<FloorTile>().size());
    }

    /// Claims with a double click, which must pay the reward once.
    void ClaimAndLeave() {
        RunFor(0.5);
        const char* reward = Screen.IsShown("WinScreen") ? "rewards/win" : "rewards/lose";
        // The sum is fixed before the first click. With 100 coins and a reward of 50, 150 is due;
        // a second payment would leave 200 and fail the check at the end.
        const int due = CurrencyManager::Instance().LoadCoins() + Assets().Load<LevelReward>(reward)->CoinsValue;
        // The point is looked up once, so the second click lands on the same spot even if the
        // first has already taken the button away.
        const Vector2 claim = Screen.PointOf("ClaimButton");
        Click(claim);
        Click(claim);
        // An ad comes between, and closes by itself.
        RunFor(1);
        ASSERT_TRUE(RunUntil([&] { return Screen.CanPress("MainMenuButton"); }));
        Screen.Press("MainMenuButton");
        EXPECT_TRUE(RunUntil([&] { return IsInMenu(); }, 2));
        EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), due);
    }

    /// Whether holding a key still moves the player's character on the other's screen.
    bool MovesInTheSightOf(OnlineGame& other) {
        // The entity handle means the same character in both games, so one game's handle finds the
        // other game's view.
        const Transform& seen = other.ViewOf(Player().Entity()).GetTransform();
        const Vector3 before = seen.Position();
        Hold(Key::W);
        const bool moved = RunUntil([&] { return glm::distance(seen.Position(), before) > 1; }, 2);
        // The key is let go before the result is returned, so a failed attempt does not leave the
        // character running.
        Release(Key::W);
        return moved;
    }
};

class TwoFriends : public testing::Test {
protected:
    // This holds for the test in which the server dies as well: losing the connection must not log
    // an error in Ana's game.
    void TearDown() override { EXPECT_THAT(ana.Logged.Errors, IsEmpty()); }

    void Play(const std::string& level) {
        ana.EnterRoom("Ana", level);
        ben->EnterRoom("Ben", level);
        ana.Screen.Press("StartButton");
        ASSERT_TRUE(ben->AwaitsPlay() && ana.AwaitsPlay());
    }

    void Reconnect() {
        // The line stays dead until the button is offered, and is restored before the press. After
        // a restart the same button appears on the way into the menu.
        ASSERT_TRUE(ben->RunUntil([&] { return ben->Screen.CanPress("ReconnectButton"); }));
        ben->Net.Unplugged = false;
        ben->Screen.Press("ReconnectButton");
        ASSERT_TRUE(ben->AwaitsPlay());
    }

    // Members are destroyed in reverse order, so the games go before the server, the log and the
    // folder that they were given. Keep the games last.
    TestServer server;
    ChecksumLog checksums;
    TemporaryFolder bensData;
    OnlineGame ana{{.Server = &server}, checksums};
    const TestGameOptions bensOptions{.Server = &server, .Data = &bensData, .RandomSeed = 2};
    // Optional so that a test can destroy this game and build another from the same options, which
    // then finds the same data folder.
    std::optional<OnlineGame> ben{std::in_place, bensOptions, checksums};
};

TEST_F(TwoFriends, PlaySoccerToTheResultAndThenTheFallingFloor) {
    ASSERT_NO_FATAL_FAILURE(Play("L3_Stadium"));
    ASSERT_NE(ana.Player().Team, ben->Player().Team);
    // The test does not assume who gets which team, and names the two games by the colour that
    // they were given.
    OnlineGame& blue = ana.Player().Team == Team::BlueTeam ? ana : *ben;
    OnlineGame& red = &blue == &ana ? *ben : ana;
    EXPECT_TRUE(blue.Screen.IsShown("BlueScore/You") && !blue.Screen.IsShown("RedScore/You"));
    EXPECT_TRUE(red.Screen.IsShown("RedScore/You") && !red.Screen.IsShown("BlueScore/You"));

    // The stadium's match lasts 120 s, which leaves 5 s to spare.
    ASSERT_TRUE(ana.RunUntil([&] { return MatchState(ana.Frame()) == GameState::Ended; }, 125));
    ana.RunFor(0.5);
    const SoccerPoints points = *ana.Frame().TrySingleton<SoccerPoints>();
    for (OnlineGame* game : {&blue, &red})
        EXPECT_EQ(game->Scoreboard(), fmt::format("{}:{}", points.BlueTeamPoints, points.RedTeamPoints));
    // A draw counts as a loss for both: at 1:1 neither comparison holds, so each side must see the
    // lose screen.
    EXPECT_TRUE(blue.Screen.IsShown(points.BlueTeamPoints > points.RedTeamPoints ? "WinScreen" : "LoseScreen"));
    EXPECT_TRUE(red.Screen.IsShown(points.RedTeamPoints > points.BlueTeamPoints ? "WinScreen" : "LoseScreen"));

    for (OnlineGame* game : {&ana, &*ben}) ASSERT_NO_FATAL_FAILURE(game->ClaimAndLeave());
    for (OnlineGame* game : {&ana, &*ben}) {
        game->PickWithFriends("L4_Crumble");
        ASSERT_TRUE(game->Awaits("RoomPanel"));
    }
    // The runners are watched from construction on and serve both matches, so the checksums of the
    // soccer match are dropped before the next one starts.
    checksums.Forget();
    ana.Screen.Press("StartButton");
    ASSERT_TRUE(ana.AwaitsPlay());
    ana.RunFor(0.5);
    EXPECT_EQ(ana.Screen.TextOf("Survivors"), "10 left");

    // Whoever stands still drops through all three floors.
    ASSERT_TRUE(ana.Awaits("LoseScreen", 15) && ben->Awaits("LoseScreen", 1));
    // Ten less the two who stood still: the other eight must all have stayed up for that long.
    EXPECT_EQ(ana.Screen.TextOf("Survivors"), "8 left");
    ana.ClaimAndLeave();
}

TEST_F(TwoFriends, WhoeverOutlastsAllOthersOnTheFallingFloorWins) {
    ASSERT_NO_FATAL_FAILURE(Play("L4_Crumble"));
    const EntityHandle character = ana.Player().Entity();
    // The condition also does the playing: each time it is asked it sends fresh controls, until
    // either result shows. A loss therefore ends the wait at once and fails the checks below.
    const auto playToTheEnd = [&] {
        if (ana.Screen.IsShown("WinScreen") || ana.Screen.IsShown("LoseScreen")) return true;
        PlayedGame::Use(OutlastTheFloor(*DefaultRunner().Predicted(), character));
        return false;
    };
    ASSERT_TRUE(ana.RunUntil(playToTheEnd, 300));
    EXPECT_EQ(ana.Screen.TextOf("Survivors"), "1 left");

    // The floor that goes on falling takes nothing back.
    ana.RunFor(10);
    ASSERT_TRUE(ana.Screen.IsShown("WinScreen") && !ana.Screen.IsShown("LoseScreen"));
    EXPECT_TRUE(ben->Screen.IsShown("LoseScreen") && !ben->Screen.IsShown("WinScreen"));
    ana.ClaimAndLeave();
}

TEST_F(TwoFriends, TheBriefingTellsEachTheirTeamUntilTheKickOff) {
    ana.EnterRoom("Ana", "L3_Stadium");
    ana.Screen.Press("StartButton");
    ASSERT_TRUE(ana.Awaits("YouAreBlue"));
    ana.RunFor(6);
    EXPECT_TRUE(ana.Screen.IsShown("Briefing"));
    EXPECT_THAT(ana.Screen.LayoutFaults(), IsEmpty());
    ASSERT_TRUE(ana.AwaitsPlay());
    // The wait ends as soon as the match is seen running; two more steps let the screen follow.
    ana.Step(2);
    EXPECT_FALSE(ana.Screen.IsShown("Briefing"));
}

TEST_F(TwoFriends, ABotStandsInForADroppedPlayerWhoThenComesBack) {
    ASSERT_NO_FATAL_FAILURE(Play("L3_Stadium"));
    const EntityHandle character = ben->Player().Entity();

    ben->Net.Unplugged = true;
    ASSERT_TRUE(ana.RunUntil([&] { return ana.Frame().Has<BotAgent>(character); }, 10));
    // A copy, to be compared with where the bot has taken the character four seconds later.
    const Vector3 abandonedAt = ana.ViewOf(character).GetTransform().Position();
    ana.RunFor(4);
    EXPECT_GT(glm::distance(ana.ViewOf(character).GetTransform().Position(), abandonedAt), 1);

    EXPECT_THAT(ben->ReadDialog(), testing::StartsWith("Disconnected: "));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    ben->RunFor(5);
    EXPECT_TRUE(ben->MovesInTheSightOf(ana));
}

TEST_F(TwoFriends, ARestartedGameFindsTheFloorAsTheOthersLeftIt) {
    ASSERT_NO_FATAL_FAILURE(Play("L4_Crumble"));
    const int wholeFloor = ben->TilesShown();
    ben->Net.Unplugged = true;
    ana.RunFor(6);  // A rejoin takes over at once, so the floor must crumble before the game is back.
    ben.emplace(bensOptions, checksums);
    // The new game does not take over the clock of the one it replaces, so it is set before the
    // launch.
    ben->Date.Now = ana.Date.Now;
    ben->LaunchToMenu();
    ASSERT_NO_FATAL_FAILURE(Reconnect());

    // More than 20 tiles must be gone: of 300, at most 279 may show. A floor rebuilt whole would
    // fail here.
    EXPECT_LT(ben->TilesShown(), wholeFloor - 20);
    // Ana's game stands still meanwhile; her count is read first, so that Ben's is the game that runs.
    EXPECT_TRUE(ben->RunUntil(
        [&] {
            const int shownToAna = ana.TilesShown();
            return ben->TilesShown() == shownToAna;
        },
        1));
}

TEST_F(TwoFriends, ALatecomerToTheFoundrySeesANewSkinAndOutlastsTheMaster) {
    ana.EnterRoom("Ana", "L5_Foundry");
    ana.Screen.Press("StartButton");
    ASSERT_TRUE(ana.AwaitsPlay());
    ben->LaunchToMenu();
    // Ben picks the level while Ana's match is already running, so he gets in without anyone
    // pressing start again.
    ben->PickWithFriends("L5_Foundry");
    ASSERT_TRUE(ben->AwaitsPlay());
    ben->RunFor(6);
    EXPECT_TRUE(ben->MovesInTheSightOf(ana));

    SceneObject& seen = ben->ViewOf(ana.Player().Entity());
    // The part is set in Ana's game and looked for in Ben's scene, so the change has to cross the
    // network to be seen.
    ana.The<SkinInRuntimeUpdateProvider>().SetNewPart(
        Assets().Load<PartDatabase>("parts")->VariantDataByName("Hair_Spikes_001"));
    EXPECT_TRUE(ben->RunUntil([&] { return SkinOf(seen, "Hair") == "skins/Hair_Spikes_001"; }, 2));

    ana.Press(Key::Escape);
    ana.RunFor(0.5);
    ana.PressAndSettle("LeaveButton");
    EXPECT_TRUE(ana.IsInMenu());
    const int tick = ben->Frame().Number();
    ben->RunFor(2);
    // At 60 ticks a second two seconds bring about 120, so 100 leaves some slack but fails if the
    // match stalls without Ana.
    EXPECT_GT(ben->Frame().Number(), tick + 100);
}

TEST_F(TwoFriends, APauseAndAStallCostNothingButADeadServerEndsTheMatch) {
    ASSERT_NO_FATAL_FAILURE(Play("L5_Foundry"));
    ben->Get().MakeCurrent();
    ben->Get().SetPaused(true);
    ana.RunFor(20);
    // Running Ana's game may have changed which game is current, so Ben's is chosen again before
    // he is resumed.
    ben->Get().MakeCurrent();
    ben->Get().SetPaused(false);
    ben->RunFor(1);
    EXPECT_TRUE(ben->MovesInTheSightOf(ana));

    ben->Net.Unplugged = true;
    ben->RunFor(4);
    // Four seconds at 60 ticks make 240. A gap above 200 shows that Ben's verified frame really
    // stood still while Ana's went on.
    EXPECT_GT(ana.Frame().Number(), ben->Frame().Number() + 200);
    ben->Net.Unplugged = false;
    ben->RunFor(1);
    EXPECT_TRUE(ben->MovesInTheSightOf(ana));

    server.Machine.Unplugged = true;
    for (OnlineGame* game : {&ana, &*ben}) {
        EXPECT_THAT(game->ReadDialog(), testing::StartsWith("Disconnected: "));
        EXPECT_TRUE(game->IsInMenu());
    }
}

}  // namespace
}  // namespace romp
