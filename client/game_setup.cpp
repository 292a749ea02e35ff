#include "client/game_setup.h"

#include "client/front_end/front_end_components.h"
#include "client/match/match_components.h"
#include "platform/engine/engine.h"

namespace romp {

void InstallGame(Engine& engine, std::unique_ptr<NetworkAccess> network) {
    engine.AddService(std::move(network));
    RegisterFrontEndComponents(engine.Components());
    RegisterMatchComponents(engine.Components());
}

}  // namespace romp
