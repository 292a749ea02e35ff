/*
 * Gives tests a client that passes the server's admission and can then send arbitrary bytes. Its
 * link is polled on each frame of the server, so running the server drives both sides.
 */
#pragma once

#include "platform/net/transport/server_link.h"
#include "tests/support/test_server.h"

namespace romp {

/// Bytes that encode as themselves.
struct RawMessage {
    ByteView Content;

    void Serialize(BitStream& stream) const {
        for (const uint8_t byte : Content) stream.Write(byte);
    }
};

/// An admitted peer that sends whatever it is told to, and reads nothing.
class RawPeer final : private ServerLink::Listener {
public:
    explicit RawPeer(TestServer& server, ServiceKind service = ServiceKind::Relay)
        : Machine{server.Internet},
          Link{Machine, UserKey::Generate(), service, *this},
          frames{server.OnFrame.Subscribe(&Link, &ServerLink::Poll)} {
        Link.Open(std::array{std::string{DefaultServerAddress}});
        // Runs the server until the link is open, so a constructed peer starts out admitted.
        if (!server.RunUntil([this] { return Link.IsOpen(); })) throw std::runtime_error("the peer was not admitted");
    }

    MemoryNetwork Machine;
    ServerLink Link;
    std::optional<DisconnectCause> Disconnected;

private:
    void OnLinkOpened() override {}
    bool OnLinkMessage(ByteView) override { return true; }
    void OnLinkClosed(DisconnectCause cause) override { Disconnected = cause; }

    // Declared last, so it is destroyed first and no frame polls a Link that is gone.
    Subscription frames;
};

}  // namespace romp
