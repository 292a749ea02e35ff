#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// Escape locks and frees the pointer, and switches the CameraFollow of the same object on and off with it.
class MouseLocker final : public Component {
public:
    bool Locked = false;

    ROMP_FIELDS(Locked)

    void Toggle();

private:
    void Update() override;
};

}  // namespace romp
