#include "platform/sim/physics/ball_step.h"

#include <algorithm>

#include "platform/sim/assets/simulation_config.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/character_mover.h"

namespace romp {
namespace {

using Role = Neighbour::Role;

/// A slower impact does not bounce, so that bouncing comes to an end.
constexpr Fixed LeastBounceSpeed = 1.5_fx;
/// The fastest that a kinematic collider is taken to move, so that one that appears inside a ball does not shoot it.
constexpr Fixed FastestPusher = 15;
/// How far ahead a running character kicks, at most.
constexpr Fixed KickReach = 0.25_fx;
constexpr int MaxPushes = 4;

/// The region that a ball can reach in a tick, however it bounces.
SimBounds ReachOf(const FixedVector3& position, Fixed radius, const FixedVector3& motion) {
    return SimBounds{position, position}.Grown(radius + KickReach + Abs(motion.X) + Abs(motion.Y) + Abs(motion.Z));
}

}  // namespace

BallStep::Touches BallStep::Run(SimFrame& frame, EntityHandle ball, SimTransform& transform, SimBody& body,
                                Fixed radius) {
    const Fixed seconds = frame.DeltaTime();
    const Fixed kept = Max(0, 1 - body.Drag * seconds);
    const FixedVector3 acceleration = frame.Config().Gravity + std::exchange(body.Force, {}) / body.Mass;
    body.Velocity = ClampLength((body.Velocity + acceleration * seconds) * kept, SpeedLimit);
    body.AngularVelocity = body.AngularVelocity * kept;
    transform.Position = ClampToWorld(transform.Position);

    BallStep step{frame, ball, transform.Position, body, radius};
    step.Travel();

    const FixedVector3 halfTurn = body.AngularVelocity * (seconds / 2);
    transform.Rotation = FixedQuaternion{halfTurn.X, halfTurn.Y, halfTurn.Z, 1} * transform.Rotation.Normalized();
    return step.touches;
}

BallStep::BallStep(SimFrame& frame, EntityHandle ball, FixedVector3& position, SimBody& body, Fixed radius)
    : frame(frame),
      position(position),
      body(body),
      radius(radius),
      neighbours(frame, ReachOf(position, radius, body.Velocity * frame.DeltaTime()), ball) {}

void BallStep::Travel() {
    const int substeps = CountSubsteps(body.Velocity * frame.DeltaTime(), radius);
    const Fixed seconds = frame.DeltaTime() / substeps;
    // A ball that meets a character ends its tick there, so that the character's own move finds it touching.
    bool met = false;
    for (int substep = 0; substep < substeps && !met; ++substep) {
        position += body.Velocity * seconds;
        Measure();
        met = MeetCharactersAndBalls();
        MeetObstacles();
        for (const Neighbour& neighbour : neighbours) {
            if (neighbour.Nearest && neighbour.Nearest->Gap <= TouchGap) Record(neighbour);
        }
    }
}

void BallStep::Measure() { neighbours.Measure({position, 0, radius}, KickReach); }

void BallStep::Record(const Neighbour& neighbour) {
    if (std::ranges::any_of(touches, [&](const Touch& touch) { return touch.Collider == neighbour.Collider; })) return;
    const Contact& contact = *neighbour.Nearest;
    touches.TryAdd(Touch{neighbour.Collider, contact.Normal, position - contact.Normal * radius});
}

bool BallStep::MeetCharactersAndBalls() {
    bool met = false;
    FixedVector3 shove;
    for (const Neighbour& neighbour : neighbours) {
        if (!neighbour.Nearest || (neighbour.Acts != Role::Character && neighbour.Acts != Role::Ball)) continue;
        FixedVector3 normal = neighbour.Nearest->Normal;
        // A ball dropped exactly on top of something round would balance there for ever.
        if (normal.XZ() == FixedVector2::Zero()) normal.X = normal.Y * 0.01_fx;
        const Fixed gap = neighbour.Nearest->Gap;

        if (neighbour.Acts == Role::Character) {
            // The ball stops the character, so the kick comes in the tick before the character would arrive.
            const Fixed speed = Dot(frame.Get<CharacterMover>(neighbour.Collider.Entity).Velocity, normal);
            if (gap > TouchGap + Max(0, speed) * frame.DeltaTime()) continue;
            Bounce(normal, speed);
        } else {
            if (gap > TouchGap) continue;
            auto& other = frame.Get<SimBody>(neighbour.Collider.Entity);
            const Fixed ownShare = body.Mass / (body.Mass + other.Mass);
            const Fixed commonSpeed = Lerp(Dot(other.Velocity, normal), Dot(body.Velocity, normal), ownShare);
            other.Velocity -= normal * (Bounce(normal, commonSpeed) * body.Mass / other.Mass);
        }
        Record(neighbour);
        shove -= normal * Min(gap, 0);
        met = true;
    }
    position += ClampLength(shove, radius / 2);
    return met;
}

void BallStep::MeetObstacles() {
    for (int pushes = 0;; ++pushes) {
        Measure();
        const Neighbour* deepest = neighbours.Deepest([](Role role) { return role == Role::Obstacle; });
        if (!deepest || pushes == MaxPushes) return;
        const FixedVector3 normal = deepest->Nearest->Normal;
        const Fixed depth = -deepest->Nearest->Gap;

        // The part of an overlap that the ball's own speed does not explain is the collider's.
        const Fixed unexplained = depth / frame.DeltaTime() + Min(0, Dot(body.Velocity, normal));
        Roll(normal, Bounce(normal, deepest->Collider.Static ? 0 : Clamp(unexplained, 0, FastestPusher)));
        position += normal * depth;
        Record(*deepest);
    }
}

Fixed BallStep::Bounce(const FixedVector3& normal, Fixed surfaceSpeed) {
    const Fixed impact = Max(0, surfaceSpeed - Dot(body.Velocity, normal));
    const Fixed gain = impact < LeastBounceSpeed ? impact : impact * (1 + body.Restitution);
    body.Velocity += normal * gain;
    return gain;
}

void BallStep::Roll(const FixedVector3& normal, Fixed push) {
    // A solid sphere stops slipping by giving up two sevenths of the slip; the rest of it goes into spin.
    const auto along = [&] { return body.Velocity - normal * Dot(body.Velocity, normal); };
    const FixedVector3 slip = along() + Cross(normal, body.AngularVelocity) * radius;
    const FixedVector3 grip = ClampLength(slip * -(2_fx / 7), body.Friction * push);
    body.Velocity += grip;
    body.AngularVelocity += Cross(grip, normal) * (2.5_fx / radius);

    const FixedVector3 rolling = along();
    const FixedVector3 resistance = ClampLength(rolling, body.RollingResistance * push);
    body.Velocity -= resistance;
    if (resistance == rolling) body.AngularVelocity = FixedVector3::Zero();
}

}  // namespace romp
