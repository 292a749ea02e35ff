#pragma once

#include "platform/net/relay/matchmaking_client.h"
#include "platform/runner/sim_runner.h"
#include "tests/support/test_server.h"

namespace romp {

/// A player's device on a TestServer's internet: a relay client and a runner, both updated every frame.
class TestClient : private MatchmakingCallbacks {
public:
    explicit TestClient(TestServer& testServer, LinkQuality quality = {}, const UserKey& key = UserKey::Generate());

    /// A visible room of six that hosts a match and keeps a dropped player's place for a minute.
    static RoomOptions MatchRoom();

    // These run the server until the outcome is known, and return whether it was a good one.
    bool Connect(const RelaySettings& settings = TestServer::Settings());
    /// Connects first if need be.
    bool EnterAnyRoom(const RoomOptions& options = MatchRoom(), const Properties& filter = {});
    /// Waits for the answer to a request for a room, given whether that was sent.
    bool AwaitRoom(bool sent);

    /// Starts an online run in the client's room.
    void StartRun(RunParameters parameters);
    /// As a new launch of the game: all is forgotten but the key, and the server is not told.
    void Restart();
    int VerifiedTick() const;

    MemoryNetwork Machine;
    UserKey Key;
    std::shared_ptr<MatchmakingClient> Client;
    SimRunner Runner;
    bool Frozen = false;  ///< The app runs no frames.
    /// Its frames are this long, and each runs with the first of the server's after it is due.
    NetTime FrameTime = TestServer::FrameTime;

    std::optional<DisconnectCause> Disconnected;
    std::optional<ReturnCode> Refusal;
    std::optional<std::string> DropReason;
    /// What happened in the room, such as "entered 2", "left 1", "master 2", "room", "player 2" and "event 111=5".
    std::vector<std::string> Heard;

private:
    void OnDisconnected(DisconnectCause cause) override { Disconnected = cause; }
    void OnJoinRandomFailed(ReturnCode code, std::string_view) override { Refusal = code; }
    void OnCreateRoomFailed(ReturnCode code, std::string_view) override { Refusal = code; }
    void OnJoinRoomFailed(ReturnCode code, std::string_view) override { Refusal = code; }
    void OnPlayerEnteredRoom(const RoomPlayer& player) override { Hear("entered", player); }
    void OnPlayerLeftRoom(const RoomPlayer& player) override { Hear("left", player); }
    void OnMasterClientSwitched(const RoomPlayer& player) override { Hear("master", player); }
    void OnPlayerPropertiesUpdate(const RoomPlayer& player, const Properties&) override { Hear("player", player); }
    void OnRoomPropertiesUpdate(const Properties&) override { Heard.emplace_back("room"); }
    void OnEvent(const RoomEvent& event) override;
    void Hear(std::string_view what, const RoomPlayer& player);

    TestServer& server;
    Subscription callbacks;
    Subscription frames;
    Subscription drops;
    NetTime lastFrameAt{};
};

}  // namespace romp
