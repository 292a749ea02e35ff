#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// A word on the screen of an online match for as long as the ticks that all peers agree on have stopped coming, so
/// that a match held up by the network is not taken for a broken game. It goes when they flow again.
class WeakConnectionNotice final : public Component {
public:
    ROMP_FIELDS(notice)

private:
    void Update() override;

    Ref<SceneObject> notice;
    double shownUntil = 0;
};

}  // namespace romp
