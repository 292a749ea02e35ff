/*
 * Covers how a player gets into a match and out of it again: the record sent for the character,
 * the choice of configuration, reporting of errors, and the return to the menu. Tests that need
 * other players' rules run against a TestServer, where JoinRoom and StartOnline come before
 * AwaitPlayer. The rest play alone through SmallMatch. What the simulation accepted is read from
 * the runner's verified frame, not from the views.
 */
#include <gmock/gmock.h>

#include "client/front_end/menu/ui_main.h"
#include "client/match/entry/connection_manager.h"
#include "client/match/entry/match_parameters.h"
#include "client/match/entry/player_character_creator.h"
#include "client/match/entry/player_data.h"
#include "platform/engine/scene/object_template.h"
#include "simulation/model/globals.h"
#include "simulation/model/runtime_player.h"
#include "tests/client/match/small_match.h"
#include "tests/support/meta_app.h"
#include "tests/support/test_server.h"

namespace romp {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(MatchEntry, LeavingTwiceOpensOneMenuAndFreesThePointer) {
    SmallMatch game;
    game.Play();
    int menusOpened = 0;
    const Subscription counting = Scenes().OnActiveSceneChanged.Subscribe([&](const auto&) { ++menusOpened; });

    ConnectionManager::Disconnect();
    // Comes while the first request is still under way, since no time has passed in between. The
    // count of scene changes must stay at 1.
    ConnectionManager::Disconnect();
    game.RunFor(1);
    EXPECT_EQ(Scenes().ActiveSceneName(), MenuScene);
    EXPECT_EQ(menusOpened, 1);
    EXPECT_FALSE(game.Runner().IsRunning());
    EXPECT_FALSE(UserInput().IsPointerLocked());
}

TEST(MatchEntry, AMenuThatCannotBeLoadedLeavesThePlayerInTheLevel) {
    SmallMatch game;
    game.Play();
    // The component is unknown, so loading the menu fails. The level must then stay the active
    // scene instead of leaving the player with none.
    game.AddScene(MenuScene, R"([{"NoSuchComponent": {}}])");

    ConnectionManager::Disconnect();
    game.RunFor(1);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Test");
    EXPECT_THAT(game.Logged.Errors, Contains(HasSubstr("An error occurred while loading the menu scene: ")));
}

TEST(MatchEntry, APlayerWhoStillHasACharacterGetsNoSecond) {
    SmallMatch game;
    game.Play();
    // Creating another creator repeats what happens on entry, while the player's character is
    // already in the match. It has to find that character and add no second one.
    const PlayerCharacterCreator afterRejoin;
    game.Step(5);
    EXPECT_EQ(Scenes().FindAll<PlayerView>().size(), 1);
}

TEST(MatchEntry, ASceneCanSendARecordOfItsOwn) {
    // The object starts inactive, so its record is not sent until the scene has opened and the
    // subscription below switches it on.
    SmallMatch game{FlatGround(), R"({"Name": "Own", "Active": false,
        "CustomCallbacks": {"PlayerData": {"CharacterPrototype": "PlayerCharacter", "PlayerName": "Tester"}}},)"};
    const auto load = Scenes().Load("Test");
    const Subscription opening = load->OnOpened.Subscribe([&] { game.Object("Own").SetActive(true); });
    game.AwaitPlayer();
    EXPECT_EQ(game.Runner().Verified()->GetPlayerData<RuntimePlayer>(game.Player().Player())->PlayerName, "Tester");
}

TEST(MatchEntry, ARecordTooLargeToSendLosesItsSkinAndThePlayerStillGetsReady) {
    TestServer server;
    SmallMatch game{FlatGround("", R"("WaitAllPlayersReady": true)"), "", &server};
    // The skin alone fills the whole limit, so together with the name the record is bound to be
    // too large.
    game.JoinRoom("Ann", {{"SavedCharacter", std::string(MaxRecordBytes, 'x')}});
    game.StartOnline();
    game.AwaitPlayer();

    // The match waits for each player to be ready, so leaving the Start state shows that the
    // player got through despite the oversized record.
    EXPECT_TRUE(game.RunUntil([&] { return MatchState(*game.Runner().Verified()) != GameState::Start; }, 5));
    const auto record = game.Runner().Verified()->GetPlayerData<RuntimePlayer>(game.Player().Player());
    // The name survives and only the skin is dropped, which leaves the body id empty instead of
    // cut short.
    EXPECT_EQ(std::pair(record->PlayerName, record->BodyId),
              std::pair(std::optional<std::string>{"Ann"}, std::optional<std::string>{}));
    EXPECT_THAT(game.Logged.Warnings, Contains(HasSubstr("skin of 8192 bytes is left out")));
}

