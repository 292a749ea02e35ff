#include "simulation/systems/character/check_is_ground_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/navigation/path_finder.h"
#include "platform/sim/physics/character_mover.h"
#include "simulation/model/character_components.h"

namespace romp {

void CheckIsGroundSystem::Update(SimFrame& frame) {
    for (auto [entity, finder, mover, check] : frame.Each<PathFinder, CharacterMover, CheckIsGround>()) {
        // A jump can carry a bot off its path, so it plans again where it lands.
        if (mover.Grounded && !check.IsGround) finder.Replan();
        check.IsGround = mover.Grounded;
    }
}

}  // namespace romp
