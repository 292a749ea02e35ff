/*
 * Drains stamina while a moving character holds sprint, refills it once the button is released,
 * and picks the mover's top speed to match. Changes are reported to the client as a share of the
 * maximum.
 */
#include "simulation/systems/character/sprint_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/model/character_components.h"
#include "simulation/model/character_configs.h"
#include "simulation/model/events.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/globals.h"

namespace romp {
namespace {

void Sprint(const SprintConfig& config, Fixed deltaTime, SprintController& sprint, CharacterMover& mover) {
    sprint.Stamina = Max(0, sprint.Stamina - config.StaminaDrainRate * deltaTime);
    // The threshold applies to starting, not to going on. With a threshold of 20, a sprinter at 15
    // may sprint on until empty, while a walker at 15 gets the run speed and still drains.
    const bool tooTiredToStart =
        sprint.Stamina < config.SprintStartThreshold && sprint.State != MovementState::Sprinting;
    sprint.State = tooTiredToStart ? MovementState::Running : MovementState::Sprinting;
    mover.MaxSpeed = tooTiredToStart ? config.RunSpeed : config.SprintSpeed;
}

}  // namespace

void SprintSystem::Update(SimFrame& frame) {
    if (MatchState(frame) != GameState::Running) return;
    const SprintConfig& config = frame.Assets().Get(GetGameInitData(frame).SprintConfig);

    for (auto [character, sprint, mover, input] : frame.Each<SprintController, CharacterMover, InputHolder>()) {
        if (mover.Velocity != FixedVector3::Zero() && input.Sprint && sprint.Stamina > 0) {
            Sprint(config, frame.DeltaTime(), sprint, mover);
        } else {
            // Holding the button blocks the refill even when standing still or exhausted, so it
            // must be released to recover.
            if (!input.Sprint) {
                sprint.Stamina = Min(config.MaxStamina, sprint.Stamina + config.StaminaRegenRate * frame.DeltaTime());
            }
            mover.MaxSpeed = mover.Settings(frame).MaxSpeed;
            sprint.State = MovementState::Walking;
        }

        // A full or empty bar that does not change raises no event.
        if (sprint.Stamina == sprint.PreviousStamina) continue;
        frame.Events().Raise(
            EventOnStaminaValueChanged{.entity = character, .NormalizedStamina = sprint.Stamina / config.MaxStamina});
        sprint.PreviousStamina = sprint.Stamina;
    }
}

}  // namespace romp
