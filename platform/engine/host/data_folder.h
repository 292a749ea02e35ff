#pragma once

#include <string>

namespace romp {

/// Where the player's saved state lives: ROMP_DATA_DIR, or else "romp" in the XDG data folder. It is made,
/// for this user only, if it is missing; if that fails, so will whatever tries to write there.
std::string DataFolder();

}  // namespace romp
