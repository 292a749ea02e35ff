#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// Writes the simulation engine's name and version into the first label below it.
class UIFooter final : public Component {
private:
    void OnCreate() override;
};

}  // namespace romp
