#pragma once

#include <optional>

#include "platform/engine/scene/component.h"

namespace romp {

/// Keeps its object behind a target and facing the way the target does, and comes closer rather than enter a solid
/// Model. When it is enabled again, as after a Timeline, it glides back from wherever it is.
class FollowCamera final : public Component {
public:
    Ref<Transform> Target;
    float Distance = 6.5f;
    Vector3 Offset{0, 0.6f, 0};        ///< From the target to the point looked at, in the world.
    Vector3 Lag{0.06f, 0.18f, 0.06f};  ///< Seconds by which that point trails, along each axis.
    float Clearance = 0.35f;           ///< Kept from walls.
    float GlideTime = 0.7f;

    ROMP_FIELDS(Target, Distance, Offset, Lag, Clearance, GlideTime)

private:
    void OnEnable() override;
    void Follow();
    void TrackFocus();
    float FreeDistance(Quaternion rotation) const;

    std::optional<Vector3> focus;
    float distance = 0;

    float glideLeft = 0;
    Vector3 glideFrom{0};
    Quaternion glideFromRotation = NoRotation;
    bool wasEnabled = false;
};

}  // namespace romp
