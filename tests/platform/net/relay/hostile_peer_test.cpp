/*
 * Sets a misbehaving peer beside an honest master on a TestServer and checks that the server drops
 * or refuses it while the honest client keeps its connection. In most tests a RawPeer sends what a
 * proper client would not, the server runs for a while, and the test reads the cause of the
 * disconnect or what the honest client heard. Others make the master the offender, by the terms or
 * the map of its match, or try to get in under a false identity or none. What is sent takes effect
 * as the test runs the server.
 */
#include <gmock/gmock.h>

#include "bench/load/costly_entry.h"
#include "platform/net/relay/match_connection.h"
#include "tests/support/raw_peer.h"
#include "tests/support/test_client.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

const MatchTerms Terms{.TickRate = 60, .PlayerCount = MaxPlayers};

/// A server that a player meant to visit, which passes all that it hears on to another server, and back.
class RogueServer {
public:
    static constexpr std::string_view Address = "10.6.6.6:7420";

    // The subscription has PassOn run on the frames of the real server, so no test needs to call
    // it.
    explicit RogueServer(TestServer& server)
        : machine{server.Internet}, frames{server.OnFrame.Subscribe(this, &RogueServer::PassOn)} {}

    std::optional<DisconnectCause> RealServerSaid;

private:
    // Passes messages on unread, both ways and on the channel they came by. It serves one visitor
    // at a time, as a new connection overwrites `visitor` and `real`. Connected comes before the
    // first message of a peer, so `real` is set by the time something is to be sent to it.
    void PassOn() {
        while (const auto event = front->Poll()) {
            if (event->Type == TransportEvent::Kind::Connected) {
                visitor = event->Peer;
                real = back->Connect(DefaultServerAddress).value();
            }
            if (event->Type == TransportEvent::Kind::Received) back->Send(real, event->Message, event->Channel);
        }
        while (const auto event = back->Poll()) {
            if (event->Type == TransportEvent::Kind::Received) front->Send(visitor, event->Message, event->Channel);
            // Kept for the test, because the visitor's own failure does not tell what the real
            // server made of the proof.
            if (event->Type == TransportEvent::Kind::Disconnected) RealServerSaid = event->Cause;
        }
        front->Flush();
        back->Flush();
    }

    // Members are built in this order and destroyed in reverse. Both transports need `machine`,
    // and `frames` stands last so that PassOn can run neither before the transports exist nor
    // after they are gone.
    MemoryNetwork machine;
    std::unique_ptr<Transport> front = machine.Listen(Address, 1);
    std::unique_ptr<Transport> back = machine.Open(1);
    PeerId visitor = 0;
    PeerId real = 0;
    Subscription frames;
};

/// An honest master in a room, and a second player who is up to no good.
struct HostilePeer : testing::Test {
    // `server` and `honest` are ready before this body runs, though declared below. It uses EXPECT
    // because ASSERT returns from the function, which a constructor does not allow.
    HostilePeer() { EXPECT_TRUE(honest.EnterAnyRoom()); }

    // Does not wait for an answer, so it also suits requests that are to be refused. The version
    // has to match that of the honest client, as players of different versions do not meet.
    static void AskForRoom(RawPeer& peer) {
        const RelaySettings settings = TestServer::Settings();
        peer.Link.Send(RelayRequest{EnterRoom{.AppId = settings.AppId, .AppVersion = settings.AppVersion}});
    }

    // Waits until the honest player sees exactly two in the room, so an earlier peer must have
    // left before the next one enters.
    void Enter(RawPeer& peer) {
        AskForRoom(peer);
        ASSERT_TRUE(server.RunUntil([&] { return honest.Client->CurrentRoom()->Players.size() == 2; }));
    }

    TestServer server;
    TestClient honest{server};
};

