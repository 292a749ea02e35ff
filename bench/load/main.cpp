#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <ctime>
#include <list>
#include <thread>

#include "bench/load/load_player.h"
#include "platform/base/log.h"
#include "platform/net/net_server.h"
#include "platform/net/transport/udp_network.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

constexpr int ClientThreads = 3;
constexpr NetTime FrameTime = NetTime{1s} / LoadPlayer::TickRate;
/// For everyone to connect and find the relay's clock; not measured.
constexpr NetTime WarmUp = 6s;

/// Running totals, which the threads add to.
struct Counters {
    std::atomic<int64_t> Confirmed;
    std::atomic<int64_t> Replaced;
    std::atomic<int> Playing;
};

/// The totals at one moment. Taken on the server's thread, whose processor time it reads.
struct Reading {
    Reading(const Network& network, const NetServer& server, const Counters& counters)
        : At{network.Now()}, SentBytes{server.SentBytes()}, Input{counters.Confirmed, counters.Replaced} {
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
    for (auto frame = std::chrono::steady_clock::now(); !stop.stop_requested();) {
        InputTally tally;
        for (LoadPlayer& player : players) player.Update(tally);
        counters.Confirmed += tally.Confirmed;
        counters.Replaced += tally.Replaced;
        const auto nowPlaying = static_cast<int>(std::ranges::count_if(players, &LoadPlayer::IsPlaying));
        counters.Playing += nowPlaying - std::exchange(playing, nowPlaying);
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

bool Measure(int rooms, std::chrono::seconds duration) {
    const int clients = rooms * LoadPlayer::RoomSize;
    UdpNetwork network;
    NetServer server{network, {.Address = "127.0.0.1:0"}};
    const auto serveFor = [&](NetTime time) {
        server.Run([&, end = network.Now() + time] { return network.Now() < end; });
    };

    std::array<std::list<LoadPlayer>, ClientThreads> groups;
    for (int index = 0; index < clients; ++index) {
        groups[index % ClientThreads].emplace_back(network, fmt::format("127.0.0.1:{}", server.Port()),
                                                   index / LoadPlayer::RoomSize);
    }
    Counters counters{};
    std::vector<std::jthread> threads;
    threads.reserve(groups.size());
    for (auto& group : groups) threads.emplace_back(Play, std::ref(group), std::ref(counters));

    serveFor(WarmUp);
    const Reading first{network, server, counters};
    serveFor(duration);
    const Reading last{network, server, counters};

    const double seconds = std::chrono::duration<double>{last.At - first.At}.count();
    const auto confirmed = static_cast<double>(std::max<int64_t>(last.Input.Confirmed - first.Input.Confirmed, 1));
    fmt::print(R"({{"rooms": {}, "clients": {}, "playing": {}, "server_cpu_percent": {:.1f}, )"
               R"("input_unreplaced_percent": {:.2f}, "bytes_per_second_to_each_client": {:.0f}}})"
               "\n",
               rooms, clients, counters.Playing.load(), 100 * (last.CpuSeconds - first.CpuSeconds) / seconds,
               100 - 100 * static_cast<double>(last.Input.Replaced - first.Input.Replaced) / confirmed,
               static_cast<double>(last.SentBytes - first.SentBytes) / seconds / clients);
    return counters.Playing == clients;
}

}  // namespace
}  // namespace romp

int main(int argc, char** argv) {
    int rooms = 200;
    int seconds = 10;

    CLI::App app{
        "Measures a server of its own, on loopback, under rooms of six players. Fails when any is not playing."};
    app.option_defaults()->always_capture_default();
    app.add_option("--rooms", rooms, "Rooms to fill")->check(CLI::Range(1, 300));
    app.add_option("--seconds", seconds, "How long to measure")->check(CLI::Range(1, 300));
    CLI11_PARSE(app, argc, argv);

    romp::Log::Mute();
    romp::AllowManySockets();
    return romp::Measure(rooms, std::chrono::seconds{seconds}) ? 0 : 1;
}
