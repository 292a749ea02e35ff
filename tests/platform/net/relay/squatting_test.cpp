/*
 * Checks how much of the server one user or one address can hold, and for how long a client may
 * hold it without playing. The first three tests count connections and rooms, using one key for
 * several clients or one host for several machines. The others let time pass on the server and
 * look at who was disconnected, who is master now, and whether a latecomer is put in the old room
 * or a new one. In those, the order of entry matters, because the first to enter is the room's
 * master and the next in line follows.
 */
#include <gmock/gmock.h>

#include "platform/net/master/master_client.h"
#include "tests/support/test_client.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

// An invisible room is not offered to others who ask for any room, so each client that enters with
// these options has to make its own.
RoomOptions PrivateRoom() {
    RoomOptions options = TestClient::MatchRoom();
    options.IsVisible = false;
    return options;
}

TEST(Squatting, OneUserHoldsAtMostFourConnectionsAndTwoRooms) {
    TestServer server;
    const UserKey key = UserKey::Generate();
    std::list<TestClient> devices;
    // The shared key makes these clients one user. A list leaves its elements in place as it
    // grows, so the references handed out stay valid.
    const auto another = [&]() -> TestClient& { return devices.emplace_back(server, LinkQuality{}, key); };

    EXPECT_TRUE(another().EnterAnyRoom(PrivateRoom()));
    EXPECT_TRUE(another().EnterAnyRoom(PrivateRoom()));
    EXPECT_FALSE(another().EnterAnyRoom(PrivateRoom()));
    // The third client was refused a room but is still connected, so this is the fourth connection
    // and the next one is the fifth.
    EXPECT_TRUE(another().Connect());
    EXPECT_FALSE(another().Connect());

    EXPECT_EQ(devices.back().Disconnected, DisconnectCause::TooMuchTraffic);
    EXPECT_EQ(server.Server->RoomCount(), 2);
}

TEST(Squatting, RoomsThatTheirMakerLeftCountNoLonger) {
    TestServer server;
    const UserKey key = UserKey::Generate();
    std::list<TestClient> players;
    for (int room = 0; room < 2; ++room) {
        TestClient maker{server, LinkQuality{}, key};
        ASSERT_TRUE(maker.EnterAnyRoom(PrivateRoom()));
        TestClient& player = players.emplace_back(server);
        // The room is invisible, so the player can only get in by its name. With a key of its own,
        // it keeps the room going without adding to the maker's count.
        ASSERT_TRUE(player.AwaitRoom(player.Connect() && player.Client->JoinRoom(maker.Client->CurrentRoom()->Name)));
        maker.Client->Disconnect();
        // Waits until the maker's departure has gone through; otherwise the next maker could still
        // be charged for this room.
        ASSERT_TRUE(server.RunUntil([&] { return player.Client->CurrentRoom()->Players.size() == 1; }));
    }
    TestClient maker{server, LinkQuality{}, key};
    EXPECT_TRUE(maker.EnterAnyRoom(PrivateRoom())) << "its two rooms play on without it";
    EXPECT_EQ(server.Server->RoomCount(), 3);
}

TEST(Squatting, OneAddressMakesAtMostSixteenRoomsAndOthersStillCan) {
    TestServer server;
    std::list<TestClient> squatters;
    for (int room = 0; room < 16; ++room) {
        // No key is passed here: under a common one, the limit of two rooms for a user would stop
        // the third squatter, long before the address matters.
        TestClient& squatter = squatters.emplace_back(server);
        squatter.Machine.Host = "192.0.2.7";
        EXPECT_TRUE(squatter.EnterAnyRoom(PrivateRoom()));
    }
    TestClient& one = squatters.emplace_back(server);
    one.Machine.Host = "192.0.2.7";
    TestClient player{server};

    EXPECT_FALSE(one.EnterAnyRoom(PrivateRoom()));
    EXPECT_TRUE(player.EnterAnyRoom(PrivateRoom()));
}

