#pragma once

namespace romp {

class ComponentRegistry;

/// The components of the skin shop, the shop, the battle pass, the daily bonus and the free skin.
void RegisterMetaScreens(ComponentRegistry& registry);

}  // namespace romp
