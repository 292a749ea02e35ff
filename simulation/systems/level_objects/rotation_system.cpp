/*
 * Turns level objects about one axis by following a curve over time. OnInit stores the starting
 * orientation and may pick random starting times; Update advances the times and applies the turn
 * between two evaluations of the curve. When the curve loops, the object goes back to its stored
 * orientation before it turns on.
 */
#include "simulation/systems/level_objects/rotation_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "simulation/model/curve_motion.h"
#include "simulation/model/level_components.h"
#include "simulation/model/level_object_configs.h"

namespace romp {
namespace {

const FixedCurve& CurveOf(const RotationConfig& config, int axis) {
    return axis == 0 ? config.XRotationCurve : axis == 1 ? config.YRotationCurve : config.ZRotationCurve;
}

Fixed& TimeOf(Rotation& rotation, int axis) {
    return axis == 0 ? rotation.XAccumulatedTime : axis == 1 ? rotation.YAccumulatedTime : rotation.ZAccumulatedTime;
}

Fixed GetRandomTime(SimFrame& frame, const FixedCurve& curve) { return frame.Random().Next(Fixed{0}, curve.Length()); }

void RotateInternal(const RotationConfig& config, Rotation& rotation, SimTransform& transform) {
    // An object with no amplitude keeps its orientation, though its times still advance in Update.
    if (config.Amplitude == 0) return;
    const int axis = ToUnderlying(config.RotationAxis);
    const FixedCurve& curve = CurveOf(config, axis);
    Fixed& time = TimeOf(rotation, axis);
    Fixed& lastEvaluation = rotation.LastRotationCurveEvaluation[axis];

    // Orientation, time and last evaluation must restart together, or the next turn would be
    // measured from the end of the old pass. With a curve of length 2, a time of 2.1 wraps to 0.1,
    // so the overshoot is kept.
    if (ShouldLoopCurve(time, curve.Length())) {
        transform.Rotation = FixedQuaternion::FromEuler(rotation.InitialRotation);
        time = time % curve.Length();
        lastEvaluation = GetCurveEvaluation(curve, 0, config.Amplitude);
    }
    FixedVector3 worldAxis;
    worldAxis[axis] = 1;
    const Fixed degrees = GetDelta(GetCurveEvaluation(curve, time, config.Amplitude), lastEvaluation);
    // The new turn stands on the left of the product, so it is made about the world's axis and not
    // about the object's own turned axis.
    transform.Rotation = FixedQuaternion::AngleAxis(degrees, worldAxis) * transform.Rotation;
}

}  // namespace

void RotationSystem::OnInit(SimFrame& frame) {
    for (auto [entity, transform, rotation] : frame.Each<SimTransform, Rotation>()) {
        // Has to be read before the first Update turns the object, as each loop returns to it.
        rotation.InitialRotation = transform.Rotation.ToEuler();
        if (!rotation.RandomInitialAccumulation) continue;
        const RotationConfig& config = frame.Assets().Get(rotation.Config);
        // Draws three random numbers although RotationAxis uses one of the times. Leaving out the
        // others would shift the numbers that later code draws from the frame.
        for (int axis = 0; axis < 3; ++axis) TimeOf(rotation, axis) = GetRandomTime(frame, CurveOf(config, axis));
    }
}

void RotationSystem::Update(SimFrame& frame) {
    for (auto [entity, transform, rotation] : frame.Each<SimTransform, Rotation>()) {
        const RotationConfig& config = frame.Assets().Get(rotation.Config);
        // The scale changes how fast the curve is read, not how far the object turns. At a
        // SpeedScale of 2, a curve of length 4 takes 2 units of frame time.
        for (int axis = 0; axis < 3; ++axis) TimeOf(rotation, axis) += frame.DeltaTime() * config.SpeedScale;
        RotateInternal(config, rotation, transform);
    }
}

}  // namespace romp
