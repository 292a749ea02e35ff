#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// Sets the app's frame rate.
class ApplicationManager final : public Component {
    void Start() override { AppDisplay().TargetFrameRate = 60; }
};

}  // namespace romp
