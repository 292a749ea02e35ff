/*
 * Converts a collision event's fixed-point position to floats and creates the particles there,
 * whichever entities were involved.
 */
#include "client/match/characters/collide_effector_view.h"

#include "platform/views/fixed_conversions.h"
#include "platform/views/sim_events.h"
#include "simulation/model/events.h"

namespace romp {

void CollideEffectorView::Start() {
    ListenToEvent<EventCollideEffect>(
        *this, [this](const EventCollideEffect& event) { CreateParticle(ToFloat(event.Point)); });
}

}  // namespace romp
