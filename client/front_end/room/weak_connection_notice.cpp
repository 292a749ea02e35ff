#include "client/front_end/room/weak_connection_notice.h"

#include "platform/views/sim_host.h"

namespace romp {
namespace {

/// Ticks come in bursts, one for each message from the relay; a gap longer than this is the network's doing.
constexpr double StallSeconds = 0.5;
/// Once shown, it stays a little, so that ticks that trickle through a poor link do not make it blink.
constexpr double LingerSeconds = 0.5;

}  // namespace

void WeakConnectionNotice::Update() {
    const double now = FrameTime().RealNow;
    if (!DefaultRunner().HasGame()) {
        shownUntil = 0;
    } else if (DefaultRunner().SecondsSinceVerifiedTick() > StallSeconds) {
        shownUntil = now + LingerSeconds;
    }
    notice->SetActive(now < shownUntil);
}

}  // namespace romp
