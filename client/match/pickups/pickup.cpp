/*
 * Moves a pickup through an endless idle loop and then, once taken, a single jump that ends in the
 * derived class's OnPickedUp. Start and PickUp share activeSequence, so that the jump can stop the
 * loop, and isTaken, which admits one jump only.
 */
#include "client/match/pickups/pickup.h"

#include "platform/engine/scene/random_source.h"
#include "platform/engine/tween/property_tweens.h"

namespace romp {

void Pickup::Start() {
    // PickUp can come before Start, and the idle loop must not then replace the jump.
    if (isTaken) return;
    const PickupMotion& motion = Motion();
    Transform& transform = GetTransform();
    // From any other heading a round would end short of whole turns, and jump as it began again.
    transform.SetRotation(NoRotation);
    const float top = transform.Position().y + motion.IdleVerticalOffset;
    // Twice the count, because a rise and a fall take two durations. With the defaults, two turns
    // of 1 second fill the 2 seconds of one bob.
    Tween spin =
        Turns(1, motion.IdleDuration, Ease::Linear).Repeated(2 * motion.IdleRotatesCount, Repetition::Accumulate);
    Tween bob = RiseTo(transform, top, motion.IdleDuration, Ease::InOutSine).Repeated(2, Repetition::BackAndForth);
    activeSequence = PlayTween(*this, Tween::Together({std::move(spin), std::move(bob)}).Repeated(Tween::Forever));
    // Keeps neighbours out of step.
    activeSequence.Skip(RandomNumbers().Fraction());
}

void Pickup::PickUp() {
    if (std::exchange(isTaken, true)) return;
    const PickupMotion& motion = Motion();
    Tween spin = Turns(motion.PickUpRotatesCount, motion.PickUpDuration, Ease::InQuad);
    // Measured from the height at creation, not from where the bob has got to: created at 1, it
    // peaks at 3 with the default offset.
    Tween jump =
        RiseTo(GetTransform(), initialPosition.y + motion.PickUpVerticalOffset, motion.PickUpDuration, Ease::OutQuad);
    activeSequence.Stop();
    activeSequence =
        PlayTween(*this, Tween::Together({std::move(spin), std::move(jump)}).Then([this] { OnPickedUp(); }));
}

Tween Pickup::Turns(int count, float seconds, Ease ease) const {
    // Five turns are 1800 degrees about the vertical axis.
    return TurnTo(GetTransform(), {0, 360.f * static_cast<float>(count), 0}, seconds, ease);
}

}  // namespace romp
