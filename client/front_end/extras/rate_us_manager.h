#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// Asks the store for its review prompt whenever the local player finishes. The prompt is the store's own, and the
/// store decides whether the player sees it.
class RateUsManager final : public Component {
private:
    void Start() override;
    void ShowRateUs();
};

}  // namespace romp
