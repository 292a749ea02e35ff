/*
 * Declares the one call that registers all the front end's components.
 */
#pragma once

namespace romp {

class ComponentRegistry;

void RegisterFrontEndComponents(ComponentRegistry& registry);

}  // namespace romp