TEST_F(HostilePeer, LosesItsConnectionAndNobodyElseAnything) {
    const auto sending = [](RelayRequest request, int times = 1, Delivery delivery = Delivery::Reliable) {
        // Copies the request, since the function is called long after the parameters of `sending`
        // are gone.
        return [=](ServerLink& link) {
            for (int count = 0; count < times; ++count) link.Send(request, delivery);
        };
    };
    // A case that names no cause expects MalformedMessage, which also covers well-formed messages
    // that the sender has no right to, such as a room change by someone who is not the master.
    // TooMuchTraffic is for messages that would pass one by one and are too many together.
    const struct {
        const char* Deed;
        std::function<void(ServerLink&)> Do;
        DisconnectCause Cause = DisconnectCause::MalformedMessage;
    } cases[] = {
        {"garbage", [](ServerLink& link) { link.Send(RawMessage{Bytes(40, 0xEE)}); }},
        {"a start event", sending(RaiseRoomEvent{{110}, EventReceivers::All})},
        {"a room change", sending(RoomChange{.CustomProperties = {{"STARTED", true}}})},
        {"a second room", sending(EnterRoom{.Mode = EntryMode::Create})},
        {"an oversized command", sending(MatchRequest{Submission{.Content = Bytes(Submission::MaxBytes + 1)}})},
        {"more commands than ticks", sending(MatchRequest{Submission{}}, 300)},
        {"a flood of input", sending(MatchRequest{InputPacket{}}, 5000, Delivery::Unreliable),
         DisconnectCause::TooMuchTraffic},
        {"a flood of checksums", sending(MatchRequest{ChecksumReport{}}, 5000), DisconnectCause::TooMuchTraffic},
        {"leaving and joining the match over and over",
         [](ServerLink& link) {
             for (int count = 0; count < 100; ++count) {
                 link.Send(RelayRequest{MatchRequest{LeaveMatch{}}});
                 link.Send(RelayRequest{MatchRequest{JoinMatch{.Terms = Terms}}});
             }
         },
         DisconnectCause::TooMuchTraffic},
    };
    MatchConnection match{honest.Client, {.Terms = Terms}};
    // The match is running before the first peer arrives, so the deeds have something to disturb.
    ASSERT_TRUE(server.RunUntil([&] { return match.Joined().has_value(); }));

    for (const auto& [deed, act, cause] : cases) {
        SCOPED_TRACE(deed);
        RawPeer peer{server};
        Enter(peer);
        // Joining first makes the match requests below those of a player in the match and not of
        // an outsider.
        peer.Link.Send(RelayRequest{MatchRequest{JoinMatch{.Terms = Terms}}});
        // Forgets the peer's entry. From here its leaving is the one thing that may be heard,
        // which proves that none of its deeds reached the room.
        honest.Heard.clear();

        act(peer.Link);
        server.Run(100ms);

        EXPECT_EQ(peer.Disconnected, cause);
        EXPECT_THAT(honest.Heard, testing::ElementsAre(testing::StartsWith("left")));
    }
    EXPECT_FALSE(honest.Disconnected);
    EXPECT_FALSE(match.TakeDropReason());
}

TEST_F(HostilePeer, CannotKeepEnteringARoomOnNewConnectionsUntilItHasWaited) {
    RawPeer peer{server};
    // Reconnects, asks for the room and tells whether the honest player sees two in it. The 50 ms
    // let the server notice that the old connection is closed. The 100 ms are a fixed time for the
    // answer, as a refusal would never fulfil a wait for entry.
    const auto isLetIn = [&] {
        peer.Link.Close(DisconnectCause::DisconnectByClientLogic);
        server.Run(50ms);
        peer.Link.Open(std::array{std::string{DefaultServerAddress}});
        EXPECT_TRUE(server.RunUntil([&] { return peer.Link.IsOpen(); }));
        AskForRoom(peer);
        server.Run(100ms);
        return honest.Client->CurrentRoom()->Players.size() == 2;
    };

    // The count ends at the first refusal, with 200 as a stop should none come. More than 20
    // entries in a row must pass, so a fair amount of reconnecting goes unpunished.
    int entries = 0;
    while (entries < 200 && isLetIn()) ++entries;
    EXPECT_THAT(entries, testing::AllOf(testing::Gt(20), testing::Lt(200)));
    EXPECT_EQ(peer.Disconnected, DisconnectCause::TooMuchTraffic);

    // The refusal is not for good: after ten quiet seconds the same peer gets in again.
    server.Run(10s);
    EXPECT_TRUE(isLetIn());
}

TEST_F(HostilePeer, CannotGrowItsPropertiesWithoutBound) {
    RawPeer peer{server};
    Enter(peer);

    // Two keys are needed, since a second value under the same key would replace the first.
    // Together the texts come to 14,000 characters.
    for (const char* key : {"a", "b"})
        peer.Link.Send(RelayRequest{SetPlayerProperties{{{key, std::string(7000, 'x')}}}});
    server.Run(100ms);

    EXPECT_EQ(peer.Disconnected, DisconnectCause::MalformedMessage);
}

