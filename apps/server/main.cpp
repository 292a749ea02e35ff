/*
 * Turns command-line options into NetServerOptions and runs the relay and master server until a
 * signal asks it to stop. main parses and checks the options, then Serve builds the network, the
 * server and its modules and stays in the server's loop. An exception that leaves Serve is logged
 * and gives exit code 1, while a stop by signal returns normally and gives 0.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "meta/ad_box/server/box_module.h"
#include "platform/base/log.h"
#include "platform/net/net_server.h"
#include "platform/net/transport/udp_network.h"

namespace romp {
namespace {

// The signal handler writes this and the server's loop polls it. A handler may do little more than
// set a flag of this type.
volatile std::sig_atomic_t stopRequested = 0;

void Serve(const NetServerOptions& options, const std::filesystem::path& dataFolder) {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });

    UdpNetwork network;
    NetServer server{network, options};
    // Modules are added in order, so when the first one throws a std::runtime_error the second is
    // left out too. Other exceptions go on to main and end the program.
    try {
        server.Master().AddModule<ProfilesModule>(dataFolder / "profiles.db");
        server.Master().AddModule<BoxModule>();
    } catch (const std::runtime_error& error) {
        // Matches need no profiles.
        Log::Error("{}. The relay runs on, but players have no profiles", error.what());
    }

    const std::string host = options.Address.substr(0, options.Address.rfind(':'));
    Log::Info("Listening on {}:{} as region '{}', with data in {}", host, server.Port(), options.Region,
              dataFolder.string());
    server.Run([] { return stopRequested == 0; });
    Log::Info("Stopping, with {} connections in {} rooms", server.ConnectionCount(), server.RoomCount());
}

}  // namespace
}  // namespace romp

int main(int argc, char** argv) {
    romp::NetServerOptions options;
    std::string dataFolder = "romp-server-data";

    CLI::App app{"Romp's relay and master server."};
    // Has to precede the add_option calls, because CLI11 passes these defaults only to options
    // added later. It makes the help text show each option's initial value.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.Address, "UDP address as host:port; the host 0.0.0.0 lets other machines in");
    app.add_option("--data", dataFolder, "Folder for the players' profiles");
    app.add_option("--region", options.Region, "Region name that players are shown");
    app.add_option("--name", options.PublishedNames,
                   "host:port that players dial, when it is no address of this machine: a DNS name, or a router's "
                   "public address. Logins meant for other servers are refused");
    // Players are never told these, so they can change without a new game.
    app.add_option("--max-connections", options.MaxConnections, "Connections at once, guests and players alike")
        ->check(CLI::Range(1, 4095));
    const auto positive = CLI::Range(size_t{1}, size_t{1} << 20);
    app.add_option("--max-rooms", options.Limits.MaxRooms, "Rooms at once")->check(positive);
    app.add_option("--rooms-per-user", options.Limits.MaxRoomsPerUser,
                   "Rooms that one user may have made and still be in")
        ->check(positive);
    app.add_option("--rooms-per-address", options.Limits.MaxRoomsPerHost,
                   "Rooms that users at one address may have made and still be in, unless listening on loopback")
        ->check(positive);
    // The macro returns from main on a bad option and also after printing the help, so Serve sees
    // only options that passed their checks.
    CLI11_PARSE(app, argc, argv);

    try {
        romp::Serve(options, dataFolder);
    } catch (const std::exception& error) {
        romp::Log::Error("{}", error.what());
        return 1;
    }
}
