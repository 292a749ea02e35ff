/*
 * Relays UDP datagrams between clients and one server, and delays, drops, doubles or reorders them
 * on the way. The proxy's thread loops in Worker::Run: Release sends what is due, and Receive
 * reads the sockets, finds the flow and lets Impair queue the datagram by due time. Flows, queue
 * and buffer belong to that thread alone, while the tally and the proxy-wide dark time are shared
 * with callers under a mutex. Addresses are resolved and the listener is bound before the thread
 * starts, so those failures reach whoever constructs the proxy.
 */
#include "bench/impair/impairing_proxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <map>
#include <mutex>
#include <queue>
#include <random>
#include <stdexcept>
#include <vector>

namespace romp {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr uint64_t UdpHeaderBytes = 28;  // With those of IP.
// Asks for 4 MiB each way, so that a burst can wait in the kernel while the thread is busy.
constexpr int SocketBytes = 4 << 20;
// More than the 65507 bytes that a UDP datagram over IPv4 can carry, so none is cut short.
constexpr size_t LargestDatagram = 64 << 10;
/// A flow that has carried nothing for this long is forgotten, and its socket closed.
constexpr auto IdleFlow = 60s;
/// The longest the thread sleeps, so that it sees its end soon.
constexpr auto LongestWait = 20ms;
/// How far a reordered datagram falls behind, beyond the jitter.
constexpr auto ReorderLag = 20ms;

sockaddr_in Resolve(const std::string& text) {
    const size_t colon = text.rfind(':');
    uint16_t port = 0;
    const char* end = text.data() + text.size();
    if (colon == std::string::npos || std::from_chars(text.data() + colon + 1, end, port).ptr != end)
        throw std::runtime_error(fmt::format("\"{}\" is not an address of the form host:port", text));
    addrinfo hints{.ai_flags = 0, .ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(text.substr(0, colon).c_str(), nullptr, &hints, &found) != 0 || !found)
        throw std::runtime_error(fmt::format("cannot find the host of \"{}\"", text));
    // Copied before the list is freed. The lookup was given no service, so the port is filled in
    // afterwards, in network byte order.
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    address.sin_port = htons(port);
    return address;
}

/// A non-blocking UDP socket, bound to `local` when given.
int OpenSocket(const sockaddr_in* local) {
    // Receive reads until recvfrom fails, so a blocking socket would hang the thread after the
    // last datagram.
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) throw std::runtime_error("no socket to be had");
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &SocketBytes, sizeof SocketBytes);
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &SocketBytes, sizeof SocketBytes);
    if (local && bind(socket, reinterpret_cast<const sockaddr*>(local), sizeof *local) != 0) {
        close(socket);
        throw std::runtime_error(fmt::format("cannot listen on port {}: is it in use?", ntohs(local->sin_port)));
    }
    return socket;
}

// Address and port fill separate bits, so no two clients share a key. Both stay in network byte
// order, as the key is only compared.
uint64_t KeyOf(const sockaddr_in& address) { return uint64_t{address.sin_addr.s_addr} << 16 | address.sin_port; }

}  // namespace

class ImpairingProxy::Worker {
public:
    explicit Worker(const ProxyOptions& options)
        : settings{options}, server{Resolve(options.Server)}, listenAddress{Resolve(options.Listen)} {
        listener = OpenSocket(&listenAddress);
        socklen_t length = sizeof listenAddress;
        // Reads back the port that the kernel picked when port 0 was asked for.
        getsockname(listener, reinterpret_cast<sockaddr*>(&listenAddress), &length);
    }

    // ImpairingProxy joins its thread before this runs, so no socket is closed while Run uses it.
    ~Worker() {
        for (const auto& [key, flow] : flows) close(flow->Upstream);
        close(listener);
    }

    uint16_t Port() const { return ntohs(listenAddress.sin_port); }

    void Darken(std::chrono::microseconds duration) {
        const std::scoped_lock lock{mutex};
        // The later end wins: asking for 1 second while 5 are left changes nothing.
        darkUntil = std::max(darkUntil, Clock::now() + duration);
    }

