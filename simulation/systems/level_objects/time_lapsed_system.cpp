/*
 * Advances timers that other code reads or restarts. Attack animations run on before new attack
 * presses are handled, so a press in this tick leaves its animation at time 0. Spawner timers are
 * only lowered here; EntitySpawnSystem acts on them and resets them.
 */
#include "simulation/systems/level_objects/time_lapsed_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/character_components.h"
#include "simulation/model/character_configs.h"
#include "simulation/model/globals.h"
#include "simulation/model/level_components.h"

namespace romp {
namespace {

void TimeLapsedAnimation(SimFrame& frame) {
    for (auto [entity, animation] : frame.Each<QAnimationState>()) {
        if (!animation.IsAnimating) continue;
        // The test uses the time before this tick is added. With a length of 1 and ticks of 0.5,
        // the flag holds for two updates and falls in the third.
        animation.IsAnimating = animation.TimeLapsed < frame.Assets().Get(animation.AttackAnimation).TotalLength;
        animation.TimeLapsed += frame.DeltaTime();
    }
}

void PlayerInputAnimation(SimFrame& frame) {
    for (auto [entity, id, animation] : frame.Each<PlayerID, QAnimationState>()) {
        // The slot is tested first because its index is used to fetch the input. A press during a
        // running animation restarts it.
        if (!id.Player || !GetPlayerInput(frame, id.Player.Index()).Attack.WasPressed()) continue;
        animation.IsAnimating = true;
        animation.TimeLapsed = 0;
    }
}

void TimeLapsedSpawner(SimFrame& frame) {
    for (auto [entity, spawner] : frame.Each<EntitySpawner>()) spawner.NextSpawn -= frame.DeltaTime();
}

void TimeLapsedEntityTimer(SimFrame& frame) {
    for (auto [entity, hazard] : frame.Each<Hazard>()) {
        auto timers = frame.Resolve(hazard.AlreadyDamaged);
        for (EntityTimer& entry : timers) entry.Timer -= frame.DeltaTime();
        // Removal waits until all the timers are lowered, so the list does not change while it is
        // being walked.
        timers.RemoveIf([](const EntityTimer& entry) { return entry.Timer <= 0; });
    }
}

}  // namespace

void TimeLapsedSystem::Update(SimFrame& frame) {
    TimeLapsedAnimation(frame);
    PlayerInputAnimation(frame);
    TimeLapsedSpawner(frame);
    TimeLapsedEntityTimer(frame);
}

}  // namespace romp
