// A hostile server against the clients of the relay, the match and the master server.

#include "platform/net/master/master_client.h"
#include "platform/net/relay/match_connection.h"
#include "platform/net/transport/gateway.h"
#include "tests/fuzz/fuzzer.h"
#include "tests/support/raw_peer.h"

namespace romp {
namespace {

/// Admits a client and leaves all further talking to the fuzzer.
struct MuteService final : NetService {
    // Kept because Fuzz addresses its messages to the client by hand.
    void OnPeerAdmitted(PeerId peer, const std::string&) override { Client = peer; }
    bool OnMessage(PeerId, ByteView) override { return true; }
    void OnPeerLeft(PeerId, DisconnectCause) override {}

    PeerId Client = 0;
};

}  // namespace

void Fuzz(ByteView input) {
    MemoryInternet internet;
    MemoryNetwork network{internet};
    const std::string address{DefaultServerAddress};
    const auto listener = network.Listen(address, 2);
    Gateway gateway{*listener, network, "", {address}};
    MuteService relay, master;
    gateway.Offer(ServiceKind::Relay, relay);
    gateway.Offer(ServiceKind::Master, master);

    static const UserKey key = UserKey::Generate();
    const auto relayClient = std::make_shared<MatchmakingClient>(network, key);
    MasterClient masterClient{network, key};
    const auto runFrame = [&] {
        internet.Advance(TestServer::FrameTime);
        gateway.Poll();
        relayClient->Service();
        masterClient.Service();
    };
    relayClient->Connect({.Server = address}, "");
    masterClient.Connect(address);
    while (!relayClient->IsConnected() || !masterClient.IsConnected()) runFrame();
    // Leaves a log-in open before the fuzzed messages come, so that they can reach a client that
    // awaits a reply.
    const Subscription request = masterClient.SendRequest(LogInAsGuestOperation, [](const MasterResponse&) {});
    relayClient->JoinRoom("");

    // The first byte says how far the server is honest.
    const int honesty = input.empty() ? 0 : input.front() % 3;
    // A first byte of 3 gives 0 and sends neither notice, 4 gives 1 and sends the room alone, 5
    // gives 2 and sends the match as well. The byte is not consumed, so it is also the Choice of
    // the first step.
    if (honesty > 0) gateway.Send(relay.Client, RelayNotice{RoomEntered{2, {.MaxPlayers = 6, .Players = {{1}, {2}}}}});
    runFrame();
    MatchConnection match{relayClient, {.SnapshotTick = 70}};
    if (honesty > 1) gateway.Send(relay.Client, RelayNotice{MatchNotice{MatchJoined{.Terms = {60, 6}, .Slot = 0}}});

    for (FuzzStep step; step.TakeFrom(input);) {
        // Choices 0 to 223, seven in eight, go to the relay client, and the other 32 to the master
        // client.
        gateway.Send(step.Choice < 224 ? relay.Client : master.Client, RawMessage{step.Content});
        runFrame();
        // Asked again after every step, because a fuzzed message may bring the join that honesty
        // left out. Each tick taken is answered with input for the next, so tick 60 gets slot 0's
        // input back for 61.
        if (!match.Joined()) continue;
        while (const RelayedTick* tick = match.TakeTick()) match.AddInput(tick->Tick + 1, tick->Slots[0].Input);
        match.AdvanceClock();
        match.Flush();
    }
}

}  // namespace romp
