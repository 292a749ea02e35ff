#pragma once

namespace romp {

class ComponentRegistry;

/// Adds the components of every folder of the engine layer.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace romp
