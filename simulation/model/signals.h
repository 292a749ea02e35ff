#pragma once

#include "platform/sim/frame/entity_handle.h"
#include "platform/sim/math/fixed_vector.h"

// How the rules talk to each other: `frame.Raise(OnEntityDeath{entity})` runs the handlers at once.

namespace romp {

struct GameController;

struct OnCoinPickedUp {
    EntityHandle Coin;
};

struct OnStaminaPickedUp {
    EntityHandle Pickup;
    EntityHandle Character;
};

// `Tile` is a place in `GameInitData::FallingFloorTilesIndexes`.

struct OnFallingFloorTileStartDamaging {
    int32_t Tile;
    EntityHandle Character;
};

struct OnFallingFloorTileDamage {
    int32_t Tile;
};

struct OnFallingFloorTileStartDestroying {
    int32_t Tile;
    EntityHandle Character;
};

struct OnFallingFloorTileDestroy {
    int32_t Tile;
};

struct OnEntityDeath {
    EntityHandle Entity;
};

/// The countdown begins.
struct OnGameStarting {
    GameController& Controller;
};

struct OnGameStarted {
    GameController& Controller;
};

struct OnGameEnded {
    GameController& Controller;
};

struct OnRespawnPositionChanged {
    EntityHandle Character;
    FixedVector3 Position;
};

struct OnRespawnEntity {
    EntityHandle Character;
};

}  // namespace romp
