/*
 * Declares the one call that registers the shared screen components.
 */
#pragma once

namespace romp {

class ComponentRegistry;

void RegisterScreenComponents(ComponentRegistry& registry);

}  // namespace romp