TEST(Squatting, ConnectionsThatUseNothingAreClosed) {
    TestServer server;
    TestClient idle{server}, player{server};
    MasterClient masterClient{idle.Machine, idle.Key};
    // The master client is no TestClient, so it is serviced from the server's frames. The
    // subscription is declared after it and therefore ends before it is destroyed.
    const Subscription frames = server.OnFrame.Subscribe(&masterClient, &MasterClient::Service);
    ASSERT_TRUE(idle.Connect() && player.EnterAnyRoom());
    ASSERT_TRUE(masterClient.Connect(std::string{DefaultServerAddress}) &&
                server.RunUntil([&] { return masterClient.IsConnected(); }));

    server.Run(31s);
    EXPECT_EQ(idle.Disconnected, DisconnectCause::ClosedByServer);
    EXPECT_FALSE(player.Disconnected) << "one in a room is waiting for a match";
    EXPECT_TRUE(masterClient.IsConnected());

    // A master connection gets longer than the idle one: it outlives the first 31 seconds but not
    // the 151 that have passed by the end.
    server.Run(2min);
    EXPECT_FALSE(masterClient.IsConnected());
}

TEST(Squatting, AMasterWhoNeverStartsMakesWayAndStrandsNobody) {
    TestServer server;
    TestClient squatter{server}, player{server};
    ASSERT_TRUE(squatter.EnterAnyRoom() && player.EnterAnyRoom());
    ASSERT_EQ(player.Client->CurrentRoom()->Players.size(), 2);

    server.Run(61s);
    TestClient latecomer{server};
    ASSERT_TRUE(latecomer.EnterAnyRoom());
    EXPECT_EQ(latecomer.Client->CurrentRoom()->Players.size(), 1) << "a room past its countdown is not offered";

    // Now 76 seconds have passed since the room was made: the countdown and some grace for its
    // master to start.
    server.Run(15s);
    EXPECT_EQ(squatter.Disconnected, DisconnectCause::ClosedByServer);
    EXPECT_TRUE(player.Client->IsMasterClient());
    EXPECT_FALSE(player.Disconnected);
}

TEST(Squatting, SybilsAheadOfAPlayerOfferTheirRoomOnlyOnce) {
    TestServer server;
    TestClient first{server}, second{server}, player{server};
    ASSERT_TRUE(first.EnterAnyRoom() && second.EnterAnyRoom() && player.EnterAnyRoom());
    ASSERT_EQ(player.Client->CurrentRoom()->Players.size(), 3);

    server.Run(76s);
    ASSERT_EQ(first.Disconnected, DisconnectCause::ClosedByServer);
    ASSERT_TRUE(second.Client->IsMasterClient());
    TestClient latecomer{server};
    ASSERT_TRUE(latecomer.EnterAnyRoom());
    EXPECT_EQ(latecomer.Client->CurrentRoom()->Players.size(), 1)
        << "the room's countdown ran out with its first master";

    // The second master gets a time of its own after taking over, but the room is not offered
    // again meanwhile.
    server.Run(75s);
    EXPECT_EQ(second.Disconnected, DisconnectCause::ClosedByServer);
    EXPECT_TRUE(player.Client->IsMasterClient());
    EXPECT_FALSE(player.Disconnected);
}

TEST(Squatting, AMasterHandedTheRoomByAQuietOneGetsItsOwnTime) {
    TestServer server;
    TestClient quiet{server}, player{server};
    ASSERT_TRUE(quiet.EnterAnyRoom() && player.EnterAnyRoom());

    server.Run(70s);
    quiet.Frozen = true;
    ASSERT_TRUE(server.RunUntil([&] { return player.Client->IsMasterClient(); }, 5s));
    // At least 100 seconds after the room was made, well past the 76 at which a master is gone in
    // the tests above. The player stays because its time runs from when it became master.
    server.Run(30s);
    EXPECT_FALSE(player.Disconnected);
    EXPECT_TRUE(player.Client->IsMasterClient());
}

}  // namespace
}  // namespace romp
