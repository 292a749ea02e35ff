/*
 * Declares the call that adds the rendering components to a registry.
 */
#pragma once

namespace romp {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace romp
