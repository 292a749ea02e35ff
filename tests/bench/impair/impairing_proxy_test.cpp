// The proxy between plain UDP sockets on loopback.

#include "bench/impair/impairing_proxy.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <vector>

namespace romp {
namespace {

using namespace std::chrono_literals;

/// A plain socket on loopback.
class Socket {
public:
    struct Datagram {
        // The sender's port in host byte order, which is enough to tell senders apart as they all
        // share the loopback address.
        uint16_t From = 0;
        std::string Text;
    };

    Socket() {
        // Room for every datagram of a test, which may all arrive at once.
        constexpr int ReceiveBytes = 1 << 20;
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &ReceiveBytes, sizeof ReceiveBytes);
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still zero here, so the kernel picks a free one. getsockname then writes it
        // back into the address, from which Port reads it.
        bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    }
    ~Socket() { close(fd); }

    uint16_t Port() const { return ntohs(address.sin_port); }
    std::string Address() const { return fmt::format("127.0.0.1:{}", Port()); }

    void Send(uint16_t port, const std::string& text) const {
        // The copy supplies the family and the loopback address, so only the port has to change.
        sockaddr_in to = address;
        to.sin_port = htons(port);
        sendto(fd, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    /// None when nothing comes within the wait.
    std::optional<Datagram> Receive(std::chrono::milliseconds wait = 2s) const {
        pollfd watched{.fd = fd, .events = POLLIN};
        // poll gives 0 when the time runs out and -1 when it fails; both count as nothing
        // received.
        if (poll(&watched, 1, static_cast<int>(wait.count())) <= 0) return std::nullopt;
        std::array<char, 2048> buffer{};
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t size = recvfrom(fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        // recvfrom gives -1 on failure, which is raised to 0 so that the text comes out empty
        // instead of with a huge length.
        return Datagram{ntohs(from.sin_port),
                        std::string(buffer.data(), static_cast<size_t>(std::max<ssize_t>(size, 0)))};
    }

private:
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
};

// Datagrams are sent back to back while the delay varies by up to 15 ms, so they arrive in order
// only if the proxy keeps them in order.
TEST(ImpairingProxy, DelaysBothWaysInOrderAndGivesEachClientASocketOfItsOwn) {
    const Socket server;
    const Impairment jittery{.Delay = 20ms, .Jitter = 15ms};
    const ImpairingProxy proxy{{.Server = server.Address(), .ToServer = jittery, .ToClient = jittery}};
    const Socket ana;
    const Socket ben;
    constexpr int Count = 60;
    for (int index = 0; index < Count; ++index) {
        ana.Send(proxy.Port(), fmt::format("ana {}", index));
        ben.Send(proxy.Port(), fmt::format("ben {}", index));
    }

    std::map<uint16_t, std::vector<std::string>> heard;
    for (int index = 0; index < 2 * Count; ++index) {
        const auto datagram = server.Receive();
        ASSERT_TRUE(datagram) << "only " << index << " arrived";
        // Grouped by the port the server sees, which is the proxy's socket for that client. Two
        // clients must therefore give two keys.
        heard[datagram->From].push_back(datagram->Text);
        server.Send(datagram->From, "re " + datagram->Text);
    }
    ASSERT_EQ(heard.size(), 2);
    for (const auto& [port, texts] : heard) {
        // A client's own port here would mean that its datagrams had not come through the proxy.
        EXPECT_NE(port, ana.Port());
        EXPECT_NE(port, ben.Port());
        // The map is sorted by port and either client may have got the lower one, so the name is
        // taken from the first text.
        const std::string name = texts.front().substr(0, 3);
        for (int index = 0; index < Count; ++index) EXPECT_EQ(texts[index], fmt::format("{} {}", name, index));
    }
    for (int index = 0; index < Count; ++index) {
        // Only ana is read. A reply meant for ben that ended up here would fail the text check.
        const auto reply = ana.Receive();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->From, proxy.Port());
        EXPECT_EQ(reply->Text, fmt::format("re ana {}", index));
    }
    EXPECT_EQ(proxy.Tally().Flows, 2);
}

// Only the way to the server is impaired. Of 400 datagrams about 120 should be lost, and the test
// accepts anything strictly between 400 / 5 = 80 and 800 / 5 = 160.
TEST(ImpairingProxy, LosesDoublesOvertakesAndGoesDarkAsAsked) {
    const Socket server;
    ImpairingProxy proxy{
        {.Server = server.Address(), .ToServer = {.LossPercent = 30, .DuplicatePercent = 10, .ReorderPercent = 10}}};
    const Socket client;
    constexpr int Count = 400;
    for (int index = 0; index < Count; ++index) client.Send(proxy.Port(), std::to_string(index));

    // Waits at most 200 times 10 ms, then returns the tally even if it is short, so a missing
    // datagram fails an expectation instead of hanging the test.
    const auto waitForAll = [&](uint64_t datagrams) {
        for (int wait = 0; wait < 200 && proxy.Tally().Datagrams < datagrams; ++wait) std::this_thread::sleep_for(10ms);
        return proxy.Tally();
    };
    const ProxyTally tally = waitForAll(Count);
    EXPECT_GT(tally.Lost, Count / 5);
    EXPECT_LT(tally.Lost, Count * 2 / 5);
    EXPECT_GT(tally.Duplicated, 0);
    EXPECT_GT(tally.Reordered, 0);
    int arrived = 0;
    bool overtaken = false;
    // Ends at the first 500 ms of silence. Starting at -1 keeps datagram 0 from counting as
    // overtaken, and a copy right behind its original equals `last` and does not count either.
    for (int last = -1; const auto datagram = server.Receive(500ms); ++arrived) {
        const int index = std::stoi(datagram->Text);
        overtaken = overtaken || index < last;
        last = std::max(last, index);
    }
    // Each loss takes one away and each copy adds one: 120 lost and 28 doubled would leave 400 -
    // 120 + 28 = 308.
    EXPECT_EQ(arrived, Count - static_cast<int>(tally.Lost) + static_cast<int>(tally.Duplicated));
    EXPECT_TRUE(overtaken);

    // An hour outlasts the test, so all twenty datagrams must be lost, whatever the loss
    // percentage.
    proxy.Darken(1h);
    for (int index = 0; index < 20; ++index) client.Send(proxy.Port(), "in the dark");
    EXPECT_EQ(waitForAll(Count + 20).Lost, tally.Lost + 20);
    EXPECT_FALSE(server.Receive(100ms));
}

}  // namespace
}  // namespace romp
