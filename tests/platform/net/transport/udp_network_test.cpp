/*
 * Runs a server and its clients over real UDP sockets on the loopback interface, all in one
 * process. Nothing moves by itself: RunUntil updates the server and services the listed clients
 * between two looks at a condition, and the conditions often send or receive something themselves.
 * EnterRoom adds a client to that list, and later callers land in the room that the first one
 * made. BareUdpPeer adds a plain ENet connection beside such a client, to show that the server
 * drops the one and goes on serving the other.
 */
#include "platform/net/transport/udp_network.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "platform/net/net_server.h"
#include "platform/net/relay/match_connection.h"
#include "tests/support/test_client.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

struct UdpLoopback : testing::Test, MatchmakingCallbacks {
    void OnDisconnected(DisconnectCause cause) override { disconnected = cause; }

    // Looks at the condition before doing any work, so one that already holds returns at once.
    // Gives up after 30 seconds, so a lost message fails the test instead of hanging it.
    bool RunUntil(const std::function<bool()>& condition) {
        for (const NetTime end = network.Now() + 30s; !condition(); std::this_thread::sleep_for(1ms)) {
            if (network.Now() > end) return false;
            // A test may have closed the server and still need its clients serviced to see that
            // happen.
            if (server) server->Update();
            for (const auto& client : serviced) client->Service();
        }
        return true;
    }

    // The server listens on port 0, so only the server itself knows which port it was given.
    std::string Address() const { return fmt::format("127.0.0.1:{}", server->Port()); }

    std::shared_ptr<MatchmakingClient> EnterRoom() {
        auto client = serviced.emplace_back(std::make_shared<MatchmakingClient>(network, UserKey::Generate()));
        // EXPECT rather than ASSERT, because gtest's ASSERT can only leave a function that returns
        // void. The wait is skipped if the call before it is refused.
        EXPECT_TRUE(client->Connect({.Server = Address()}, "Tester") &&
                    RunUntil([&] { return client->IsConnected(); }));
        EXPECT_TRUE(client->JoinRandomOrCreateRoom({}, TestClient::MatchRoom()) &&
                    RunUntil([&] { return client->InRoom(); }));
        return client;
    }

    // Declared first and so destroyed last, after the server and the clients that use it.
    UdpNetwork network;
    std::optional<NetServer> server{std::in_place, network, NetServerOptions{.Address = "127.0.0.1:0"}};
    std::vector<std::shared_ptr<MatchmakingClient>> serviced;
    std::optional<DisconnectCause> disconnected;
};

TEST_F(UdpLoopback, TwoClientsPlayUntilTheServerCloses) {
    const auto first = EnterRoom(), second = EnterRoom();
    const Subscription target = second->AddCallbackTarget(*this);
    MatchConnection sender{first, {.Terms = {60, 2}}}, watcher{second, {.Terms = {60, 2}}};
    ASSERT_TRUE(RunUntil([&] { return sender.Joined() && watcher.Joined(); }));

    const RawInput input = RawInput::Of(Bytes{1, 2, 3}, true);
    const Submission severalDatagrams{.Content = Bytes(8000, 9)};
    sender.Submit(severalDatagrams);
    bool sawInput = false, sawCommand = false;
    EXPECT_TRUE(RunUntil([&] {
        // Aims 30 ticks past the last one received, so that the input arrives before its tick is
        // made.
        sender.AddInput(sender.ReceivedTick() + 30, input);
        sender.Flush();
        while (const RelayedTick* tick = watcher.TakeTick()) {
            const RelayedSlot& slot = tick->Slots[*sender.Joined()->Slot];
            // The input and the command may come in different ticks, so each finding is
            // remembered.
            sawInput = sawInput || slot.Input == input;
            sawCommand = sawCommand || slot.Submitted == severalDatagrams;
        }
        return sawInput && sawCommand;
    }));

    server.reset();
    ASSERT_TRUE(RunUntil([&] { return disconnected.has_value(); }));
    EXPECT_EQ(disconnected, DisconnectCause::ClosedByServer);
}

TEST_F(UdpLoopback, TheFallbackThreadAnswersForAClientThatIsNotServiced) {
    const auto paused = EnterRoom();
    // From here on RunUntil passes this client by; the local pointer keeps it alive.
    serviced.clear();
    paused->StartFallbackAcknowledgements();
    const auto other = EnterRoom();

    // Nothing but that thread can put this on the wire.
    paused->ChangeRoom({.MaxPlayers = 3});
    EXPECT_TRUE(RunUntil([&] { return other->CurrentRoom()->MaxPlayers == 3; }));

    // The thread is stopped before RunUntil services the client again. Only then does the client's
    // own view of the room catch up with the other's entry.
    paused->StopFallbackAcknowledgements();
    serviced.push_back(paused);
    EXPECT_TRUE(RunUntil([&] { return paused->CurrentRoom()->Players.size() == 2; }));
}

