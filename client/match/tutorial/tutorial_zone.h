#pragma once

#include "platform/base/enums.h"
#include "platform/engine/render/physics/box_volume.h"

namespace romp {

/// What a zone teaches.
enum class TutorialType { None = 0, PlayerMove = 10, CameraMove = 20, Jump = 30, Sprint = 40 };
ROMP_ENUM(TutorialType, None, PlayerMove, CameraMove, Jump, Sprint)

/// One step of the tutorial. Its object also has the BoxVolume that the player must get into.
class TutorialZone final : public Component {
public:
    TutorialType Type() const { return tutorialType; }
    /// Null when nothing marks the goal.
    Transform* PathTarget() const { return pathTarget ? &pathTarget->GetTransform() : nullptr; }
    void ShowPathTarget(bool visible) const;

    /// Whether the player is in the box; for CameraMove, whether the camera faces the goal.
    bool HasArrived(Vector3 playerPosition) const;

    ROMP_FIELDS(pathTarget, tutorialType)

private:
    void OnCreate() override;

    Ref<SceneObject> pathTarget;
    TutorialType tutorialType = TutorialType::None;
    Ref<BoxVolume> boxCollider;
};

}  // namespace romp
