#pragma once

#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/tween/ease.h"

namespace romp {

/// How a lava ball grows in.
struct PhysicLavaBallViewConfig {
    float StartScale = 0.1f;
    float Duration = 0.5f;  ///< Seconds.
    Ease ScaleEase = Ease::InQuad;

    ROMP_FIELDS(StartScale, Duration, ScaleEase)
};

/// Grows its object to the scale that it was created with.
class PhysicLavaBallView final : public Component {
public:
    ROMP_FIELDS(config)

private:
    void Start() override;

    Asset<PhysicLavaBallViewConfig> config;
};

}  // namespace romp
