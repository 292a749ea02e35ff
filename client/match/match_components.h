#pragma once

namespace romp {

class ComponentRegistry;

/// Everything that shows and plays a match. It also gives the current engine its SimHost, and so its levels as scenes.
void RegisterMatchComponents(ComponentRegistry& registry);

}  // namespace romp
