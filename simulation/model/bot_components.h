#pragma once

#include "platform/base/enums.h"
#include "platform/sim/assets/component_prototype.h"
#include "platform/sim/frame/collections.h"
#include "platform/sim/math/fixed_vector.h"

namespace romp {

enum class PathType : uint8_t { Common = 0, Platform = 1, Fall = 2, SingleJump = 3, Wall = 4 };
ROMP_ENUM(PathType, Common, Platform, Fall, SingleJump, Wall)

/// The heights at which a bot feels for an obstacle.
enum class ForwardRays : uint8_t {
    Nothing = 0,
    FeetRay = 2,
    KneeRay = 4,
    HipsRay = 8,
    BellyRay = 16,
    ChestRay = 32,
    HeadRay = 64,
};
ROMP_FLAGS(ForwardRays, Nothing, FeetRay, KneeRay, HipsRay, BellyRay, ChestRay, HeadRay)

/// The distances at which a bot looks for ground beyond a gap.
enum class AbyssRays : uint8_t {
    Nothing = 0,
    JumpInAbyss = 2,  ///< Jump without looking.
    _1_Ray = 4,
    _2_Ray = 8,
    _3_Ray = 16,
    _4_Ray = 32,
    _5_Ray = 64,
};
ROMP_FLAGS(AbyssRays, Nothing, JumpInAbyss, _1_Ray, _2_Ray, _3_Ray, _4_Ray, _5_Ray)

/// A bot is created here when the match is set up.
struct BotsSpawner {
    ROMP_FIELDS()
};

struct PathPointsGroup {
    FrameList<EntityHandle> Points;

    ROMP_FIELDS(Points)
};

/// A point of the bots' course. Its probes and type describe the way from it to the next point.
struct PathPoint {
    romp::AbyssRays AbyssRays{};
    romp::ForwardRays ForwardRays{};
    PathType Type{};
    bool CalculateArriveWithY = false;
    FrameList<PathPointsGroup> NextPointGroups;  ///< A bot picks a group at random, then the group's nearest point.
    Fixed Radius;                                ///< Bots aim at a random spot at most this far from the point.

    ROMP_FIELDS(AbyssRays, ForwardRays, Type, CalculateArriveWithY, NextPointGroups, Radius)
};

/// Where a bot is on the course. The probes and the type are those of the point it last reached.
struct PathHolder {
    romp::AbyssRays AbyssRays{};
    romp::ForwardRays ForwardRays{};
    romp::PathType PathType{};
    PathPointsGroup PointsGroup;  ///< The candidates for the next target; always the bot's own copy.
    bool CalculateArriveWithY = false;
    EntityHandle NearestPoint;  ///< The target.
    FixedVector3 Offset;        ///< From the target to the spot the bot aims at.

    ROMP_FIELDS(AbyssRays, ForwardRays, PathType, PointsGroup, CalculateArriveWithY, NearestPoint, Offset)
    ROMP_PROTOTYPE_FIELDS()
};

struct SoccerPathHolder {
    bool PushBall = false;  ///< The way to the spot behind the ball is clear.
    EntityHandle NearestBall;
    FixedVector3 Offset;  ///< From the ball to the spot the bot aims at.
    FixedVector3 RandomOffset;

    ROMP_FIELDS(PushBall, NearestBall, Offset, RandomOffset)
    ROMP_PROTOTYPE_FIELDS()
};

struct MovePositionTarget {
    bool CalculateArriveWithY = false;
    FixedVector3 MovePosition;

    ROMP_FIELDS(CalculateArriveWithY, MovePosition)
    ROMP_PROTOTYPE_FIELDS()
};

}  // namespace romp
