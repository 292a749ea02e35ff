/*
 * Checks how clients find, enter, leave and regain rooms on a TestServer. A TestClient notes what
 * it hears and why it was last refused, and the tests compare these notes with the state of its
 * room and the number of rooms on the server. Many tests depend on who enters first: that client
 * opens the room, gets number 1 and is its master. Timeouts and times to live are reached by
 * running the server for long enough.
 */
#include <gmock/gmock.h>

#include "tests/support/test_client.h"

namespace romp {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The client must be in a room, as CurrentRoom is dereferenced.
std::string RoomOf(const TestClient& client) { return client.Client->CurrentRoom()->Name; }

// The map goes in twice: as a property of the room that the client may open, and as the filter for
// the rooms that it may join.
bool EnterOnMap(TestClient& client, int64_t map) {
    RoomOptions options = TestClient::MatchRoom();
    options.CustomProperties = {{"MAP", map}};
    options.ListedProperties = {"MAP"};
    return client.EnterAnyRoom(options, options.CustomProperties);
}

TEST(Matchmaking, PlayersMeetOnlyOnTheSameMapAndVersion) {
    TestServer server;
    TestClient first{server}, sameMap{server, PoorLink}, otherMap{server}, otherVersion{server};
    RelaySettings newer = TestServer::Settings();
    newer.AppVersion = "newer";
    // Connected by hand, so that it asks for rooms under the newer version.
    ASSERT_TRUE(otherVersion.Connect(newer));
    first.Client->SetLocalPlayerProperties({{"Skin", "robot"}, {"IsAuto", true}});

    ASSERT_TRUE(EnterOnMap(first, 1) && EnterOnMap(sameMap, 1) && EnterOnMap(otherMap, 2));
    // Even the exact name does not lead to a room of another version.
    EXPECT_FALSE(otherVersion.AwaitRoom(otherVersion.Client->JoinRoom(RoomOf(first))));
    ASSERT_TRUE(EnterOnMap(otherVersion, 1));

    EXPECT_EQ(RoomOf(sameMap), RoomOf(first));
    // One for map 1, one for map 2, and another for map 1 under the newer version.
    EXPECT_EQ(server.Server->RoomCount(), 3);
    const Properties& seen = sameMap.Client->CurrentRoom()->Players.front().CustomProperties;
    EXPECT_EQ(seen.Get<std::string>("Skin"), "robot");
    EXPECT_EQ(seen.Get<bool>("IsAuto"), true);
    EXPECT_THAT(first.Heard, ElementsAre("entered 2"));
}

TEST(Matchmaking, HiddenAndFullRoomsArePassedOver) {
    TestServer server;
    TestClient master{server}, stranger{server}, invited{server}, late{server};
    ASSERT_TRUE(master.EnterAnyRoom());
    ASSERT_TRUE(master.Client->ChangeRoom({.MaxPlayers = 2, .IsVisible = false}));

    // A room for one is full once the stranger is in it, so `late` has to open a third one further
    // down.
    ASSERT_TRUE(stranger.EnterAnyRoom({.MaxPlayers = 1}));
    EXPECT_NE(RoomOf(stranger), RoomOf(master));
    // Hiding a room keeps it out of random matching, but its name still opens it. The invited
    // player takes the second and last place.
    EXPECT_TRUE(invited.Connect() && invited.AwaitRoom(invited.Client->JoinRoom(RoomOf(master))));
    EXPECT_FALSE(late.Connect() && late.AwaitRoom(late.Client->JoinRoom(RoomOf(master))));
    EXPECT_EQ(late.Refusal, ReturnCode::RoomFull);
    ASSERT_TRUE(late.EnterAnyRoom());
    EXPECT_EQ(server.Server->RoomCount(), 3);

    master.Client->ChangeRoom({.MaxPlayers = 1});
    server.Run(100ms);
    EXPECT_EQ(invited.Client->CurrentRoom()->MaxPlayers, 2) << "nobody is squeezed out";
}

TEST(Matchmaking, TheNextPlayerTakesOverWhenTheMasterLeaves) {
    TestServer server;
    TestClient first{server}, second{server}, third{server};
    ASSERT_TRUE(first.EnterAnyRoom() && second.EnterAnyRoom() && third.EnterAnyRoom());
    // Refused at once, as `second` is not the master yet; the list of `third` below has no 111=9
    // either.
    EXPECT_FALSE(second.Client->RaiseEvent({111, 9}, EventReceivers::Others));
    // Raised just before the disconnect, and still has to arrive ahead of "left 1".
    first.Client->RaiseEvent({111, 5}, EventReceivers::Others);
    first.Client->Disconnect();
    ASSERT_TRUE(server.RunUntil([&] { return second.Client->IsMasterClient(); }));

    second.Client->ChangeRoom({.CustomProperties = {{"STARTED", true}}});
    second.Client->RaiseEvent({110}, EventReceivers::All);
    third.Client->SetLocalPlayerProperties({{"Skin", "new"}});
    server.Run(100ms);

    EXPECT_EQ(first.Disconnected, DisconnectCause::DisconnectByClientLogic);
    // The order counts. The last entry is the player's own change, which it hears back from the
    // server.
    EXPECT_THAT(third.Heard, ElementsAre("event 111=5", "left 1", "master 2", "room", "event 110", "player 3"));
    EXPECT_THAT(second.Heard, testing::Contains("event 110"));
    EXPECT_EQ(third.Client->CurrentRoom()->CustomProperties.Get<bool>("STARTED"), true);
}

TEST(Matchmaking, AMasterWhoGoesDarkHandsTheRoomOnWithinTwoSecondsAndHearsOfItOnReturn) {
    TestServer server;
    TestClient master{server, BadLink}, second{server, BadLink}, third{server, BadLink};
    ASSERT_TRUE(master.EnterAnyRoom() && second.EnterAnyRoom() && third.EnterAnyRoom());

    master.Machine.GoDark(3s);
    // Two seconds are less than the three of darkness, so the room changes hands while the old
    // master is away.
    ASSERT_TRUE(server.RunUntil([&] { return second.Client->IsMasterClient(); }, 2s));
    EXPECT_TRUE(second.Client->RaiseEvent({111, 9}, EventReceivers::Others));
    // Still in the dark, the old master goes on counting down, and hears of the change only once it is back.
    EXPECT_TRUE(master.Client->RaiseEvent({111, 8}, EventReceivers::Others));
    ASSERT_TRUE(server.RunUntil([&] { return master.Client->CurrentRoom()->MasterActorNumber == 2; }, 5s));
    // Leaves time for the old master's event to turn up, if it were passed on. The third player
    // must hear 9 and not 8.
    server.Run(1s);

    EXPECT_TRUE(master.Client->InRoom());
    EXPECT_FALSE(master.Client->IsMasterClient());
    EXPECT_THAT(third.Heard, ElementsAre("master 2", "event 111=9"));
    EXPECT_THAT(master.Heard, testing::Contains("master 2"));
}

TEST(Matchmaking, ARestartedGameGetsItsPlaceBackByRejoiningOnceTheOldConnectionIsQuiet) {
    TestServer server;
    TestClient other{server}, player{server};
    player.Client->SetLocalPlayerProperties({{"Skin", "robot"}});
    ASSERT_TRUE(other.EnterAnyRoom() && player.EnterAnyRoom());

    // The restart does not close the old connection, so to the server the player is still there.
    player.Restart();
    const NetTime restarted = server.Internet.Now();
    ASSERT_TRUE(player.Connect());
    EXPECT_FALSE(player.AwaitRoom(player.Client->RejoinRoom(RoomOf(other))));
    EXPECT_EQ(player.Refusal, ReturnCode::PlayerStillActive) << "the old connection may still be in use";
    server.Run(QuietPeerSilence);
    // Has to come before the rejoin: a user who still holds a place in the room cannot enter it as
    // a newcomer.
    EXPECT_FALSE(player.AwaitRoom(player.Client->JoinRoom(RoomOf(other))));
    EXPECT_EQ(player.Refusal, ReturnCode::PlayerStillActive);
    ASSERT_TRUE(player.AwaitRoom(player.Client->RejoinRoom(RoomOf(other))));
    // Shows that the place came back without waiting for the old connection to time out.
    EXPECT_LT(server.Internet.Now() - restarted, ConnectionTimeout / 2);

    EXPECT_THAT(other.Heard, ElementsAre("entered 2", "left 2", "entered 2"));
    EXPECT_EQ(player.Client->LocalPlayer().ActorNumber, 2);
    // The skin was set before the restart and not since, so it comes from the place that the room
    // kept.
    EXPECT_EQ(player.Client->LocalPlayer().CustomProperties.Get<std::string>("Skin"), "robot");
}

TEST(Matchmaking, PlacesAndEmptyRoomsAreKeptForTheirTimeToLive) {
    TestServer server;
    TestClient player{server};
    ASSERT_TRUE(player.EnterAnyRoom({.PlayerTtlMs = 2000, .EmptyRoomTtlMs = 10'000}));
    const std::string room = RoomOf(player);
    // The server needs ConnectionTimeout to give the player up, and `away` counts from there
    // against the times to live.
    const auto rejoinAfter = [&](NetTime away) {
        player.Machine.Unplugged = true;
        server.Run(ConnectionTimeout + away);
        EXPECT_EQ(player.Disconnected, DisconnectCause::TimedOut);
        player.Machine.Unplugged = false;
        return player.AwaitRoom(player.Client->ReconnectAndRejoin());
    };

    // One second is within the player's two.
    EXPECT_TRUE(rejoinAfter(1s));
    EXPECT_TRUE(player.Client->IsMasterClient());
    // Three seconds are too long for the place but not for the empty room, kept for ten, so its
    // name still opens it. That join is also what gives the last try a place to lose.
    EXPECT_FALSE(rejoinAfter(3s));
    EXPECT_EQ(player.Refusal, ReturnCode::RejoinerNotFound);
    EXPECT_TRUE(player.AwaitRoom(player.Client->JoinRoom(room)));
    // Eleven seconds outlast the room as well, hence the other refusal.
    EXPECT_FALSE(rejoinAfter(11s));
    EXPECT_EQ(player.Refusal, ReturnCode::RoomNotFound);
}

TEST(Matchmaking, AFullServerRefusesNewRoomsButAbandonedOnesGiveWay) {
    TestServer server{{.Limits = {.MaxRooms = 1}}};
    TestClient first{server}, second{server};
    ASSERT_TRUE(EnterOnMap(first, 1));

    EXPECT_FALSE(EnterOnMap(second, 2));
    EXPECT_EQ(second.Refusal, ReturnCode::NoRandomMatchFound);
    EXPECT_FALSE(second.AwaitRoom(second.Client->CreateRoom({})));
    EXPECT_EQ(second.Refusal, ReturnCode::ServerFull);
    // The server is as full as before, yet the answer differs, so the options are looked at before
    // the limit on rooms.
    EXPECT_FALSE(second.AwaitRoom(second.Client->CreateRoom({.Plugins = {"Unknown"}})));
    EXPECT_EQ(second.Refusal, ReturnCode::InvalidRoomOptions);

    // The limit is still one room, so the second can open only if the abandoned one is given up
    // for it.
    first.Client->Disconnect();
    EXPECT_TRUE(EnterOnMap(second, 2));
}

TEST(Matchmaking, TheBestRegionIsOneThatAnswers) {
    TestServer server{{.Region = "eu"}};
    TestClient best{server}, fixed{server};
    // The region that does not answer is listed first, so simply taking the first would fail.
    RelaySettings settings{.Regions = {{"us", "nowhere:1"}, {"eu", std::string{DefaultServerAddress}}}};

    ASSERT_TRUE(best.Connect(settings));
    EXPECT_EQ(best.Client->Region(), "eu");
    // A fixed region is kept to, even though another one would answer.
    settings.FixedRegion = "us";
    EXPECT_FALSE(fixed.Connect(settings));
    EXPECT_EQ(fixed.Disconnected, DisconnectCause::ServerUnreachable);
    // A region that is not in the list is refused by Connect itself, without an attempt to reach
    // it.
    settings.FixedRegion = "moon";
    EXPECT_FALSE(fixed.Client->Connect(settings, "Tester"));
}

TEST(Matchmaking, ACallbackMayLetGoOfTheClient) {
    struct Owner final : MatchmakingCallbacks {
        // Drops the owner's hold on the client while that same client is calling it.
        void OnDisconnected(DisconnectCause) override { Client.reset(); }
        std::shared_ptr<MatchmakingClient> Client;
    } owner;
    TestServer server;
    owner.Client = std::make_shared<MatchmakingClient>(server.Machine, UserKey::Generate());
    // Outlives the client, so it is released at the end of the test, when the client is already
    // gone.
    const Subscription target = owner.Client->AddCallbackTarget(owner);
    owner.Client->Connect(TestServer::Settings(), "Tester");

    owner.Client->Disconnect();
    ASSERT_TRUE(owner.Client) << "callbacks come only from Service";
    owner.Client->Service();

    EXPECT_FALSE(owner.Client);
}

}  // namespace
}  // namespace romp
