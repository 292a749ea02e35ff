#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/render/camera/camera.h"

namespace romp {

/// Saves drawing the world while a page that fills the screen hides it.
class WorldCover final : public Component {
public:
    ROMP_FIELDS(camera, pages)

private:
    void LateUpdate() override { camera->SetEnabled(std::ranges::none_of(pages, &SceneObject::IsActive)); }
    void OnDisable() override {
        if (camera) camera->SetEnabled(true);
    }

    Ref<Camera> camera;
    std::vector<Ref<SceneObject>> pages;
};

}  // namespace romp
