// Hostile peers against a whole server. An honest player, who shares a room and a match with two of them, must keep
// the connection and get sound ticks.

#include "meta/ad_box/server/box_module.h"
#include "platform/net/relay/match_connection.h"
#include "tests/fuzz/fuzzer.h"
#include "tests/support/raw_peer.h"

namespace romp {

void Fuzz(ByteView input) {
    TestServer server{{.Limits = {.MaxRooms = 2, .MaxHistoryBytes = 1000}}};
    server.Server->Master().AddModule<ProfilesModule>(":memory:");
    server.Server->Master().AddModule<BoxModule>();

    RawPeer master{server}, guest{server}, outsider{server}, user{server, ServiceKind::Master};
    // The three players are the two hostile peers below and the honest one, who joins on the same
    // terms.
    const JoinMatch join{.Terms = {.TickRate = 60, .PlayerCount = 3}};
    for (RawPeer* peer : {&master, &guest}) {
        peer->Link.Send(
            RelayRequest{EnterRoom{.Options = {.Plugins = {std::string{MatchPluginName}}, .PlayerTtlMs = 100}}});
        peer->Link.Send(RelayRequest{MatchRequest{join}});
    }
    // Opens a transport connection and goes no further, so the server hears these bytes from a
    // peer that it has not admitted.
    const auto stranger = server.Machine.Open(1);
    const PeerId unadmitted = *stranger->Connect(DefaultServerAddress);

    const auto honest = std::make_shared<MatchmakingClient>(server.Machine, UserKey::Generate());
    // The honest client is served on the server's frames, so RunUntil and Step move both.
    const Subscription frames = server.OnFrame.Subscribe(honest.get(), &MatchmakingClient::Service);
    Require(honest->Connect({.Server = std::string{DefaultServerAddress}}, "") &&
            server.RunUntil([&] { return honest->IsConnected(); }));
    Require(honest->JoinRandomOrCreateRoom({}, {}) && server.RunUntil([&] { return honest->InRoom(); }));
    MatchConnection match{honest, join};
    Require(server.RunUntil([&] { return match.ReceivedTick() > 0; }));

    const std::array admitted{&master, &guest, &outsider, &user};
    for (FuzzStep step; step.TakeFrom(input);) {
        // One byte picks both the sender and the wait. Choice 104 gives 104 % 5 = 4, the stranger,
        // and 104 / 32 = 3, which runs 4 frames.
        const size_t sender = step.Choice % (admitted.size() + 1);
        if (sender < admitted.size()) {
            admitted[sender]->Link.Send(RawMessage{step.Content});
        } else {
            stranger->Send(unadmitted, step.Content, Delivery::Reliable);
        }
        for (int frame = 0; frame <= step.Choice / 32; ++frame) {
            server.Step();
            while (match.TakeTick()) continue;
            match.Flush();
        }
        // Checked after every step, so that the crash falls on the step that cost the player the
        // room or the match.
        Require(honest->InRoom() && !match.TakeDropReason());
    }
}

}  // namespace romp
