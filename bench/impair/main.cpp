#include <fmt/core.h>

#include <csignal>
#include <thread>

#include "bench/impair/link_options.h"

namespace romp {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

void Forward(const ProxyOptions& options) {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });
    const ImpairingProxy proxy{options};
    fmt::print(stderr, "Forwarding {} to {}\n", proxy.Address(), options.Server);
    while (stopRequested == 0) std::this_thread::sleep_for(std::chrono::milliseconds{100});
    const ProxyTally tally = proxy.Tally();
    fmt::print(R"({{"flows": {}, "datagrams": {}, "lost": {}, "duplicated": {}, "reordered": {}, )"
               R"("bytes_from_clients": {}, "bytes_from_server": {}}})"
               "\n",
               tally.Flows, tally.Datagrams, tally.Lost, tally.Duplicated, tally.Reordered, tally.BytesFromClients,
               tally.BytesFromServer);
}

}  // namespace
}  // namespace romp

int main(int argc, char** argv) {
    std::string listen = "127.0.0.1:7421";
    std::string server = "127.0.0.1:7420";
    romp::LinkOptions link;

    CLI::App app{
        "Passes UDP between clients and a server, and delays, loses, doubles and reorders it on the way, both ways. "
        "Runs until stopped, and then prints what passed."};
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", listen, "Where clients send, as host:port");
    app.add_option("--server", server, "Where it all goes on to, as host:port");
    link.AddTo(app);
    CLI11_PARSE(app, argc, argv);

    try {
        romp::Forward(link.Proxy(listen, server));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
