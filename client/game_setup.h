#pragma once

#include <memory>

#include "platform/services/network_access.h"

namespace romp {

class Engine;

/// Makes an engine Romp: every component, service and start-up hook but those that draw. Start it in MenuScene.
/// The services keep their files in `dataFolder`.
void InstallGame(Engine& engine, std::unique_ptr<NetworkAccess> network, const std::string& dataFolder);

}  // namespace romp
