/*
 * Supplies the coin-specific parts of the shared pickup spawner: the value of a new coin, the
 * warning, and the ground test for each of two game modes. The base class draws a position, asks
 * CanBeCreated, and calls Fill once the coin exists.
 */
#include "simulation/systems/pickups/coins_spawn_system.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/physics_queries.h"
#include "simulation/model/level_components.h"
#include "simulation/model/level_object_configs.h"

namespace romp {
namespace {

constexpr Fixed GroundProbeLength = 5;
// Triggers are included so that the soccer test can see one that lies above the floor.
constexpr QueryKinds LevelColliders = QueryKinds::Statics | QueryKinds::Triggers;

}  // namespace

void CoinsSpawnSystem::Handle(SimFrame& frame, const OnCoinPickedUp& signal) { Consume(frame, signal.Coin); }

void CoinsSpawnSystem::Fill(SimFrame& frame, EntityHandle coin, const CoinsSpawnComponent& spawner) const {
    frame.Set(coin, CoinComponent{frame.Assets().Get(spawner.Config).CoinsAmount});
}

void CoinsSpawnSystem::WarnAttemptsExceeded() const { Log::Warning("Coin spawn attempts exceeded"); }

// With a trigger 1 below the position and a floor 2 below, the trigger is the nearest hit and the
// position is refused. No hit within the probe length refuses it too.
bool SoccerCoinsSpawnSystem::CanBeCreated(const SimFrame& frame, const FixedVector3& position) const {
    const auto nearest = Raycast(frame, position, FixedVector3::Down(), GroundProbeLength, LevelColliders);
    return nearest && !nearest->IsTrigger;
}

// Looks at all hits, so the same trigger above a floor does not matter here.
bool FallingFloorCoinsSpawnSystem::CanBeCreated(const SimFrame& frame, const FixedVector3& position) const {
    const SimHits hits = RaycastAll(frame, position, FixedVector3::Down(), GroundProbeLength, LevelColliders);
    return std::ranges::any_of(hits, [](const SimHit& hit) { return !hit.IsTrigger; });
}

}  // namespace romp
