/*
 * Decides when a tutorial step is done, by the camera's heading for CameraMove and by the player's
 * position otherwise, and toggles the step's marker.
 */
#include "client/match/tutorial/tutorial_zone.h"

#include "platform/engine/render/camera/camera.h"

namespace romp {

void TutorialZone::OnCreate() {
    boxCollider = Object().Find<BoxVolume>();
    ShowPathTarget(false);
}

void TutorialZone::ShowPathTarget(bool visible) const {
    if (pathTarget) pathTarget->SetActive(visible);
}

bool TutorialZone::HasArrived(Vector3 playerPosition) const {
    if (tutorialType != TutorialType::CameraMove) return boxCollider->WorldBounds().Contains(playerPosition);

    constexpr float ToleranceDegrees = 10;
    const Transform& camera = Ref(Camera::Main())->GetTransform();
    // Both directions are flattened, so looking up or down makes no difference: a goal 8 degrees
    // to either side counts, one at 12 does not. A CameraMove zone needs a pathTarget for this.
    const Vector3 towardsGoal = DirectionOf(Flattened(pathTarget->GetTransform().Position() - camera.Position()));
    return DegreesBetween(towardsGoal, DirectionOf(Flattened(camera.Forward()))) <= ToleranceDegrees;
}

}  // namespace romp