    ProxyTally Tally() const {
        const std::scoped_lock lock{mutex};
        return tally;
    }

    void Run(const std::stop_token& stop) {
        std::vector<pollfd> watched;
        std::vector<Flow*> watchedFlows;
        while (!stop.stop_requested()) {
            Release(Clock::now());
            // Entry 0 is the listener, paired with a null flow. Both vectors are rebuilt each
            // round, because flows come and go, and must stay in step, because an index found in
            // one is used in the other.
            watched.assign(1, {.fd = listener, .events = POLLIN});
            watchedFlows.assign(1, nullptr);
            for (const auto& [key, flow] : flows) {
                watched.push_back({.fd = flow->Upstream, .events = POLLIN});
                watchedFlows.push_back(flow.get());
            }
            auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(LongestWait);
            // Sleeps until the next datagram is due, within bounds: 3 ms ahead waits 3 ms, 50 ms
            // ahead waits 20, and an overdue one does not wait at all.
            if (!held.empty()) wait = std::clamp<std::chrono::nanoseconds>(held.top().Due - Clock::now(), 0ns, wait);
            const timespec timeout{.tv_sec = 0, .tv_nsec = wait.count()};
            // After a timeout or an interruption the loop starts over, so that Release can send
            // what has fallen due meanwhile.
            if (ppoll(watched.data(), watched.size(), &timeout, nullptr) <= 0) continue;
            for (size_t index = 0; index < watched.size(); ++index) {
                // This may add flows but removes none, so the pointers in watchedFlows stay valid
                // until ForgetIdleFlows runs.
                if (watched[index].revents & POLLIN) Receive(watchedFlows[index]);
            }
            ForgetIdleFlows();
        }
    }

private:
    enum Direction { ToServer, ToClient };

    struct Flow {
        uint64_t Id = 0;
        sockaddr_in Client{};
        int Upstream = -1;
        // Each flow draws from its own stream, so the traffic of one does not shift the chances of
        // another.
        std::mt19937_64 Random;
        // For each direction, the latest due time of a datagram that was not reordered.
        std::array<Clock::time_point, 2> LastDue{};
        Clock::time_point LastHeard;
        Clock::time_point DarkFrom;
        Clock::time_point DarkUntil;
    };

    struct Held {
        Clock::time_point Due;
        uint64_t Order = 0;  ///< Keeps datagrams that fall due together in the order they came.
        uint64_t FlowId = 0;
        Direction Way = ToServer;
        std::vector<uint8_t> Bytes;

        // With std::greater the queue has its smallest element on top, which is the earliest due,
        // or the first to come among equals.
        bool operator>(const Held& other) const { return std::tie(Due, Order) > std::tie(other.Due, other.Order); }
    };

    /// Reads all that waits on the listener (flow null) or on one flow's upstream socket.
    void Receive(Flow* flow) {
        for (;;) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const int socket = flow ? flow->Upstream : listener;
            const ssize_t size =
                recvfrom(socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
            // Zero is no error, since an empty datagram is valid and crosses like the others.
            if (size < 0) return;
            const Clock::time_point now = Clock::now();
            Flow* crossing = flow ? flow : FlowOf(from, now);
            {
                const std::scoped_lock lock{mutex};
                // Counted before any impairment, and also when there is no flow for the datagram.
                // A payload of 100 bytes counts as 128.
                ++tally.Datagrams;
                (flow ? tally.BytesFromServer : tally.BytesFromClients) += static_cast<uint64_t>(size) + UdpHeaderBytes;
            }
            if (crossing) Impair(*crossing, flow ? ToClient : ToServer, static_cast<size_t>(size), now);
        }
    }

