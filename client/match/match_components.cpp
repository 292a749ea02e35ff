#include "client/match/match_components.h"

#include "client/match/entry/local_match.h"
#include "platform/engine/scene/component_registry.h"
#include "platform/views/sim_host.h"
#include "simulation/game_model.h"

namespace romp {

void RegisterMatchComponents(ComponentRegistry& registry) {
    SimHost::Install(GameModel());
    registry.Add<LocalMatch>();
}

}  // namespace romp
