/*
 * Declares the one call that registers the UI component types.
 */
#pragma once

namespace romp {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace romp
