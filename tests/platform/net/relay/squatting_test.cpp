#include <gmock/gmock.h>

#include "platform/net/master/master_client.h"
#include "tests/support/test_client.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

RoomOptions PrivateRoom() {
    RoomOptions options = TestClient::MatchRoom();
    options.IsVisible = false;
    return options;
}

TEST(Squatting, OneUserHoldsAtMostFourConnectionsAndTwoRooms) {
    TestServer server;
    const UserKey key = UserKey::Generate();
    std::list<TestClient> devices;
    const auto another = [&]() -> TestClient& { return devices.emplace_back(server, LinkQuality{}, key); };

    EXPECT_TRUE(another().EnterAnyRoom(PrivateRoom()));
    EXPECT_TRUE(another().EnterAnyRoom(PrivateRoom()));
    EXPECT_FALSE(another().EnterAnyRoom(PrivateRoom()));
    EXPECT_TRUE(another().Connect());
    EXPECT_FALSE(another().Connect());

    EXPECT_EQ(devices.back().Disconnected, DisconnectCause::TooMuchTraffic);
    EXPECT_EQ(server.Server->RoomCount(), 2);
}

TEST(Squatting, OneAddressMakesAtMostSixteenRoomsAndOthersStillCan) {
    TestServer server;
    std::list<TestClient> squatters;
    for (int room = 0; room < 16; ++room) {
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
    const Subscription frames = server.OnFrame.Subscribe(&masterClient, &MasterClient::Service);
    ASSERT_TRUE(idle.Connect() && player.EnterAnyRoom());
    ASSERT_TRUE(masterClient.Connect(std::string{DefaultServerAddress}) &&
                server.RunUntil([&] { return masterClient.IsConnected(); }));

    server.Run(31s);
    EXPECT_EQ(idle.Disconnected, DisconnectCause::ClosedByServer);
    EXPECT_FALSE(player.Disconnected) << "one in a room is waiting for a match";
    EXPECT_TRUE(masterClient.IsConnected());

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

    server.Run(15s);
    EXPECT_EQ(squatter.Disconnected, DisconnectCause::ClosedByServer);
    EXPECT_TRUE(player.Client->IsMasterClient());
    EXPECT_FALSE(player.Disconnected);
}

}  // namespace
}  // namespace romp
