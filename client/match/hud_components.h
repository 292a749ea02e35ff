#pragma once

namespace romp {

class ComponentRegistry;

/// Adds what a match shows around its characters: timers, checkpoints, pickups, results, settings and the tutorial.
void RegisterHudComponents(ComponentRegistry& registry);

}  // namespace romp
