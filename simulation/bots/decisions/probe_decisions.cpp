/*
 * Answers a bot's questions about the way ahead by casting rays: does the ground end, can the gap
 * be jumped, is something blocking the path. The flags in the bot's `PathHolder` choose which
 * probes run, and a decision with no flag set answers false. The two gap decisions look along the
 * direction to the target, the obstacle decision along the bot's own forward vector.
 */
#include "platform/sim/bots/bot_node_registration.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/physics_queries.h"
#include "simulation/bots/ai_context.h"
#include "simulation/bots/bot_nodes.h"
#include "simulation/bots/bot_targets.h"
#include "simulation/model/bot_components.h"

namespace romp {
namespace {

constexpr Fixed EdgeDistance = 0.75_fx;
constexpr Fixed GroundReach = 2;  ///< Ground counts from this far above the bot to this far below.
constexpr Fixed ObstacleReach = 1;

constexpr std::pair<AbyssRays, Fixed> LandingDistances[] = {
    {AbyssRays::_1_Ray, 1.5_fx}, {AbyssRays::_2_Ray, 2.5_fx}, {AbyssRays::_3_Ray, 3.5_fx},
    {AbyssRays::_4_Ray, 4.5_fx}, {AbyssRays::_5_Ray, 5.5_fx},
};

constexpr std::pair<ForwardRays, Fixed> ObstacleHeights[] = {
    {ForwardRays::FeetRay, 0.25_fx}, {ForwardRays::KneeRay, 0.5_fx},   {ForwardRays::HipsRay, 0.75_fx},
    {ForwardRays::BellyRay, 1},      {ForwardRays::ChestRay, 1.25_fx}, {ForwardRays::HeadRay, 1.5_fx},
};

FixedVector3 ProbeDirection(const SimFrame& frame, EntityHandle bot, const SimTransform& transform) {
    const auto toTarget = DirectionToTarget(frame, bot);
    // Without a target the bot probes where it faces, flattened so that a pitched body does not
    // shorten the horizontal reach.
    return toTarget ? *toTarget : transform.Forward().Flattened().Normalized();
}

bool IsForwardAbyss(const SimFrame& frame, const SimTransform& transform, const FixedVector3& direction,
                    Fixed distance) {
    const FixedVector3 up = transform.Up();
    // The ray starts 2 above the probed spot and runs 4 down, so for a bot at height 10 it covers
    // 12 to 8. Ground 1.5 lower still counts as ground, a drop of 3 is an abyss.
    return !Raycast(frame, transform.Position + up * GroundReach + direction * distance, -up, 2 * GroundReach);
}

bool IsForwardObstacle(const SimFrame& frame, const SimTransform& transform, Fixed height, Fixed leastSteepness) {
    const FixedVector3 origin = transform.Position + FixedVector3::Up() * height;
    const auto hit = Raycast(frame, origin, transform.Forward(), ObstacleReach, QueryKinds::Everything);
    if (!hit) return false;
    // The angle between a normal and its flattened self is its elevation, so 90 minus that is the
    // slope: a wall gives 90 - 0 = 90, a gentle ramp 90 - 60 = 30. The sign of Y is tested first
    // because the angle alone cannot tell an overhang leaning down by 60 from that ramp.
    return hit->Normal.Y < 0 || 90 - Angle(hit->Normal, hit->Normal.Flattened()) >= leastSteepness;
}

/// Does the ground end just ahead? Any of the abyss flags switches the probe on.
struct HasAbyss final : BotDecision {
    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        if (frame.Get<PathHolder>(bot).AbyssRays == AbyssRays::Nothing) return false;
        return IsForwardAbyss(frame, context.Transform, ProbeDirection(frame, bot, context.Transform), EdgeDistance);
    }
};

/// Is there ground to land on beyond the gap?
struct CanJumpThrowAbyss final : BotDecision {
    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        const AbyssRays rays = frame.Get<PathHolder>(bot).AbyssRays;
        // This flag wins over the rays, so the bot jumps even where no landing spot would be
        // found.
        if (IsFlagSet(rays, AbyssRays::JumpInAbyss)) return true;
        const FixedVector3 direction = ProbeDirection(frame, bot, context.Transform);
        for (const auto& [ray, distance] : LandingDistances) {
            // One landing spot is enough. With `_1_Ray` and `_3_Ray` set, a miss at 1.5 and ground
            // at 3.5 give true, and 2.5 is not looked at.
            if (IsFlagSet(rays, ray) && !IsForwardAbyss(frame, context.Transform, direction, distance)) return true;
        }
        return false;
    }
};

/// Is a wall, an overhang or a steep slope in the way?
struct HasForwardObstacle final : BotDecision {
    Fixed MinAngleToBeObstacle;  ///< Degrees of slope; a wall has 90.

    ROMP_FIELDS(MinAngleToBeObstacle)

    bool Decide(SimFrame& frame, EntityHandle bot, const AIContext& context) const override {
        const ForwardRays rays = frame.Get<PathHolder>(bot).ForwardRays;
        for (const auto& [ray, height] : ObstacleHeights) {
            if (IsFlagSet(rays, ray) && IsForwardObstacle(frame, context.Transform, height, MinAngleToBeObstacle))
                return true;
        }
        return false;
    }
};

}  // namespace

void AddProbeDecisions(SimModel& model) { AddBotNodes<HasAbyss, CanJumpThrowAbyss, HasForwardObstacle>(model); }

}  // namespace romp