TEST(MatchEntry, TheMastersConfigurationIsPlayedOnlyWhenItDiffersInNoMoreThanItsSeed) {
    SmallMatch game;
    const RuntimeConfig own{.Seed = 1, .Map = AssetRef<SimMap>::FromName("Test")};
    const RunParameters parameters = MatchParameters(own);
    // A configuration arrives as bytes, so the tests hand over the encoded form.
    const auto masters = [&](RuntimeConfig config) { return RuntimeConfig::ToByteArray(config); };
    RuntimeConfig otherGame = own, otherMap = own, otherSeed = own;
    otherGame.GameConfigData = AssetRef<GameControllerData>::FromName("Rules");
    otherMap.Map = AssetRef<SimMap>::FromName("Elsewhere");
    otherSeed.Seed = 2;

    // Different rules, a different map and bytes that are no configuration must all be refused
    // with an exception. A client that accepted one would simulate another game than the one it
    // has loaded.
    for (const Bytes& refused : {masters(otherGame), masters(otherMap), Bytes{1, 2, 3}})
        EXPECT_THROW(parameters.CreateSimulation(refused, 2), std::invalid_argument);
    // Only the seed differs, 2 against 1, and that is accepted: the master's seed takes the place
    // of the client's own.
    EXPECT_NE(parameters.CreateSimulation(masters(otherSeed), 2), nullptr);
    EXPECT_EQ(parameters.Map, static_cast<int64_t>(own.Map.Id));
}

TEST(MatchEntry, ErrorsReachAnalyticsAndWarningsDoNot) {
    SmallMatch game;
    game.ExpectsExceptions = true;
    game.Enter();
    Log::Warning("odd");
    Log::Error("wrong");
    // Thrown from a scheduled call, the exception surfaces inside the engine's step and not in the
    // test body.
    game.Player().After(0, [] { throw std::runtime_error{"thrown"}; });
    game.Runner().OnChecksumError.Raise({"differs"});
    game.Step(2);

    std::vector<std::string> reported;
    for (const Json& entry : JournalEntries(game.DataFolder + "/analytics.jsonl", "error"))
        reported.push_back(entry.Dump());
    // ElementsAre demands exactly these two in this order, so the warning has been left out. The
    // checksum mismatch is not among them either, because it is logged as an event of its own.
    EXPECT_THAT(reported, testing::ElementsAre(HasSubstr("\"Error: wrong\\n"), HasSubstr("\"Exception: thrown\\n")));
    EXPECT_THAT(game.Events(), Contains(R"(checksum_error {"error_message":"differs","frames_count":0})"));
}

TEST(MatchEntry, OnlineAnIdlePlayerIsDisconnectedAndTheLevelGoes) {
    TestServer server;
    SmallMatch game{FlatGround(), R"({"InactivityTracker": {"maxInactivityTime": 5}},)", &server};
    // The lobby is made outside the match's scene, so its room can be watched while the level is
    // open and after it has gone.
    const Ref<SceneObject> lobby = Scenes().CreateObject("Lobby");
    ObjectTemplate{Json::Parse(R"({"RoomController": {"room": "Room"}, "Children": [{"Name": "Room"}]})", "room")}
        .Instantiate(lobby.Get());
    const Ref<SceneObject> room = lobby->FindChild("Room");
    game.JoinRoom("Ann");
    game.StartOnline();
    game.AwaitPlayer();
    EXPECT_FALSE(room->IsActive());

    // Eight seconds exceed the limit of 5, but a held key counts as activity. The countdown starts
    // at the release: at 4.5 seconds the client is still connected, and at 5.5 it is not.
    game.Hold(Key::Shift);
    game.RunFor(8);
    game.Release(Key::Shift);
    game.RunFor(4.5);
    EXPECT_TRUE(UIMain::ConnectedClient());
    game.RunFor(1);
    EXPECT_FALSE(UIMain::ConnectedClient());
    EXPECT_EQ(Scenes().ActiveSceneName(), MenuScene);
    EXPECT_TRUE(room->IsActive());
}

TEST(PlayerDataAsset, TellsOfANewInstanceAndOfUpdates) {
    TestEngine app;
    app.Files.Add("settings/player.json", R"({"PlayerName": "Ann", "Coins": 7})");
    std::vector<int> heard;
    const auto hear = [&] { heard.push_back(PlayerData::Instance()->Coins); };
    const Subscription received = PlayerData::OnPlayerDataReceived().Subscribe(hear);
    // The static event is subscribed to beforehand, so setting the instance is heard and gives the
    // first 7. The update event belongs to the instance and can be subscribed to only afterwards;
    // TriggerUpdate gives the second 7.
    PlayerData::SetInstance(Assets().Load<PlayerData>("player"));
    const Subscription updated = PlayerData::Instance()->OnPlayerDataUpdated.Subscribe(hear);
    PlayerData::Instance()->TriggerUpdate();
    EXPECT_THAT(heard, testing::ElementsAre(7, 7));
}

}  // namespace
}  // namespace romp
