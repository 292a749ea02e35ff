#pragma once

#include "client/front_end/loading/scene_loader.h"
#include "platform/engine/ui/controls/slider.h"

namespace romp {

/// The loading screen, whose bar follows a SceneLoader at a steady pace.
class UILoading final : public Component {
public:
    ROMP_FIELDS(progressbar, sceneLoader, smoothSpeed)

private:
    void OnEnable() override;
    void Update() override;

    Ref<Slider> progressbar;
    Ref<SceneLoader> sceneLoader;
    float smoothSpeed = 0.3f;  ///< Whole bars a second.
    float targetProgress = 0;
};

}  // namespace romp
