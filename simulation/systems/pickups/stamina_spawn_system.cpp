/*
 * Adds a pickup's stamina to the character that took it, then removes the pickup through the base
 * class, which also lowers the spawner's count and so makes room for another.
 */
#include "simulation/systems/pickups/stamina_spawn_system.h"

#include "platform/base/log.h"
#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/character_components.h"
#include "simulation/model/character_configs.h"
#include "simulation/model/level_components.h"

namespace romp {

void StaminaSpawnSystem::Handle(SimFrame& frame, const OnStaminaPickedUp& signal) {
    if (auto* sprint = frame.TryGet<SprintController>(signal.Character)) {
        const Fixed most = frame.Assets().Get(GetGameInitData(frame).SprintConfig).MaxStamina;
        // Capped at the maximum: 90 plus 25 with a maximum of 100 gives 100. The amount must be
        // read before Consume destroys the pickup.
        sprint->Stamina = Min(sprint->Stamina + frame.Get<StaminaComponent>(signal.Pickup).Amount, most);
    }
    // Runs for a character without a SprintController too, so the pickup is used up either way.
    Consume(frame, signal.Pickup);
}

void StaminaSpawnSystem::Fill(SimFrame& frame, EntityHandle pickup, const StaminaSpawnComponent& spawner) const {
    frame.Set(pickup, StaminaComponent{frame.Assets().Get(spawner.Config).StaminaAmount});
}

void StaminaSpawnSystem::WarnAttemptsExceeded() const { Log::Warning("Stamina spawn attempts exceeded"); }

}  // namespace romp
