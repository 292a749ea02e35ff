#include "platform/sim/physics/character_mover.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/character_move.h"

namespace romp {
namespace {

constexpr CharacterMoverConfig DefaultSettings;

/// `ClampLength`, without its work where nothing is clamped, as for most changes of speed: a vector none of whose
/// components is further from 0 than half the limit is at most √3 / 2 of it long. The limits here are a config's
/// rates, at most `WorldLimit` a second, and `SpeedLimit`, far below where the square of one could wrap. Inline,
/// since the test is a few comparisons and a call would cost more.
[[gnu::always_inline]] inline FixedVector3 Limited(const FixedVector3& vector, Fixed limit) {
    return IsWithinCube(vector, limit / 2) ? vector : ClampLength(vector, limit);
}

/// Changes the velocity as the character's legs and gravity do in one tick.
void Accelerate(CharacterMover& mover, const CharacterMoverConfig& settings, const FixedVector3& heading,
                Fixed seconds) {
    const bool braking = heading == FixedVector3::Zero();
    const Fixed rate = mover.Grounded ? (braking ? settings.Braking : settings.Acceleration)
                                      : (braking ? settings.AirBraking : settings.AirAcceleration);
    const FixedVector3 wanted = heading * (mover.MaxSpeed > 0 ? mover.MaxSpeed : settings.MaxSpeed);
    mover.Velocity += Limited(wanted - mover.Velocity.Flattened(), rate * seconds);
    mover.Velocity.Y = mover.Grounded ? 0 : Max(mover.Velocity.Y - settings.Gravity * seconds, -settings.MaxFallSpeed);
    mover.Velocity = Limited(mover.Velocity, SpeedLimit);
}

}  // namespace

void CharacterMoverConfig::Validate(const Json& json) const {
    ForEachField(*this, [&](std::string_view name, const auto& field) {
        if constexpr (std::is_same_v<decltype(field), const Fixed&>) {
            if (field < 0 || field > WorldLimit) json.At(name).Fail("must be 0 to " + ToString(WorldLimit));
        }
    });
    if (Radius < 0.1_fx) json.At("Radius").Fail("must be at least 0.1");
    if (MaxSlope < 10 || MaxSlope > 80) json.At("MaxSlope").Fail("must be 10 to 80");
    if (StepHeight >= Radius) json.Fail("StepHeight must be less than Radius");
    if (Offset.XZ() != FixedVector2::Zero() || Offset.Y < Radius) json.Fail("Offset must be [0, Radius or more, 0]");
}

const CharacterMoverConfig& CharacterMover::Settings(const SimFrame& frame) const {
    const CharacterMoverConfig* settings = frame.Assets().Find(Config);
    return settings ? *settings : DefaultSettings;
}

bool CharacterMover::Jump(const SimFrame& frame, bool ignoreGrounded) {
    if (!Grounded && !ignoreGrounded) return false;
    Velocity.Y = Settings(frame).JumpSpeed;
    return true;
}

void CharacterMover::Move(SimFrame& frame, EntityHandle character, const FixedVector3& direction,
                          CharacterCallbacks* callbacks) {
    auto& mover = frame.Get<CharacterMover>(character);
    const CharacterMoverConfig& settings = mover.Settings(frame);
    if (mover.LastMoveTick > 0 && mover.LastMoveTick < frame.Number() - 1) mover.Velocity = FixedVector3::Zero();
    mover.LastMoveTick = frame.Number();
    if (mover.Velocity.Y > 0) mover.Grounded = false;

    const FixedVector3 heading = ClampLength(direction.Flattened(), 1);
    Accelerate(mover, settings, heading, frame.DeltaTime());
    CharacterMove{frame, character, settings, heading, callbacks}.Run();
}

}  // namespace romp