TEST_F(HostilePeer, IsDroppedForAMessageOfAMillionEmptyTextsBeforeTheyAreRead) {
    RawPeer peer{server};

    // Asserted, because a message that was not sent could not be the reason for the drop below. No
    // room is entered first, so the message is judged on its own.
    ASSERT_TRUE(peer.Link.Send(CostlyEntry{.Plugins = {1'000'000}}));
    server.Run(1s);

    EXPECT_EQ(peer.Disconnected, DisconnectCause::MalformedMessage);
}

TEST_F(HostilePeer, PaysForTheTextsOfEveryPropertyChangeThatTheRoomHears) {
    RawPeer peer{server};
    Enter(peer);
    Properties changes;
    // The keys run from a to p, which makes 16 properties in a change and 16,000 in the thousand
    // changes sent.
    for (char key = 'a'; key < 'q'; ++key) changes.Set(std::string(1, key), true);

    for (int count = 0; count < 1000; ++count) peer.Link.Send(RelayRequest{SetPlayerProperties{changes}});
    server.Run(1s);

    EXPECT_EQ(peer.Disconnected, DisconnectCause::TooMuchTraffic);
    // The honest player notes "player 2" when it hears of a change, so fewer than half of the
    // thousand may get through before the drop.
    EXPECT_LT(std::ranges::count(honest.Heard, "player 2"), 500);
}

TEST_F(HostilePeer, NeitherStartsTheMatchNorActsForAnotherSlot) {
    RawPeer peer{server};
    Enter(peer);
    // Asks for a match for one at a single tick a second. Had it begun, the master would later
    // find those terms, or a match that is some ticks old, instead of its own terms at tick 0.
    peer.Link.Send(RelayRequest{MatchRequest{JoinMatch{.Terms = {.TickRate = 1, .PlayerCount = 1}}}});
    server.Run(8s);

    MatchConnection match{honest.Client, {.Terms = Terms}};
    ASSERT_TRUE(server.RunUntil([&] { return match.Joined().has_value(); }));
    // Put out of the match for its terms, it comes back with the master's.
    peer.Link.Send(RelayRequest{MatchRequest{JoinMatch{.Terms = Terms}}});
    const RawInput input = RawInput::Of(Bytes{7}, true);
    peer.Link.Send(RelayRequest{MatchRequest{InputPacket{.FirstTick = 1, .Inputs = {input}}}});
    peer.Link.Send(RelayRequest{MatchRequest{Submission{.Content = {1}}}});
    const RelayedTick* first = nullptr;
    // TakeTick gives null until a tick has come, so the wait ends with the first one, kept for the
    // checks below.
    ASSERT_TRUE(server.RunUntil([&] { return (first = match.TakeTick()); }));

    EXPECT_EQ(match.Joined()->Terms, Terms);
    EXPECT_EQ(match.Joined()->ConfirmedTick, 0);
    // Two players hold slots 0 and 1, so `1 - own` is the peer's. The honest player sends no
    // input: its slot is marked Replaced and must show nothing of what the peer sent.
    const int own = *match.Joined()->Slot;
    EXPECT_EQ(first->Slots[own], (RelayedSlot{.Present = true, .Replaced = true}));
    EXPECT_EQ(first->Slots[1 - own],
              (RelayedSlot{.Present = true, .Input = input, .Submitted = Submission{.Content = {1}}}));
}

TEST_F(HostilePeer, AsMasterCannotStartAMatchOnTermsThatTheRoomDoesNotHave) {
    TestClient player{server}, another{server};
    ASSERT_TRUE(player.EnterAnyRoom() && another.EnterAnyRoom());
    // Both players hold to Terms, so in either case the master is the one at odds: by one place
    // too many, then by 30 ticks a second instead of 60.
    MatchConnection playerMatch{player.Client, {.Terms = Terms}};
    MatchConnection anotherMatch{another.Client, {.Terms = Terms}};
    const struct {
        MatchTerms Offered;
        const char* Reason;
    } cases[] = {
        {{.TickRate = 60, .PlayerCount = MaxPlayers + 1}, "The match has more places than the room"},
        {{.TickRate = 30, .PlayerCount = MaxPlayers}, "The match settings differ from those of the other players"},
    };

    for (const auto& [offered, reason] : cases) {
        SCOPED_TRACE(reason);
        // Made anew in each round and gone at its end, so the second offer does not build on the
        // first.
        MatchConnection master{honest.Client, {.Terms = offered}};
        ASSERT_TRUE(server.RunUntil([&] { return master.TakeDropReason() == reason; }, 10s));
        EXPECT_FALSE(playerMatch.Joined());
    }
}

