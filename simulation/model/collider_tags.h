#pragma once

#include <cstdint>
#include <string_view>

namespace romp {

// The tags of static colliders that the rules react to.
inline constexpr std::string_view FinishTag = "Finish";
inline constexpr std::string_view LavaTag = "Lava";
inline constexpr std::string_view RespawnPointTag = "RespawnPoint";
inline constexpr std::string_view FallingFloorTag = "FallingFloorCollider";
inline constexpr std::string_view WallTag = "Wall";  ///< A box that cannot be climbed.

/// The user tag of an entity's collider that kills on touch.
inline constexpr uint16_t DeadlyUserTag = 1;

}  // namespace romp
