/*
 * Builds a whole game around one small level and takes it into a match. The constructor adds the
 * level's file and launches to the menu. From there Enter or Play starts the level offline, while
 * an online match needs JoinRoom, StartOnline and AwaitPlayer, in that order. One test can hold
 * several games, so the methods make their own game the current engine before they use its scenes
 * or runner.
 */
#include "tests/client/match/small_match.h"

#include <fmt/core.h>

#include "client/front_end/menu/ui_main.h"
#include "client/match/entry/match_parameters.h"
#include "platform/engine/audio/sound_source.h"
#include "platform/services/network_access.h"
#include "tests/support/test_client.h"

namespace romp {

SmallMatch::SmallMatch(const TestLevel& level, const std::string& sceneObjects, TestServer* server)
    : SmallMatch{level, sceneObjects, R"({"SoccerBootstrap": {}})", {.Server = server}} {}

SmallMatch::SmallMatch(const TestLevel& level, const std::string& sceneObjects, const std::string& mode,
                       const TestGameOptions& options)
    : TestGame{options} {
    // Doubled braces are how fmt writes a single one. The scene objects stand directly before the
    // rig, hence the comma after each, and an empty string leaves the rig alone in the list.
    const std::string view =
        fmt::format(R"({{"objects": [{} {{"Template": "match/Rig", "With": {{"Duration": 1, "Mode": {}}}}}]}})",
                    sceneObjects, mode);
    Json file = level.AsSource().ReadJson("levels/Test.json");
    Files.Add("levels/Test.json", file.Set("View", Json::Parse(view, "View")).Dump());
    LaunchToMenu();
    // Subscribed once the menu is up, so sounds of the launch are not in the list. The
    // subscription is declared after Sounds and so is destroyed before the list it writes to.
    hearing = Mixer().OnPlay.Subscribe([this](const SoundSource& source) { Sounds.push_back(source.Clip.Name()); });
}

void SmallMatch::Enter() {
    Get().MakeCurrent();
    Scenes().Load("Test");
    AwaitPlayer();
}

void SmallMatch::Play() {
    Enter();
    RunFor(2);
}

void SmallMatch::JoinRoom(const std::string& nickName, const Properties& properties) {
    Get().MakeCurrent();
    // The client is also stored in UIMain, where StartOnline finds it again.
    const auto client = UIMain::Client() = std::make_shared<MatchmakingClient>(Net, AppNetwork().Key);
    client->SetLocalPlayerProperties(properties);
    client->Connect(TestServer::Settings(), nickName);
    ASSERT_TRUE(RunUntil([&] { return client->IsConnected(); }));
    RoomOptions room = TestClient::MatchRoom();
    room.CustomProperties = {{RoomMapProperty, static_cast<int64_t>(AssetHandle::FromName("Test").Id)}};
    client->JoinRandomOrCreateRoom({}, room);
    ASSERT_TRUE(RunUntil([&] { return client->InRoom(); }));
}

void SmallMatch::StartOnline() {
    Get().MakeCurrent();
    RunParameters parameters = MatchParameters({.Map = AssetRef<SimMap>::FromName("Test")});
    parameters.Mode = RunMode::Multiplayer;
    parameters.PlayerCount = MaxPlayers;
    parameters.Client = UIMain::Client();
    SimHost::Current().Start(UIMain::Client()->UserId(), std::move(parameters));
}

void SmallMatch::AwaitPlayer() {
    ASSERT_TRUE(RunUntil([this] {
        // Repeated at each check, since another game may have become current in the meantime. The
        // provider can exist before it has a view, so both are asked for.
        Get().MakeCurrent();
        const auto* provider = Scenes().Find<PlayerViewProvider>();
        return provider && provider->PlayerView();
    }));
}

SimRunner& SmallMatch::Runner() {
    Get().MakeCurrent();
    return DefaultRunner();
}

PlayerView* SmallMatch::OtherPlayer() {
    Get().MakeCurrent();
    // Inactive views count too, so another player who is hidden at the moment is still found.
    for (PlayerView* view : Scenes().FindAll<PlayerView>(Search::IncludeInactive)) {
        if (!view->IsLocalPlayer()) return view;
    }
    return nullptr;
}

Vector3 SmallMatch::CameraAngles() {
    return ToEuler(Player().Object().FindChild("CameraTarget")->GetTransform().Rotation());
}

}  // namespace romp