TEST_F(UdpLoopback, StrayDatagramsOfAnySizeDisturbNobody) {
    const auto client = EnterRoom();
    const int stray = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in target{
        .sin_family = AF_INET, .sin_port = htons(server->Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const auto spray = [&] {
        for (const size_t size : {1, 5, 48, 1400, 9000}) {
            const Bytes garbage(size, static_cast<uint8_t>(size));
            sendto(stray, garbage.data(), size, 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
        }
    };

    for (int count = 0; count < 10; ++count) spray();
    client->ChangeRoom({.MaxPlayers = 3});
    EXPECT_TRUE(RunUntil([&] {
        // Goes on during the wait, so the client's change has to get through among the stray
        // datagrams.
        spray();
        return client->CurrentRoom()->MaxPlayers == 3;
    }));

    EXPECT_EQ(server->ConnectionCount(), 1);
    close(stray);
}

/// A peer that uses ENet directly, and so can do what no Transport would.
struct BareUdpPeer : UdpLoopback {
    // Waits for the server's first message, which shows that the connection stands. Only then does
    // the peer know the ids that the server gave it.
    void SetUp() override {
        ASSERT_TRUE(RunUntil([this] { return Hears(ENET_EVENT_TYPE_RECEIVE); }));
    }

    bool Hears(ENetEventType type) {
        // A timeout of 0 never blocks, which matters as the server runs in this same thread. ENet
        // resets the event on each call, so a poll without news matches no awaited type, and
        // enet_packet_destroy accepts the null packet of a connect or disconnect.
        if (enet_host_service(host.get(), &event, 0) > 0) enet_packet_destroy(event.packet);
        return event.type == type;
    }

    void ExpectDroppedAlone(const std::function<void()>& meanwhile = [] {}) {
        ASSERT_TRUE(RunUntil([&] {
            meanwhile();
            return Hears(ENET_EVENT_TYPE_DISCONNECT);
        }));
        EXPECT_EQ(static_cast<DisconnectCause>(event.data - 1), DisconnectCause::TooMuchTraffic)
            << "a cause travels as its value plus one";
        // The other client's change still goes through, so only the peer was dropped.
        bystander->ChangeRoom({.MaxPlayers = 3});
        EXPECT_TRUE(RunUntil([&] { return bystander->CurrentRoom()->MaxPlayers == 3; }));
    }

    const std::shared_ptr<MatchmakingClient> bystander = EnterRoom();
    const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{enet_host_create(nullptr, 1, 2, 0, 0),
                                                                       enet_host_destroy};
    // ENet wants the host in network byte order but the port in the machine's own.
    const ENetAddress address{htonl(INADDR_LOOPBACK), server->Port()};
    ENetPeer* peer = enet_host_connect(host.get(), &address, 2, 0);
    ENetEvent event{};
};

TEST_F(BareUdpPeer, IsDroppedForAMessageTooLongForTheTransport) {
    // One byte over the limit. ENet itself would split and deliver it, so the refusal has to come
    // from the layer above.
    const Bytes message(MaxMessageBytes(Delivery::Reliable) + 1);
    enet_peer_send(peer, 0, enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE));

    ExpectDroppedAlone();
}

TEST_F(BareUdpPeer, IsDroppedForAFloodOfDatagramsThatHoldNoMessage) {
    // Only the header is filled in, with the peer's id and session, so that the server counts the
    // datagram as this peer's. The rest of its 4000 bytes is zero.
    std::array<uint16_t, 2000> datagram{
        htons(peer->outgoingPeerID | peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT)};
    const ENetBuffer buffer{.data = datagram.data(), .dataLength = sizeof datagram};

    ExpectDroppedAlone([&] {
        // Sent through the host's own socket, as ENet also compares the sender's address with the
        // peer's. Each pass sends 160,000 bytes.
        for (int count = 0; count < 40; ++count) enet_socket_send(host->socket, &address, &buffer, 1);
    });
}

TEST_F(UdpLoopback, BadAndBusyAddressesAreRefused) {
    // The first is taken by the running server, the second has no port, and the third's is above
    // 65535.
    for (const std::string& address : {Address(), std::string{"127.0.0.1"}, std::string{"127.0.0.1:70000"}}) {
        EXPECT_THROW(network.Listen(address, 1), std::runtime_error) << address;
    }
}

}  // namespace
}  // namespace romp
