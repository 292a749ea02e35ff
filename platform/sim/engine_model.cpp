/*
 * Puts the engine's own types into a model as soon as its builder exists, ahead of those a caller
 * adds. Registering gives a type its place in its list as id.
 */
#include <fmt/core.h>

#include "platform/sim/assets/entity_template.h"
#include "platform/sim/assets/simulation_config.h"
#include "platform/sim/frame/model_builder.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/navigation/path_finder.h"
#include "platform/sim/physics/character_mover.h"
#include "platform/sim/physics/sim_body.h"
#include "platform/sim/physics/static_switches.h"

namespace romp {

ModelBuilder::ModelBuilder() {
    AddComponents<SimTransform, SimView, SimCollider, SimBody, CharacterMover, PathFinder>();
    AddGlobals<StaticSwitches>();
    AddAssetClasses<EntityTemplate, SimulationConfig, CharacterMoverConfig>();
}

void ModelBuilder::Register(std::vector<StateType>& types, const StateType& type, int& id) {
    const int place = static_cast<int>(types.size());
    if (place == MaxComponentTypes) throw std::logic_error("The model has too many types");
    // A negative id is not yet taken. A type that got 6 in one model must come seventh in the
    // next.
    if (id >= 0 && id != place) throw std::logic_error(fmt::format("{} has another id in another model", type.Name));
    id = place;
    types.push_back(type);
}

}  // namespace romp
