#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/tween/tween.h"

namespace romp {

/// How a pickup moves while it waits and as it is taken. Durations are in seconds.
struct PickupMotion {
    float IdleDuration = 1;  ///< One turn, and one rise or fall.
    int IdleRotatesCount = 1;
    float IdleVerticalOffset = 0.5f;
    float PickUpDuration = 1;
    int PickUpRotatesCount = 5;
    float PickUpVerticalOffset = 2;  ///< Above where it was created.

    ROMP_FIELDS(IdleDuration, IdleRotatesCount, IdleVerticalOffset, PickUpDuration, PickUpRotatesCount,
                PickUpVerticalOffset)
};

/// Something to collect: it spins and bobs until it is picked up, and then jumps.
class Pickup : public Component {
public:
    /// Only the first call counts.
    void PickUp();

protected:
    virtual const PickupMotion& Motion() const = 0;
    /// At the top of the jump.
    virtual void OnPickedUp() = 0;

    Tween Turns(int count, float seconds, Ease ease) const;

private:
    void OnCreate() override { initialPosition = GetTransform().Position(); }
    void Start() override;

    TweenHandle activeSequence;
    Vector3 initialPosition{0};
    bool isTaken = false;
};

}  // namespace romp
