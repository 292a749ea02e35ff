#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <ctime>
#include <list>
#include <thread>

#include "bench/impair/dial_via.h"
#include "bench/impair/link_options.h"
#include "bench/load/flooder.h"
#include "bench/load/load_player.h"
#include "platform/base/log.h"
#include "platform/net/net_server.h"
#include "platform/net/transport/udp_network.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

constexpr int ClientThreads = 3;
constexpr NetTime FrameTime = NetTime{1s} / LoadPlayer::TickRate;
/// Everyone connects and finds the relay's clock first, which is not measured; beyond this, who is not in stays out.
constexpr NetTime LongestWarmUp = 40s;
/// After the last has begun to play, so that all are past their start.
constexpr NetTime Settling = 2s;

/// Running totals, which the threads add to.
struct Counters {
    std::atomic<int64_t> Confirmed;
    std::atomic<int64_t> Replaced;
    std::atomic<int64_t> Desyncs;
    std::atomic<int> Playing;
    std::atomic<int> Dropped;
};

/// Where the players play: a server of its own, on this thread, or one elsewhere, with a proxy between when asked.
class Venue {
public:
    Venue(Network& network, const std::string& server, const LinkOptions& link) : network{network} {
        if (server.empty()) own.emplace(network, NetServerOptions{.Address = "127.0.0.1:0"});
        Address = own ? fmt::format("127.0.0.1:{}", own->Port()) : server;
        // Only a proxy sees what a server elsewhere sends.
        if (link.Impairs() || !own) proxy.emplace(link.Proxy("127.0.0.1:0", Address));
        // Players dial the proxy and log in to the server that they mean, as they would across a real poor link.
        dialling.emplace(network, Address, proxy ? proxy->Address() : Address);
    }

    /// What the players make their connections with.
    Network& Dialling() { return *dialling; }

    void RunFor(
        NetTime time, const std::function<bool()>& done = [] { return false; }) {
        const NetTime end = network.Now() + time;
        const auto keepRunning = [&] { return network.Now() < end && !done(); };
        if (own) return own->Run(keepRunning);
        while (keepRunning()) std::this_thread::sleep_for(10ms);
    }

    /// To all clients, with all headers.
    uint64_t SentBytes() const { return proxy ? proxy->Tally().BytesFromServer : own->SentBytes(); }
    bool HasOwnServer() const { return own.has_value(); }

    std::string Address;  ///< Of the server.

private:
    Network& network;
    std::optional<NetServer> own;
    std::optional<ImpairingProxy> proxy;
    std::optional<DialVia> dialling;
};

/// The totals at one moment. Taken on the server's thread, whose processor time it reads.
struct Reading {
    Reading(const Network& network, const Venue& venue, const Counters& counters)
        : At{network.Now()},
          SentBytes{venue.SentBytes()},
          Input{counters.Confirmed, counters.Replaced, counters.Desyncs} {
        timespec used{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
        CpuSeconds = static_cast<double>(used.tv_sec) + 1e-9 * static_cast<double>(used.tv_nsec);
    }

    NetTime At;
    uint64_t SentBytes;
    InputTally Input;
    double CpuSeconds = 0;
};

void Play(const std::stop_token& stop, std::list<LoadPlayer>& players, Counters& counters) {
    int playing = 0;
    int dropped = 0;
    for (auto frame = std::chrono::steady_clock::now(); !stop.stop_requested();) {
        InputTally tally;
        for (LoadPlayer& player : players) player.Update(tally);
        counters.Confirmed += tally.Confirmed;
        counters.Replaced += tally.Replaced;
        counters.Desyncs += tally.Desyncs;
        const auto nowPlaying = static_cast<int>(std::ranges::count_if(players, &LoadPlayer::IsPlaying));
        counters.Playing += nowPlaying - std::exchange(playing, nowPlaying);
        const auto nowDropped = static_cast<int>(std::ranges::count_if(players, &LoadPlayer::WasDropped));
        counters.Dropped += nowDropped - std::exchange(dropped, nowDropped);
        frame = std::max(frame + FrameTime, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(frame);
    }
}

/// Every client has a socket of its own.
void AllowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

bool Measure(int rooms, std::chrono::seconds duration, const std::string& server, const LinkOptions& link, int flood) {
    const int clients = rooms * LoadPlayer::RoomSize;
    UdpNetwork network;
    Venue venue{network, server, link};

    std::array<std::list<LoadPlayer>, ClientThreads> groups;
    for (int index = 0; index < clients; ++index)
        groups[index % ClientThreads].emplace_back(venue.Dialling(), venue.Address, index / LoadPlayer::RoomSize);
    Counters counters{};
    Flooder flooder{network, venue.Address, std::max(flood, 1)};  // Outlives the threads.
    std::vector<std::jthread> threads;
    threads.reserve(groups.size());
    for (auto& group : groups) threads.emplace_back(Play, std::ref(group), std::ref(counters));
    if (flood > 0) threads.emplace_back([&](const std::stop_token& stop) { flooder.Run(stop); });

    venue.RunFor(LongestWarmUp, [&] { return counters.Playing + counters.Dropped == clients; });
    venue.RunFor(Settling);
    const int dropsBefore = counters.Dropped;
    const Reading first{network, venue, counters};
    venue.RunFor(duration);
    const Reading last{network, venue, counters};

    const double seconds = std::chrono::duration<double>{last.At - first.At}.count();
    const auto confirmed = static_cast<double>(std::max<int64_t>(last.Input.Confirmed - first.Input.Confirmed, 1));
    const std::string cpu =
        venue.HasOwnServer() ? fmt::format("{:.1f}", 100 * (last.CpuSeconds - first.CpuSeconds) / seconds) : "null";
    fmt::print(R"({{"rooms": {}, "clients": {}, "playing": {}, "dropped": {}, "desyncs": {}, )"
               R"("server_cpu_percent": {}, "input_unreplaced_percent": {:.2f}, )"
               R"("bytes_per_second_to_each_client": {:.0f}}})"
               "\n",
               rooms, clients, counters.Playing.load(), counters.Dropped - dropsBefore,
               last.Input.Desyncs - first.Input.Desyncs, cpu,
               100 - 100 * static_cast<double>(last.Input.Replaced - first.Input.Replaced) / confirmed,
               static_cast<double>(last.SentBytes - first.SentBytes) / seconds / clients);
    if (flood > 0) fmt::print(stderr, "The attacker sent {} costly messages\n", flooder.Sent());
    return counters.Playing == clients && last.Input.Desyncs == 0;
}

}  // namespace
}  // namespace romp

int main(int argc, char** argv) {
    int rooms = 200;
    int seconds = 10;
    std::string server;
    romp::LinkOptions link;
    int flood = 0;

    CLI::App app{
        "Measures a server under rooms of six players, over UDP on loopback, through a poor link when one is asked "
        "for. Fails when any is not playing at the end, or a checksum differed."};
    app.option_defaults()->always_capture_default();
    app.add_option("--rooms", rooms, "Rooms to fill")->check(CLI::Range(1, 300));
    app.add_option("--seconds", seconds, "How long to measure")->check(CLI::Range(1, 600));
    app.add_option("--server", server, "A server to play on, as host:port, in place of one of its own");
    link.AddTo(app);
    app.add_option("--flood", flood, "Costly messages a second from an attacker with ever new keys")
        ->check(CLI::Range(0, 1000));
    CLI11_PARSE(app, argc, argv);

    romp::Log::Mute();
    romp::AllowManySockets();
    try {
        return romp::Measure(rooms, std::chrono::seconds{seconds}, server, link, flood) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
