#pragma once

#include <atomic>
#include <stop_token>

#include "platform/net/transport/server_link.h"

namespace romp {

/// An attacker beside the players: from a new key each time, it sends the relay messages of a million empty texts,
/// which cost much to decode and little to make. It measures what the server's decoding and budgets let through.
class Flooder {
public:
    Flooder(Network& network, std::string server, int messagesPerSecond);

    /// Attacks until stopped.
    void Run(const std::stop_token& stop);
    int Sent() const { return sent; }  ///< Messages that went out.

private:
    struct Attack;

    Network& network;
    std::string address;
    NetTime interval;
    Bytes message;
    std::atomic<int> sent = 0;
};

}  // namespace romp
