/*
 * DialVia::Open wraps a transport of the borrowed network in a DialingVia, which swaps one address
 * on connecting and forwards the other calls unchanged. Peers keep the ids that the inner
 * transport gave them, so later calls need no translation.
 */
#include "bench/impair/dial_via.h"

namespace romp {
namespace {

/// Passes everything on, and dials `via` where it is asked for `server`.
class DialingVia final : public Transport {
public:
    DialingVia(std::unique_ptr<Transport> inner, std::string server, std::string via)
        : inner{std::move(inner)}, server{std::move(server)}, via{std::move(via)} {}

    std::optional<PeerId> Connect(std::string_view address) override {
        // The addresses are compared as text, so another spelling of the same server, such as a
        // name in place of its number, is dialled directly.
        return inner->Connect(address == server ? std::string_view{via} : address);
    }
    void Send(PeerId peer, ByteView message, Delivery delivery) override { inner->Send(peer, message, delivery); }
    void Disconnect(PeerId peer, DisconnectCause cause) override { inner->Disconnect(peer, cause); }
    std::optional<TransportEvent> Poll() override { return inner->Poll(); }
    void Flush() override { inner->Flush(); }
    void SetKeepAlive(bool on) override { inner->SetKeepAlive(on); }
    NetTime SilenceOf(PeerId peer) override { return inner->SilenceOf(peer); }
    uint16_t Port() const override { return inner->Port(); }
    std::string HostOf(PeerId peer) override { return inner->HostOf(peer); }
    uint64_t SentBytes() const override { return inner->SentBytes(); }

private:
    std::unique_ptr<Transport> inner;
    std::string server;
    std::string via;
};

}  // namespace

std::unique_ptr<Transport> DialVia::Open(int maxPeers) {
    std::unique_ptr<Transport> opened = network.Open(maxPeers);
    // A null from the network is passed on unwrapped, because the methods of DialingVia all call
    // through inner.
    return opened ? std::make_unique<DialingVia>(std::move(opened), server, via) : nullptr;
}

}  // namespace romp
