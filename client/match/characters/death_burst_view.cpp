#include "client/match/characters/death_burst_view.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/views/fixed_conversions.h"
#include "platform/views/sim_events.h"
#include "simulation/model/events.h"

namespace romp {
namespace {

/// From the feet to the middle of the robot.
constexpr Vector3 BodyMiddle{0, 0.75f, 0};

}  // namespace

void DeathBurstView::Start() {
    // On the predicted death, as the character is hidden: waiting for the verified one would show it late.
    ListenToEvent<EventOnEntityDeath>(*this, [this](const EventOnEntityDeath& event) {
        const SimFrame* frame = DefaultRunner().Predicted();
        const auto* transform = frame ? frame->TryGet<SimTransform>(event.Entity) : nullptr;
        if (transform) particles->Instantiate(&Object(), ToFloat(transform->Position) + BodyMiddle);
    });
}

}  // namespace romp
