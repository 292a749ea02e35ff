/*
 * Compares each character's vertical speed with a configured threshold and raises an event when
 * the answer changes. The last answer is kept in the character's own component, so a long fall
 * gives one event at its start and one at its end.
 */
#include "simulation/systems/character/character_events_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/model/character_components.h"
#include "simulation/model/character_configs.h"
#include "simulation/model/events.h"
#include "simulation/model/globals.h"

namespace romp {
namespace {

void CheckFalling(SimFrame& frame, EntityHandle character, const CharacterMover& mover,
                  CharacterEventsController& state) {
    // With a threshold of 5, a vertical speed of -4 is no fall and -6 is one. Small hops stay
    // silent this way.
    const bool falling = !mover.Grounded && mover.Velocity.Y < -frame.Assets().Get(state.Config).FallingSpeedThreshold;
    if (falling == state.IsFalling) return;
    state.IsFalling = falling;
    if (falling) {
        frame.Events().Raise(EventOnCharacterFalling{.characterRef = character});
    } else {
        frame.Events().Raise(EventOnCharacterLanded{.characterRef = character});
    }
}

}  // namespace

void CharacterEventsSystem::Update(SimFrame& frame) {
    if (MatchState(frame) == GameState::Ended) return frame.DisableSystem(*this);
    for (auto [character, mover, state] : frame.Each<CharacterMover, CharacterEventsController>()) {
        CheckFalling(frame, character, mover, state);
    }
}

}  // namespace romp