TEST_F(HostilePeer, AsMasterCanStartAMatchOnlyOnTheMapThatTheRoomNames) {
    const MatchTerms onSix{.TickRate = 60, .PlayerCount = MaxPlayers, .Map = 6};
    TestClient player{server};
    ASSERT_TRUE(player.EnterAnyRoom());
    honest.Client->ChangeRoom({.CustomProperties = {{RoomMapProperty, int64_t{5}}}});
    {
        // Even a player who agrees with the master came for the map that the room named.
        MatchConnection playerMatch{player.Client, {.Terms = onSix}};
        MatchConnection master{honest.Client, {.Terms = onSix}};
        ASSERT_TRUE(
            server.RunUntil([&] { return master.TakeDropReason() == "The match is not on the map of the room"; }, 10s));
        EXPECT_FALSE(playerMatch.Joined());
    }

    honest.Client->ChangeRoom({.CustomProperties = {{RoomMapProperty, int64_t{6}}}});
    MatchConnection playerMatch{player.Client, {.Terms = onSix}};
    MatchConnection master{honest.Client, {.Terms = onSix}};
    ASSERT_TRUE(server.RunUntil([&] { return master.Joined() && playerMatch.Joined(); }, 10s));

    // Nor can the room name another map once the match is on, which would tell a rejoining player the wrong one.
    honest.Client->ChangeRoom({.CustomProperties = {{RoomMapProperty, int64_t{5}}}});
    // Serves as a marker. It is sent after the change of map, so once the other player sees it,
    // the server has dealt with that change too. The map itself cannot be waited for, as it is
    // meant to stay 6.
    honest.Client->ChangeRoom({.CustomProperties = {{"HIDE-ROOM", true}}});
    ASSERT_TRUE(server.RunUntil([&] { return player.Client->CurrentRoom()->CustomProperties.Find("HIDE-ROOM"); }));
    EXPECT_EQ(player.Client->CurrentRoom()->CustomProperties.Get<int64_t>(RoomMapProperty), 6);
    EXPECT_FALSE(honest.Disconnected);
}

TEST_F(HostilePeer, CannotPassForAUserWhoseIdAndPublicKeyItKnows) {
    TestClient thief{server};
    // The id is the honest user's, while the thief still signs with its own key.
    thief.Client->SetUserId(honest.Client->UserId());
    EXPECT_FALSE(thief.Connect());
    EXPECT_EQ(thief.Disconnected, DisconnectCause::AuthenticationFailed);

    // A proof that was overheard is of another challenge.
    const auto transport = thief.Machine.Open(1);
    const PeerId peer = *transport->Connect(DefaultServerAddress);
    // Posts the credentials without a client: the id, the public key and a genuine signature by
    // the honest key. What is wrong is the challenge, a new one instead of the one that the server
    // gave to this connection.
    transport->Post(peer, Credentials{ServiceKind::Relay, std::string{DefaultServerAddress}, honest.Client->UserId(),
                                      honest.Key.Public(), honest.Key.Sign(DefaultServerAddress, NewChallenge())});
    server.Run(100ms);
    // The loop keeps the cause of the last event, which is the disconnect.
    DisconnectCause cause{};
    while (const auto event = transport->Poll()) cause = event->Cause;
    EXPECT_EQ(cause, DisconnectCause::AuthenticationFailed);
}

TEST_F(HostilePeer, CannotPassOnTheChallengeOfAnotherServerToItsOwnVisitor) {
    RogueServer rogue{server};
    TestClient visitor{server};

    RelaySettings meant = TestServer::Settings();
    // The visitor means to visit the rogue, so its proof is signed for that address. The challenge
    // is the real server's own, but a proof made for another address is refused there.
    meant.Server = RogueServer::Address;

    EXPECT_FALSE(visitor.Connect(meant));

    // Shows that the proof did reach the real server. The visitor would fail just as well if
    // nothing were passed on.
    EXPECT_EQ(rogue.RealServerSaid, DisconnectCause::AuthenticationFailed);
}

TEST_F(HostilePeer, CannotHoldAConnectionWithoutSayingWhoItIs) {
    MemoryNetwork machine{server.Internet};
    const auto transport = machine.Open(1);
    transport->Connect(DefaultServerAddress);
    // Keeps the line from falling silent, so that what ends the connection is the lack of
    // credentials and not mere quiet.
    transport->SetKeepAlive(true);
    server.Run(1s);
    // The honest client's connection and the nameless one.
    EXPECT_EQ(server.Server->ConnectionCount(), 2);

    server.Run(ConnectionTimeout + 1s);

    EXPECT_EQ(server.Server->ConnectionCount(), 1);
}

}  // namespace
}  // namespace romp