    // Finds the client's flow or makes one. Returns null when MaxFlows is reached or the upstream
    // socket cannot be connected, and the datagram then goes no further.
    Flow* FlowOf(const sockaddr_in& client, Clock::time_point now) {
        auto found = flows.find(KeyOf(client));
        if (found != flows.end()) return found->second.get();
        if (std::ssize(flows) >= settings.MaxFlows) return nullptr;
        auto flow = std::make_unique<Flow>();
        flow->Id = ++flowSerial;
        flow->Client = client;
        flow->Upstream = OpenSocket(nullptr);
        // Connecting a UDP socket sends nothing. It fixes the peer, so that send needs no address
        // and only the server's datagrams are received.
        if (connect(flow->Upstream, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
            close(flow->Upstream);
            return nullptr;
        }
        // Ids follow the order of appearance, so the third flow gets the same stream for the same
        // Seed whatever port its client has. The unsigned arithmetic may wrap, which is well
        // defined.
        flow->Random.seed(settings.Seed * 0x9E3779B97F4A7C15 + flow->Id);
        flow->LastHeard = now;
        PlanDarkSpell(*flow, now);
        {
            const std::scoped_lock lock{mutex};
            ++tally.Flows;
        }
        // Taken before the unique_ptr moves into flows. The flow itself stays where it is, so the
        // borrowed pointer remains valid.
        flowsById[flow->Id] = flow.get();
        return flows.emplace(KeyOf(client), std::move(flow)).first->second.get();
    }

    // Draws a gap, exponentially distributed around MeanGap, and then a length: a Longest of 200
    // ms gives 100 to 200 ms. The lower bound of one microsecond avoids a division by zero when
    // MeanGap is zero.
    void PlanDarkSpell(Flow& flow, Clock::time_point after) {
        if (settings.Dark.Longest <= 0us) return;
        std::exponential_distribution<double> gap{1 / std::max(1.0, double(settings.Dark.MeanGap.count()))};
        std::uniform_real_distribution<double> length{0.5 * double(settings.Dark.Longest.count()),
                                                      double(settings.Dark.Longest.count())};
        flow.DarkFrom = after + std::chrono::microseconds{static_cast<int64_t>(gap(flow.Random))};
        flow.DarkUntil = flow.DarkFrom + std::chrono::microseconds{static_cast<int64_t>(length(flow.Random))};
    }

    bool IsDark(Flow& flow, Clock::time_point now) {
        if (settings.Dark.Longest > 0us && now >= flow.DarkUntil) PlanDarkSpell(flow, flow.DarkUntil);
        if (settings.Dark.Longest > 0us && now >= flow.DarkFrom) return true;
        // Darken sets darkUntil from other threads, hence the lock. The flow's own spell above
        // belongs to this thread.
        const std::scoped_lock lock{mutex};
        return now < darkUntil;
    }

    bool Happens(Flow& flow, double percent) {
        // Zero percent takes no draw, so turning an impairment on changes the flow's later draws
        // too.
        return percent > 0 && std::uniform_real_distribution<double>{0, 100}(flow.Random) < percent;
    }

    void Impair(Flow& flow, Direction way, size_t size, Clock::time_point now) {
        // Traffic in either direction keeps the flow alive, even a datagram that is lost below.
        flow.LastHeard = now;
        const Impairment& impairment = way == ToServer ? settings.ToServer : settings.ToClient;
        if (IsDark(flow, now) || Happens(flow, impairment.LossPercent)) return Count(&ProxyTally::Lost);
        const int copies = Happens(flow, impairment.DuplicatePercent) ? 2 : 1;
        if (copies == 2) Count(&ProxyTally::Duplicated);
        for (int copy = 0; copy < copies; ++copy) {
            // Checked for each copy, so the second can be lost after the first was queued.
            if (heldBytes + size > settings.MaxHeldBytes) return Count(&ProxyTally::Lost);
            const auto jitter = static_cast<double>(impairment.Jitter.count());
            auto due = now + impairment.Delay +
                       std::chrono::microseconds{
                           static_cast<int64_t>(std::uniform_real_distribution<double>{-jitter, jitter}(flow.Random))};
            if (Happens(flow, impairment.ReorderPercent)) {
                Count(&ProxyTally::Reordered);
                // LastDue is left alone, so that later datagrams can overtake this one. With 5 ms
                // of jitter it falls at least 30 ms behind the last one in order.
                due = std::max(due, flow.LastDue[way]) + 2 * impairment.Jitter + ReorderLag;
            } else {
                // Never due before its predecessor: if that one is due at 50 ms, a draw of 47
                // becomes 50, and Order then decides.
                due = flow.LastDue[way] = std::max(due, flow.LastDue[way]);
            }
            heldBytes += size;
            // Copies the bytes, because the next read overwrites the buffer. The flow is named by
            // its id, since it may be forgotten before the datagram is due.
            held.push({due, ++order, flow.Id, way, {buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(size)}});
        }
    }

    void Count(uint64_t ProxyTally::*counter) {
        const std::scoped_lock lock{mutex};
        ++(tally.*counter);
    }

    /// Sends what has fallen due. A datagram of a forgotten flow goes nowhere.
    void Release(Clock::time_point now) {
        while (!held.empty() && held.top().Due <= now) {
            const Held& due = held.top();
            if (const auto flow = flowsById.find(due.FlowId); flow != flowsById.end()) {
                const Flow& to = *flow->second;
                if (due.Way == ToServer) {
                    send(to.Upstream, due.Bytes.data(), due.Bytes.size(), 0);
                } else {
                    // Sent from the listener, so that the client gets its answer from the address
                    // it sent to.
                    sendto(listener, due.Bytes.data(), due.Bytes.size(), 0,
                           reinterpret_cast<const sockaddr*>(&to.Client), sizeof to.Client);
                }
            }
            // The reference into the queue dies with pop, so the size is subtracted first.
            heldBytes -= due.Bytes.size();
            held.pop();
        }
    }

    void ForgetIdleFlows() {
        const Clock::time_point now = Clock::now();
        std::erase_if(flows, [&](const auto& entry) {
            const bool idle = now - entry.second->LastHeard > IdleFlow;
            if (!idle) return false;
            close(entry.second->Upstream);
            // Both maps must drop the flow together, or Release would follow a pointer to a
            // destroyed one.
            flowsById.erase(entry.second->Id);
            return true;
        });
    }

    const ProxyOptions settings;
    const sockaddr_in server;
    sockaddr_in listenAddress;
    int listener = -1;
    std::map<uint64_t, std::unique_ptr<Flow>> flows;  ///< By the client's address.
    std::map<uint64_t, Flow*> flowsById;
    uint64_t flowSerial = 0;
    std::priority_queue<Held, std::vector<Held>, std::greater<>> held;
    // The sum of the sizes of all datagrams in held, raised by Impair and lowered by Release.
    size_t heldBytes = 0;
    uint64_t order = 0;
    std::array<uint8_t, LargestDatagram> buffer{};

    mutable std::mutex mutex;  ///< Guards what other threads read or set.
    ProxyTally tally;
    Clock::time_point darkUntil;
};

// The thread is the last member, so worker, port and host are ready when Run starts.
ImpairingProxy::ImpairingProxy(const ProxyOptions& options)
    : worker{std::make_unique<Worker>(options)},
      port{worker->Port()},
      host{options.Listen.substr(0, options.Listen.rfind(':'))},
      thread{[this](const std::stop_token& stop) { worker->Run(stop); }} {}

ImpairingProxy::~ImpairingProxy() {
    thread.request_stop();
    // Run uses the worker, so it must have ended before the members are destroyed. It checks for
    // the stop once a round, after a wait of at most 20 ms.
    thread.join();
}

std::string ImpairingProxy::Address() const { return fmt::format("{}:{}", host, port); }

void ImpairingProxy::Darken(std::chrono::microseconds duration) { worker->Darken(duration); }

ProxyTally ImpairingProxy::Tally() const { return worker->Tally(); }

}  // namespace romp
