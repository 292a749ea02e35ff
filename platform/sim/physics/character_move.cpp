#include "platform/sim/physics/character_move.h"

#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/math/trigonometry.h"
#include "platform/sim/physics/static_switches.h"

namespace romp {
namespace {

using Role = Neighbour::Role;

/// How far a walking character follows the ground down before it is falling instead.
constexpr Fixed SnapDistance = 0.22_fx;
/// How fast overlapping characters part, in units per second. Faster than walking, so that they feel solid.
constexpr Fixed PartingSpeed = 6;
/// Covers how far a character is pushed and snapped beyond its own motion.
constexpr Fixed SearchMargin = 0.25_fx;
constexpr int MaxPushes = 6;

constexpr bool IsInTheWay(Role role) { return role == Role::Obstacle || role == Role::Ball; }

bool IsEnabled(const SimFrame& frame, const ColliderInfo& collider) {
    if (collider.Static) return IsStaticEnabled(frame, collider.StaticIndex);
    const auto* component = frame.TryGet<SimCollider>(collider.Entity);
    return component && component->Enabled;
}

/// A way for two characters on the very same spot to part: opposite for the two, and different for each pair.
FixedVector3 PartingDirection(EntityHandle self, EntityHandle other) {
    const Fixed degrees = (self.Index + other.Index) * 137 + (self.Index < other.Index ? 180 : 0);
    return {Sin(degrees), 0, Cos(degrees)};
}

/// Brings a character that has strayed out of the world back in.
FixedVector3* HeldInWorld(FixedVector3& position) {
    position = ClampToWorld(position);
    return &position;
}

}  // namespace

CharacterMove::CharacterMove(SimFrame& frame, EntityHandle character, const CharacterMoverConfig& settings,
                             const FixedVector3& heading, CharacterCallbacks* callbacks)
    : frame(frame),
      character(character),
      settings(settings),
      heading(heading),
      callbacks(callbacks),
      mover(&frame.Get<CharacterMover>(character)),
      position(HeldInWorld(frame.Get<SimTransform>(character).Position)),
      flatEnough(Cos(settings.MaxSlope)),
      nearGap(Min(TouchReach(settings.Radius), SnapDistance)),
      neighbours(frame, Body().Bounds().Swept(mover->Velocity * frame.DeltaTime()).Grown(SearchMargin), character) {}

void CharacterMove::Run() {
    MeetCharactersAndBalls();
    const FixedVector3 motion = mover->Velocity * frame.DeltaTime();
    const int substeps = CountSubsteps(motion, settings.Radius);
    const Fixed seconds = frame.DeltaTime() / substeps;
    for (int substep = 0; substep < substeps; ++substep) {
        // A tick in one step, as most are, moves by the motion already worked out.
        const bool wedged = !Advance(substeps == 1 ? motion : mover->Velocity * seconds);
        ReportTouches();
        // Settling may call the rules, which may take the character away: `mover` is read again after it.
        const bool grounded = mover->Velocity.Y <= 0 && (SettleOnGround() || wedged);
        mover->Grounded = grounded;
        if (grounded) mover->Velocity.Y = 0;
    }
    NoteMove();
}

void CharacterMove::Follow() {
    // A component keeps its place in the frame, so only whether it is still there needs asking.
    if (IsFollowing() && frame.Has<CharacterMover>(character) && frame.Has<SimTransform>(character)) return;
    detached = {*mover, *position};
    mover = &detached.Mover;
    position = &detached.Position;
}

void CharacterMove::NoteMove() {
    if (IsFollowing()) frame.NoteWrite<SimTransform>(character);
}

SolidCapsule CharacterMove::Body() const {
    return {*position + FixedVector3{0, settings.Radius, 0}, 2 * (settings.Offset.Y - settings.Radius),
            settings.Radius};
}

void CharacterMove::Measure() { neighbours.Measure(Body(), SnapDistance, nearGap); }

bool CharacterMove::IsStep(const Contact& contact) const {
    const Fixed height = settings.Radius - contact.Normal.Y * (settings.Radius + contact.Gap);
    return contact.FaceUp >= flatEnough && height <= settings.StepHeight && Dot(heading, contact.Normal) < 0;
}

bool CharacterMove::Report(Neighbour& neighbour) {
    if (neighbour.Reported || !callbacks) return neighbour.Acts != Role::Ignored;

    bool counts = IsFollowing() && IsEnabled(frame, neighbour.Collider);
    if (counts) {
        NoteMove();
        const FixedVector3& normal = neighbour.Nearest->Normal;
        const SimHit hit{neighbour.Collider, *position + settings.Offset - normal * settings.Radius, normal};
        if (hit.IsTrigger) {
            callbacks->OnCharacterTrigger3D(frame, character, hit);
        } else {
            counts = callbacks->OnCharacterCollision3D(frame, character, hit);
        }
        Follow();
    }
    // The answer holds for every triangle of a mesh, and an entity has only the one solid.
    for (Neighbour& other : neighbour.Collider.Static ? neighbours.Statics() : std::span{&neighbour, 1}) {
        if (other.Collider != neighbour.Collider) continue;
        other.Reported = true;
        if (!counts) other.Acts = Role::Ignored;
    }
    return counts;
}

void CharacterMove::ReportTouches() {
    for (Neighbour& neighbour : neighbours) {
        if (neighbour.Nearest && neighbour.Nearest->Gap <= TouchGap) Report(neighbour);
    }
}

void CharacterMove::MeetCharactersAndBalls() {
    FixedVector3 shove;
    for (Neighbour& neighbour : neighbours.Entities()) {
        if (neighbour.Acts != Role::Character && neighbour.Acts != Role::Ball) continue;
        // A ball that struck in this tick's physics step touches the character now, and may not after its move.
        neighbour.Nearest = neighbour.Form.ContactWith(Body(), TouchGap);
        if (!neighbour.Nearest || !Report(neighbour) || neighbour.Acts == Role::Ball) continue;

        // Characters shoulder each other aside and never block, so that a crowd cannot jam or pile up.
        const Contact& contact = *neighbour.Nearest;
        if (contact.Gap >= -OverlapTolerance) continue;
        const FixedVector3 away = contact.Normal.Flattened().Normalized();
        shove -= (away == FixedVector3::Zero() ? PartingDirection(character, neighbour.Collider.Entity) : away) *
                 contact.Gap;
    }
    if (shove != FixedVector3::Zero()) TryMove(ClampLength(shove / 2, PartingSpeed * frame.DeltaTime()));
}

bool CharacterMove::Advance(const FixedVector3& motion) {
    if (TryMove(motion)) return true;
    mover->Velocity.X = mover->Velocity.Z = 0;
    if (TryMove({0, motion.Y, 0})) return true;
    mover->Velocity.Y = 0;
    Measure();
    return false;
}

bool CharacterMove::TryMove(const FixedVector3& motion) {
    const FixedVector3 start = *position;
    *position += motion;
    for (int pushes = 0;;) {
        Measure();
        Neighbour* deepest = neighbours.Deepest(IsInTheWay);
        if (!deepest) return true;
        if (!Report(*deepest)) continue;
        if (++pushes > MaxPushes) break;
        PushOut(*deepest);
    }
    *position = start;
    return false;
}

void CharacterMove::PushOut(Neighbour& neighbour) {
    const Contact& contact = *neighbour.Nearest;
    const FixedVector3 level = contact.Normal.Flattened();
    const bool isCeiling = mover->Grounded ? Dot(level, level) < 0.01_fx : -contact.Normal.Y >= flatEnough;

    if (IsFloor(contact)) {
        position->Y -= contact.Gap / contact.Normal.Y;
    } else if (IsStep(contact)) {
        const FixedVector3 fromEdge = contact.Normal * (settings.Radius + contact.Gap);
        position->Y += Sqrt(settings.Radius * settings.Radius - Dot(fromEdge.XZ(), fromEdge.XZ())) - fromEdge.Y;
    } else if (!isCeiling) {
        const FixedVector3 wall = level.Normalized();
        *position -= wall * (contact.Gap / Dot(wall, level));
        // A character keeps its pace against a ball: that is what the ball is kicked with.
        if (neighbour.Acts != Role::Ball) SlideAlong(wall);
    } else if (mover->Grounded && !neighbour.Collider.Static) {
        // What comes down on a standing character passes through it, rather than pressing it into the floor.
        neighbour.Acts = Role::Ignored;
    } else {
        position->Y -= contact.Gap / contact.Normal.Y;
        mover->Velocity.Y = Min(mover->Velocity.Y, 0);
    }
}

void CharacterMove::SlideAlong(const FixedVector3& wall) {
    mover->Velocity -= wall * Min(0, Dot(mover->Velocity, wall));
    const bool cornered = Dot(wall, lastWall) < 0.1_fx && Dot(mover->Velocity, lastWall) < 0;
    if (cornered) mover->Velocity.X = mover->Velocity.Z = 0;
    lastWall = wall;
}

bool CharacterMove::SettleOnGround() {
    while (true) {
        Neighbour* ground = nullptr;
        Fixed drop = mover->Grounded ? SnapDistance : TouchGap;
        for (Neighbour& neighbour : neighbours) {
            if (!neighbour.Nearest || !IsInTheWay(neighbour.Acts)) continue;
            const Contact& contact = *neighbour.Nearest;
            const bool onStep = contact.Gap <= TouchGap && !IsFloor(contact) && IsStep(contact);
            if (!onStep && !IsFloor(contact)) continue;
            const Fixed above = onStep || contact.Gap <= OverlapTolerance ? 0 : contact.Gap / contact.Normal.Y;
            if (above >= drop) continue;
            ground = &neighbour;
            drop = above;
        }
        // Only a snap further than a touch needs boxes and triangles further away: those left out are more than a
        // touch away, so they cannot be nearer than a ground found within one.
        if (drop > TouchGap && neighbours.MeasureFlatSidedTo(SnapDistance)) continue;
        // A character that cannot sink is standing, even if only in a crevice between steep faces.
        if (!ground) return mover->Grounded && !TryMove({0, -TouchGap / 2, 0});
        if (!Report(*ground)) continue;
        if (drop > 0) TryMove({0, -drop, 0});
        return true;
    }
}

}  // namespace romp
