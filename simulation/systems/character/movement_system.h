#pragma once

#include "platform/sim/frame/sim_system.h"
#include "platform/sim/physics/character_mover.h"

namespace romp {

/// Moves, turns and jumps every character as its `InputHolder` asks, and applies the rules of whatever it touches.
class MovementSystem final : public SimSystem, private CharacterCallbacks {
public:
    void Update(SimFrame& frame) override;

private:
    bool OnCharacterCollision3D(SimFrame& frame, EntityHandle character, const SimHit& hit) override;
    void OnCharacterTrigger3D(SimFrame& frame, EntityHandle character, const SimHit& hit) override;
};

}  // namespace romp
