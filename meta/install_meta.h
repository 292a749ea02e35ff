#pragma once

#include <string>

namespace romp {

class Engine;

/// Gives an engine the meta-game: its components, its start-up hooks, and the local services, which keep their files
/// in `dataFolder`. The menu scene must then hold the template "meta/Managers".
void InstallMeta(Engine& engine, const std::string& dataFolder);

}  // namespace romp
