#pragma once

#include "platform/engine/storage/preference_store.h"

namespace romp {

/// Holds 1, or is missing, until the client has first sent the player into a level.
inline constexpr std::string_view FirstLoginKey = "IsFirstPlayerLogin";

inline bool IsFirstLogin() { return Preferences().GetInt(FirstLoginKey, 1) == 1; }

}  // namespace romp
