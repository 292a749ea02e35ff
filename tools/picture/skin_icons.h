#pragma once

#include <string>

namespace romp {

/// Writes a picture of each mesh in assets/models/skins/, as assets/settings/skin_icons.json poses it.
void BakeSkinIcons(const std::string& folder);

}  // namespace romp
