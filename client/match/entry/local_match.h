#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// Plays its level offline when the level's scene has opened without a run, and ends that run with the scene.
class LocalMatch final : public Component {
private:
    void Start() override;
    void OnDestroy() override;

    bool ownsRun = false;
};

}  // namespace romp
