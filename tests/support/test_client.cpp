/*
 * Simulates one player's device whose frames are driven by the server's. Each server frame may
 * service the relay client and then update the runner, so nothing here moves unless the server
 * runs. The waiting methods send a request, run the server and watch the fields that the callbacks
 * fill in.
 */
#include "tests/support/test_client.h"

#include <fmt/core.h>

#include "platform/sim/frame/sim_frame.h"

namespace romp {

TestClient::TestClient(TestServer& testServer, LinkQuality quality, const UserKey& key)
    : Machine{testServer.Internet, quality}, Key{key}, server{testServer} {
    Restart();
    frames = server.OnFrame.Subscribe([this] {
        const NetTime now = server.Internet.Now();
        // Half a server frame of slack absorbs rounding. With a frame time of two server frames
        // the limit is one and a half, so every second one runs. While frozen `lastFrameAt` stands
        // still, so the first update afterwards covers the whole gap.
        if (Frozen || now - lastFrameAt < FrameTime - TestServer::FrameTime / 2) return;
        Client->Service();
        Runner.Update(std::chrono::duration<float>{now - std::exchange(lastFrameAt, now)}.count());
    });
    drops = Runner.OnPluginDisconnect.Subscribe([this](const std::string& reason) { DropReason = reason; });
}

RoomOptions TestClient::MatchRoom() {
    return {.MaxPlayers = MaxPlayers,
            .Plugins = {std::string{MatchPluginName}},
            .PlayerTtlMs = 60'000,
            .EmptyRoomTtlMs = 60'000};
}

bool TestClient::Connect(const RelaySettings& settings) {
    Disconnected.reset();
    return Client->Connect(settings, "Tester") &&
           server.RunUntil([this] { return Client->IsConnected() || Disconnected; }) && !Disconnected;
}

bool TestClient::EnterAnyRoom(const RoomOptions& options, const Properties& filter) {
    return (Client->IsConnected() || Connect()) && AwaitRoom(Client->JoinRandomOrCreateRoom(filter, options));
}

bool TestClient::AwaitRoom(bool sent) {
    // Earlier answers are cleared, or an old refusal would end the wait at once. When nothing was
    // sent the server is not run.
    Refusal.reset();
    Disconnected.reset();
    return sent && server.RunUntil([this] { return Client->InRoom() || Refusal || Disconnected; }) && Client->InRoom();
}

void TestClient::StartRun(RunParameters parameters) {
    if (parameters.Mode == RunMode::Local) parameters.Mode = RunMode::Multiplayer;
    parameters.Client = Client;
    // The client must already be in a room, whose size sets the number of players.
    parameters.PlayerCount = Client->CurrentRoom()->MaxPlayers;
    Runner.Start(Client->UserId(), std::move(parameters));
}

void TestClient::Restart() {
    // Unplugged before the shutdown, so that no farewell reaches the server, and plugged in again
    // once the new client exists.
    Machine.Unplugged = true;
    Runner.Shutdown();
    Client = std::make_shared<MatchmakingClient>(Machine, Key);
    callbacks = Client->AddCallbackTarget(*this);
    Machine.Unplugged = false;
}

int TestClient::VerifiedTick() const { return Runner.HasGame() ? Runner.Verified()->Number() : -1; }

void TestClient::OnEvent(const RoomEvent& event) {
    Heard.push_back(event.Content ? fmt::format("event {}={}", event.Code, *event.Content)
                                  : fmt::format("event {}", event.Code));
}

void TestClient::Hear(std::string_view what, const RoomPlayer& player) {
    Heard.push_back(fmt::format("{} {}", what, player.ActorNumber));
}

}  // namespace romp
