#include "platform/engine/render/camera/follow_camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "platform/engine/render/camera/camera.h"
#include "platform/engine/render/stage.h"

namespace romp {
namespace {

/// A target that moves further than this at once has been put somewhere else, and is not chased.
constexpr float TeleportDistance = 10;
constexpr float SecondsToBackAway = 0.45f;
/// After coming closer it waits this long before backing away, so that an edge that the view grazes in one frame and
/// misses in the next does not make it pump.
constexpr float SecondsToHold = 0.35f;
constexpr float SecondsToLift = 0.12f;
constexpr float SecondsToSettle = 0.5f;

/// Degrees of tilt tried, gentlest first. Up to SmallLift it is a nudge over a ledge rather than a new view.
constexpr float Lifts[]{0, 8, 16, 24, 36, 48, 60};
constexpr float SmallLift = 24;
/// Steeper than this the camera would look straight down and lose the way ahead.
constexpr float SteepestPitch = 75;
/// Room for all but this share of the distance counts as room for all of it.
constexpr float RoomEnough = 0.95f;

/// The share of a gap that closes in this frame.
float CatchUp(float lag) { return lag > 0 ? 1 - std::exp(-FrameTime().Delta / lag) : 1; }

Quaternion Lifted(Quaternion rotation, float lift) { return rotation * glm::angleAxis(glm::radians(lift), WorldRight); }

float PitchOf(Quaternion rotation) {
    return glm::degrees(std::asin(glm::clamp(-(rotation * WorldForward).y, -1.f, 1.f)));
}

}  // namespace

void FollowCamera::Validate(const Json& json) const {
    if (Distance <= 0 || MinDistance < 0 || MinDistance > Distance)
        json.Fail("needs a Distance above zero, and a MinDistance from zero to the Distance");
}

void FollowCamera::OnEnable() {
    ListenWhileEnabled(CurrentStage().OnFollow, &FollowCamera::Follow);
    focus.reset();
    glideLeft = std::exchange(wasEnabled, true) ? GlideTime : 0;
    glideFrom = GetTransform().Position();
    glideFromRotation = GetTransform().Rotation();
}

void FollowCamera::Follow() {
    if (!Target) return;
    TrackFocus();
    if (auto* camera = Object().Find<Camera>()) camera->Subject = Target->Position();
    const Quaternion rotation = Target->Rotation();
    const Vector3 pivot = Pivot();

    // Rising is quick, since until it is done the camera may stand too close; settling back down is slow.
    const View wanted = ChooseView(pivot, rotation);
    lift += (wanted.Lift - lift) * CatchUp(wanted.Lift > lift ? SecondsToLift : SecondsToSettle);
    const Quaternion looking = Lifted(rotation, lift);

    const float free = FreeDistance(pivot, looking);
    // What is in the way while it rises towards a view with more room is being left behind, and is not held on to.
    const bool clearing = wanted.Lift > lift + 0.5f && wanted.Free > free;
    if (free < distance && !clearing) {
        distance = free;
        holdLeft = SecondsToHold;
    } else if (free > distance) {
        holdLeft -= FrameTime().Delta;
        if (holdLeft <= 0) distance = std::lerp(distance, free, CatchUp(SecondsToBackAway));
    }
    const float shown = std::min(distance, free);

    glideLeft = std::max(glideLeft - FrameTime().Delta, 0.f);
    const float behind = glideLeft > 0 ? glm::smoothstep(0.f, GlideTime, glideLeft) : 0;
    GetTransform().SetPosition(glm::mix(pivot - looking * WorldForward * shown, glideFrom, behind));
    GetTransform().SetRotation(glm::slerp(looking, glideFromRotation, behind));
}

void FollowCamera::TrackFocus() {
    const Vector3 wanted = Target->Position() + Offset;
    if (!focus || glm::distance(*focus, wanted) > TeleportDistance) {
        focus = wanted;
        distance = Distance;
        lift = 0;
        holdLeft = 0;
    }
    *focus += (wanted - *focus) * Vector3{CatchUp(Lag.x), CatchUp(Lag.y), CatchUp(Lag.z)};
}

Vector3 FollowCamera::Pivot() const {
    // The focus sits above the target and trails it, so under a ledge, or in a climb over one, it can be inside the
    // ledge, from where rays would not see it. The target itself is always in the open.
    const Vector3 from = Target->Position();
    const float reach = glm::distance(from, *focus);
    if (reach < 1e-4f) return *focus;
    const Ray ray{from, (*focus - from) / reach};
    const auto hit = CurrentStage().Solids.Cast(ray, reach + Clearance);
    return hit ? ray.At(std::clamp(hit->Distance - Clearance, 0.f, reach)) : *focus;
}

FollowCamera::View FollowCamera::ChooseView(Vector3 pivot, Quaternion rotation) const {
    const float steepest = std::max(SteepestPitch - PitchOf(rotation), 0.f);
    View views[std::size(Lifts)];
    std::size_t count = 0;
    for (const float tilt : Lifts) {
        const float allowed = std::min(tilt, steepest);
        const View view{allowed, FreeDistance(pivot, Lifted(rotation, allowed))};
        // A ledge below the line of sight is looked over rather than come close to.
        if (allowed <= SmallLift && view.Free >= Distance * RoomEnough) return view;
        views[count++] = view;
        if (allowed < tilt) break;  // That was the steepest.
    }
    const std::span<const View> tried{views, count};
    for (const View& view : tried) {
        if (view.Free >= MinDistance) return view;
    }
    return *std::ranges::max_element(tried, {}, &View::Free);
}

float FollowCamera::FreeDistance(Vector3 pivot, Quaternion rotation) const {
    // Rays fan out to the corners of the lens, so that a wall beside it is noticed too.
    float free = Distance;
    for (const Vector2 corner : {Vector2{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        const Ray ray{pivot, DirectionOf(rotation * Vector3{corner * Clearance, -Distance})};
        if (const auto hit = CurrentStage().Solids.Cast(ray, Distance + Clearance)) {
            free = std::min(free, hit->Distance - Clearance);
        }
    }
    // The point looked at is above the robot, so an edge can hide the robot's body while that point is in sight.
    const Vector3 body = Target->Position();
    const Vector3 eye = pivot - rotation * WorldForward * Distance;
    const float length = glm::distance(body, eye);
    if (const auto hit = CurrentStage().Solids.Cast({body, (eye - body) / std::max(length, 1e-4f)}, length)) {
        free = std::min(free, Distance * hit->Distance / length - Clearance);
    }
    return std::max(free, 0.f);
}

}  // namespace romp
