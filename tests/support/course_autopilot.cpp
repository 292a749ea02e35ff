#include "tests/support/course_autopilot.h"

#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/character_mover.h"
#include "platform/sim/physics/physics_queries.h"
#include "platform/sim/physics/sim_body.h"
#include "simulation/bots/bot_targets.h"
#include "simulation/model/character_components.h"
#include "simulation/model/globals.h"
#include "simulation/model/level_components.h"
#include "simulation/model/level_object_configs.h"

namespace romp {
namespace {

constexpr int32_t LevelLayer = 1;  // As a mask. Characters are on the next layer.
constexpr int PressTicks = 3;
constexpr int TicksBetweenPresses = 10;

/// What the player sees when looking along a level direction.
struct Outlook {
    const SimFrame& Frame;
    FixedVector3 Feet;
    FixedVector3 Ahead;

    bool HasGroundAt(Fixed distance, Fixed highest = 1.5_fx) const {
        const FixedVector3 up = FixedVector3::Up();
        return Meets(Feet + Ahead * distance + up * highest, -up, highest + 2).has_value();
    }

    bool HasWall() const {
        const auto hit = Meets(Feet + FixedVector3::Up() * 0.4_fx, Ahead, 1.2_fx);
        return hit && hit->Normal.Y < 0.5_fx;
    }

    /// Whether ground that one jump could climb onto lies between `from` and `to` ahead.
    bool LooksLikeOneJump(Fixed from, Fixed to) const {
        constexpr Fixed Above = 3, Highest = 1.6_fx;
        const FixedVector3 up = FixedVector3::Up();
        for (Fixed distance = from; distance <= to; distance += 0.25_fx) {
            const auto hit = Meets(Feet + Ahead * distance + up * Above, -up, Above + 2);
            if (hit && hit->Distance >= Above - Highest) return true;
        }
        return false;
    }

    bool HasClearRun() const {
        for (int distance = 1; distance <= 5; ++distance) {
            if (!HasGroundAt(distance)) return false;
        }
        return true;
    }

    bool HasBallComing() const {
        for (auto [ball, body, transform] : Frame.Each<SimBody, SimTransform>()) {
            if (Distance(Feet + Ahead * 2, transform.Position + body.Velocity * 0.4_fx) < 2) return true;
        }
        return false;
    }

    std::optional<SimHit> Meets(const FixedVector3& from, const FixedVector3& direction, Fixed length) const {
        return Raycast(Frame, from, direction, length, QueryKinds::Statics | QueryKinds::Kinematics, LevelLayer);
    }
};

/// A spot that a sweeper reaches is safest just after the bar has passed it, when the bar is furthest from coming back.
bool MustWaitForSweeper(const SimFrame& frame, const FixedVector3& spot) {
    for (auto [sweeper, rotation, collider, bar] : frame.Each<Rotation, SimCollider, SimTransform>()) {
        const FixedVector3 offset = spot - bar.Position;
        if (offset.Length() > collider.Shape.HalfSize.X) continue;
        // Turning the positive way, a bar's +X arm sweeps towards its back and its -X arm towards its front.
        const bool onPlusArm = Dot(offset, bar.Rotation * FixedVector3{1, 0, 0}) > 0;
        const bool turnsPositive = frame.Assets().Get(rotation.Config).Amplitude > 0;
        const Fixed passedBy = (onPlusArm == turnsPositive ? 1 : -1) * Dot(offset, bar.Forward());
        return passedBy < 0 || passedBy > 1.5_fx;
    }
    return false;
}

}  // namespace

PlayerControls CourseAutopilot::Play(const SimFrame& frame, EntityHandle character) {
    if (MatchState(frame) != GameState::Running || IsCharacterDead(frame, character)) {
        target = {};
        return {};
    }
    UpdateTarget(frame, character);

    const FixedVector3 feet = frame.Get<SimTransform>(character).Position;
    const FixedVector3 goal = frame.Get<SimTransform>(target).Position;
    const FixedVector3 toTarget = (goal - feet).Flattened();
    const Outlook outlook{frame, feet, toTarget.Normalized()};
    const auto& mover = frame.Get<CharacterMover>(character);

    bool wantsJump = way == PathType::SingleJump || outlook.HasWall() || outlook.HasBallComing();
    if (mover.Grounded) {
        meansToJumpTwice =
            habits.OneJumpLooks == 0 || !outlook.LooksLikeOneJump(habits.TakeOffDistance, habits.OneJumpLooks);
    }
    if (!mover.Grounded) {
        // What it meant at take-off holds in the air: one who took a gap for a single jump does not think to save it.
        wantsJump = meansToJumpTwice && mover.Velocity.Y < habits.AirJumpSpeed &&
                    (wantsJump || !outlook.HasGroundAt(0.2_fx, 0));
    } else if (!outlook.HasGroundAt(habits.TakeOffDistance)) {
        if (way == PathType::Platform && !outlook.HasGroundAt(3.5_fx) && !outlook.HasGroundAt(2.5_fx)) {
            // Anyone waits for a platform at the edge.
            if (!outlook.HasGroundAt(Careful.TakeOffDistance)) return {};
        } else if (way != PathType::SingleJump && MustWaitForSweeper(frame, goal)) {
            return {};
        } else {
            wantsJump = true;
        }
    }
    if (wantsJump && frame.Number() >= lastJumpTick + TicksBetweenPresses) lastJumpTick = frame.Number();

    return {.Direction = ClampLength(toTarget, 1).XZ(),
            .Jump = frame.Number() < lastJumpTick + PressTicks,
            .Sprint = mover.Grounded && way == PathType::Common && outlook.HasClearRun()};
}

void CourseAutopilot::UpdateTarget(const SimFrame& frame, EntityHandle character) {
    const FixedVector3 feet = frame.Get<SimTransform>(character).Position;
    if (!target) {
        target = FindNearestWith<PathPoint>(frame, feet);
        way = frame.Get<PathPoint>(target).Type;
    }
    if (!frame.Get<CharacterMover>(character).Grounded) return;
    if (Distance(feet, frame.Get<SimTransform>(target).Position) > 1) return;

    const auto& reached = frame.Get<PathPoint>(target);
    const auto groups = frame.Resolve(reached.NextPointGroups);
    if (groups.IsEmpty()) return;
    way = reached.Type;
    target = frame.Resolve(groups[branch % groups.Count()].Points)[0];
}

}  // namespace romp
