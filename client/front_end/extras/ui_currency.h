#pragma once

#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// Shows the player's coins and gems.
class UICurrency final : public Component {
public:
    ROMP_FIELDS(coinsTMP, gemsTMP)

private:
    void OnEnable() override;

    void ShowCoins(int total);
    void ShowGems(int total);

    Ref<Label> coinsTMP;
    Ref<Label> gemsTMP;
};

}  // namespace romp
