#include "platform/net/transport/server_names.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>

#include <algorithm>

namespace romp {
namespace {

/// The IPv4 addresses of this machine's interfaces.
std::vector<std::string> LocalHosts() {
    std::vector<std::string> hosts;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return hosts;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN]{};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
        hosts.emplace_back(text);
    }
    freeifaddrs(interfaces);
    return hosts;
}

/// The IPv4 addresses that a host name stands for; none when it does not resolve.
std::vector<std::string> AddressesOf(const std::string& host) {
    std::vector<std::string> hosts;
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return hosts;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char text[INET_ADDRSTRLEN]{};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, text, sizeof text);
        if (std::ranges::find(hosts, text) == hosts.end()) hosts.emplace_back(text);
    }
    freeaddrinfo(found);
    return hosts;
}

}  // namespace

std::vector<std::string> ServerNames(std::string_view listenAddress, uint16_t port,
                                     std::span<const std::string> published) {
    const size_t colon = listenAddress.rfind(':');
    const std::string_view host = listenAddress.substr(0, colon);
    const std::string_view portText = listenAddress.substr(colon + 1);
    const std::string ownPort = portText == "0" ? std::to_string(port) : std::string{portText};
    std::vector<std::string> hosts{std::string{host}};
    if (host == "0.0.0.0") {
        hosts = LocalHosts();
    } else {
        // A server that listens on a name is dialled as often by the address it stands for.
        in_addr numeric{};
        if (inet_pton(AF_INET, hosts.front().c_str(), &numeric) != 1) {
            for (std::string& address : AddressesOf(hosts.front())) hosts.push_back(std::move(address));
            // Whatever the hosts file says, loopback is where such a server is dialled.
            if (host == "localhost" && std::ranges::find(hosts, "127.0.0.1") == hosts.end())
                hosts.emplace_back("127.0.0.1");
        }
    }
    if (host.starts_with("127.") || host == "0.0.0.0") hosts.emplace_back("localhost");

    std::vector<std::string> names{published.begin(), published.end()};
    for (const std::string& each : hosts) names.push_back(fmt::format("{}:{}", each, ownPort));
    return names;
}

}  // namespace romp
