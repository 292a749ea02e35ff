#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/frame/simulation.h"
#include "platform/sim/navigation/navigation_system.h"
#include "platform/sim/physics/character_mover.h"
#include "platform/sim/physics/physics_system.h"
#include "platform/sim/physics/sim_body.h"
#include "tests/support/real_numbers.h"

namespace romp {

/// Sixteen by sixteen tiles of two units around the origin, with their tops at 0.
inline const std::string TiledFloor =
    R"({"Position": [-15, -0.25, -15], "StaticCollider": {"Shape": {"Box": [2, 0.5, 2]}},
    "Repeat": [{"Count": 16, "Move": [2, 0, 0]}, {"Count": 16, "Move": [0, 0, 2]}]})";

/// A level object to append to another: `, {...}`.
std::string AndBox(std::string_view position, std::string_view size, std::string_view rotation = "0, 0, 0");

/// A level with physics and no game. Every character walks towards `Heading`, and all that is reported is kept.
class Playground final : CharacterCallbacks {
public:
    /// `objects` are the items of a level's "objects", and `assets` its "Assets".
    explicit Playground(const std::string& objects, const std::string& navigation = "{}",
                        const std::string& assets = "{}");

    EntityHandle AddCharacter(const FixedVector3& position);
    EntityHandle AddBall(const FixedVector3& position, const FixedVector3& velocity = {}, Fixed radius = 1);
    EntityHandle AddKinematic(const FixedVector3& position, const SimCollider& collider);

    FixedVector3& PositionOf(EntityHandle entity) { return Frame->Get<SimTransform>(entity).Position; }
    CharacterMover& MoverOf(EntityHandle entity) { return Frame->Get<CharacterMover>(entity); }
    SimBody& BodyOf(EntityHandle entity) { return Frame->Get<SimBody>(entity); }

    /// Calls `afterEach` after every tick, and stops at a fatal failure.
    void Run(
        int ticks, const std::function<void()>& afterEach = [] {});

    FixedVector3 Heading;
    std::function<bool(EntityHandle, const SimHit&)> OnHit = [](EntityHandle, const SimHit&) { return true; };
    std::vector<SimHit> Hits;  ///< The characters' collisions and triggers of the last tick.
    std::vector<Collision> Collisions;
    std::vector<Collision> CollisionEntries;
    std::vector<OnTriggerEnter3D> TriggerEntries;
    std::vector<Waypoint> WaypointsReached;

private:
    class Rules;

    bool OnCharacterCollision3D(SimFrame& frame, EntityHandle character, const SimHit& hit) override;
    void OnCharacterTrigger3D(SimFrame& frame, EntityHandle character, const SimHit& hit) override;

    std::unique_ptr<Simulation> simulation;

public:
    const std::unique_ptr<SimFrame> Frame;
};

}  // namespace romp
