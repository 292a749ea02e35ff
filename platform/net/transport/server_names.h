#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace romp {

/// The addresses at which players may have dialled a server, as `host:port`: where it listens, with the port that it
/// got when it asked for port 0; the IPv4 addresses that a listening name stands for; each address of this machine when
/// it listens on all of them; "localhost" on loopback; and the names that the operator published, such as a DNS name or
/// a router's public address. A login names one of them.
std::vector<std::string> ServerNames(std::string_view listenAddress, uint16_t port,
                                     std::span<const std::string> published);

}  // namespace romp
