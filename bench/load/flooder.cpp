#include "bench/load/flooder.h"

#include <list>
#include <thread>
#include <utility>

#include "bench/load/costly_entry.h"

namespace romp {
namespace {

using namespace std::chrono_literals;

/// Bytes that encode as themselves, so the message is made once.
struct Encoded {
    const Bytes& Content;

    void Serialize(BitStream& stream) const {
        for (const uint8_t byte : Content) stream.Write(byte);
    }
};

}  // namespace

/// One connection of one made-up user, which lives until the server drops it or a second has passed.
struct Flooder::Attack final : ServerLink::Listener {
    Attack(Network& network, const std::string& address)
        : StartedAt{network.Now()}, Link{network, UserKey::Generate(), ServiceKind::Relay, *this} {
        Link.Open(std::array{address});
    }

    void OnLinkOpened() override {}
    bool OnLinkMessage(ByteView) override { return true; }
    void OnLinkClosed(DisconnectCause) override {}

    NetTime StartedAt;
    ServerLink Link;
    bool Sent = false;
};

Flooder::Flooder(Network& net, std::string server, int messagesPerSecond)
    : network{net},
      address{std::move(server)},
      interval{NetTime{1s} / messagesPerSecond},
      message{Encode(CostlyEntry{.Plugins = {CostlyEntry::MostPlugins}}, MaxMessageBytes(Delivery::Reliable)).value()} {
}

void Flooder::Run(const std::stop_token& stop) {
    std::list<Attack> attacks;
    for (NetTime nextAttack = network.Now(); !stop.stop_requested(); std::this_thread::sleep_for(1ms)) {
        const NetTime now = network.Now();
        if (now >= nextAttack) {
            attacks.emplace_back(network, address);
            nextAttack += interval;
        }
        for (Attack& attack : attacks) {
            attack.Link.Poll();
            if (attack.Link.IsOpen() && !std::exchange(attack.Sent, true)) sent += attack.Link.Send(Encoded{message});
        }
        attacks.remove_if([&](const Attack& attack) { return attack.Link.IsClosed() || now - attack.StartedAt > 1s; });
    }
}

}  // namespace romp
