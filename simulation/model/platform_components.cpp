/*
 * Moves and turns platforms along looping curves and hands their motion on to whoever rides them.
 * Platform changes its transform by the difference between two curve evaluations, then keeps how
 * far it came since the previous call as its position and rotation deltas.
 * PlayerPlatformController copies those deltas on contact and later applies them, whole or faded,
 * to a character's transform. Move and Rotate expect the accumulated times to include the current
 * tick already.
 */
#include "simulation/model/platform_components.h"

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/curve_motion.h"
#include "simulation/model/level_object_configs.h"

namespace romp {
namespace {

/// Starts the curve over once `time` has passed its end, dropping the overshoot. True when it did.
bool Restart(const FixedCurve& curve, Fixed amplitude, Fixed deltaTime, Fixed& time, Fixed& lastEvaluation) {
    if (!ShouldLoopCurve(time, curve.Length())) return false;
    // The new pass counts as one tick old, and the last evaluation becomes the curve's value at 0.
    // Were the old value kept, the next difference would include the jump from the curve's end
    // back to its start: with 3 at the end and 0.1 after one tick, -2.9 instead of 0.1.
    time = deltaTime;
    lastEvaluation = GetCurveEvaluation(curve, 0, amplitude);
    return true;
}

// A factor of 2 leaves half after 0.25 seconds and nothing from 0.5 seconds on. A factor or time
// of 0 leaves the whole.
Fixed ShareLeft(Fixed dampingFactor, Fixed time) { return Max(0, 1 - dampingFactor * time); }

}  // namespace

void Platform::Move(const SimFrame& frame, SimTransform& transform) {
    if (!CanMove()) return;
    const PlatformConfig& config = frame.Assets().Get(Config);

    const auto moveAlong = [&](PlatformAxis flag, int axis, const FixedCurve& curve, Fixed& time, bool& reverse) {
        if (!IsFlagSet(config.MovementAxis, flag) || config.MovementAmplitude == 0) return;
        Fixed& last = LastMovementCurveEvaluation[axis];
        // Each finished pass flips the direction. A curve that rises from 0 to 3 carries the
        // platform 3 out on one pass and 3 back on the next.
        if (Restart(curve, config.MovementAmplitude, frame.DeltaTime(), time, last)) reverse = !reverse;
        const Fixed delta = GetDelta(GetCurveEvaluation(curve, time, config.MovementAmplitude), last);
        transform.Position[axis] += reverse ? -delta : delta;
    };
    moveAlong(PlatformAxis::X, 0, config.XMovementCurve, XMovementAccumulatedTime, ReverseXMovement);
    moveAlong(PlatformAxis::Y, 1, config.YMovementCurve, YMovementAccumulatedTime, ReverseYMovement);
    moveAlong(PlatformAxis::Z, 2, config.ZMovementCurve, ZMovementAccumulatedTime, ReverseZMovement);

    PositionDelta = transform.Position - PreviousPosition;
    PreviousPosition = transform.Position;
}

void Platform::Rotate(const SimFrame& frame, SimTransform& transform) {
    const PlatformConfig& config = frame.Assets().Get(Config);
    const Fixed amplitude = config.RotationAmplitude;
    if (!CanMove() || amplitude == 0) return;

    // Rotation has no reverse flag, so each pass goes on turning the same way from the angle
    // reached.
    Restart(config.RotationCurve, amplitude, frame.DeltaTime(), RotationAccumulatedTime, LastRotationCurveEvaluation);
    FixedVector3 angles = transform.Rotation.ToEuler();
    angles.Y += GetDelta(GetCurveEvaluation(config.RotationCurve, RotationAccumulatedTime, amplitude),
                         LastRotationCurveEvaluation);
    transform.Rotation = FixedQuaternion::FromEuler(angles);

    // The new rotation equals this delta times the previous one. ApplyRotation relies on that
    // order when it multiplies from the left.
    RotationDelta = transform.Rotation * PreviousRotation.Inverse();
    PreviousRotation = transform.Rotation;
}

// The entity must have a Platform, which both callers check first.
void PlayerPlatformController::RecordContact(const SimFrame& frame, EntityHandle platform) {
    InheritMotion(frame.Get<Platform>(platform));
    Entity = platform;
    LastFrameCollided = frame.Number();
    LastPosition = frame.Get<SimTransform>(platform).Position;
    CollidingWithPlatform = true;
}

void PlayerPlatformController::InheritMotion(const Platform& platform) {
    LastVelocity = platform.PositionDelta;
    PlatformDeltaRotation = platform.RotationDelta;
}

void PlayerPlatformController::DropMotion() {
    LastVelocity = FixedVector3::Zero();
    PlatformDeltaRotation = FixedQuaternion::Identity();
}

void PlayerPlatformController::ApplyPosition(SimTransform& transform, FixedVector3 delta, Fixed dampingFactor,
                                             Fixed time) {
    transform.Position += delta * ShareLeft(dampingFactor, time);
}

void PlayerPlatformController::ApplyRotation(SimTransform& transform, FixedVector3 pivot, Fixed dampingFactor,
                                             Fixed time) const {
    const Fixed share = Min(ShareLeft(dampingFactor, time), 1);
    if (share == 0 || PlatformDeltaRotation.IsIdentity()) return;
    const FixedQuaternion turn = share == 1
                                     ? PlatformDeltaRotation
                                     : FixedQuaternion::Lerp(FixedQuaternion::Identity(), PlatformDeltaRotation, share);
    // The character circles the pivot at an unchanged distance, then turns by the same amount, so
    // it keeps its place and facing relative to the platform.
    transform.Position = pivot + turn * (transform.Position - pivot);
    transform.Rotation = turn * transform.Rotation;
}

}  // namespace romp
