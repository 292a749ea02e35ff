#pragma once

#include <optional>

#include "platform/engine/scene/component.h"

namespace romp {

/// Keeps its object behind a target and facing the way the target does. Where a solid Model stands behind the target it
/// comes closer, down to MinDistance; what would bring it closer than that, or a low ledge that the view just grazes,
/// lifts it to look down over the target instead. When it is enabled again, as after a Timeline, it glides back from
/// wherever it is.
class FollowCamera final : public Component {
public:
    Ref<Transform> Target;
    float Distance = 6.5f;
    float MinDistance = 2.4f;          ///< From the point looked at, wherever there is room for it.
    Vector3 Offset{0, 0.6f, 0};        ///< From the target to the point looked at, in the world.
    Vector3 Lag{0.06f, 0.18f, 0.06f};  ///< Seconds by which that point trails, along each axis.
    float Clearance = 0.35f;           ///< Kept from walls.
    float GlideTime = 0.7f;

    ROMP_FIELDS(Target, Distance, MinDistance, Offset, Lag, Clearance, GlideTime)

    void Validate(const Json& json) const;

private:
    /// A way to look at the target: tilted down by `Lift` degrees beyond the target's own pitch.
    struct View {
        float Lift = 0;
        float Free = 0;  ///< How far back along it the camera has room.
    };

    void OnEnable() override;
    void Follow();
    void TrackFocus();
    Vector3 Pivot() const;
    View ChooseView(Vector3 pivot, Quaternion rotation) const;
    float FreeDistance(Vector3 pivot, Quaternion rotation) const;

    std::optional<Vector3> focus;
    float distance = 0;
    float lift = 0;
    float holdLeft = 0;  ///< Seconds before it may back away again after coming closer.

    float glideLeft = 0;
    Vector3 glideFrom{0};
    Quaternion glideFromRotation = NoRotation;
    bool wasEnabled = false;
};

}  // namespace romp
