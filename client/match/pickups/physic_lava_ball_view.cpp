/*
 * Shrinks the object at its start and tweens it back to full size.
 */
#include "client/match/pickups/physic_lava_ball_view.h"

#include "platform/engine/tween/property_tweens.h"

namespace romp {

void PhysicLavaBallView::Start() {
    // Must be read before the next line overwrites it.
    const Vector3 fullScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(Vector3{config->StartScale});
    PlayTween(*this, ScaleTo(GetTransform(), fullScale, config->Duration, config->ScaleEase));
}

}  // namespace romp
