#pragma once

#include "platform/engine/ui/graphics/label.h"
#include "platform/engine/ui/layout/widget.h"

namespace romp {

/// Where flying coins end: a point of the world that is kept before the camera, behind a widget.
class UiCoinMovePointHolder final : public Component {
public:
    ROMP_FIELDS(behind, depth)

private:
    void LateUpdate() override;

    Ref<Widget> behind;
    float depth = 3;  ///< From the camera.
};

/// The match's coin counter, through which every coin that is gained goes. It reads the player's total once, so nothing
/// else may change that while the match is open.
class CoinsProvider final : public Component {
public:
    /// Raised with the new total.
    ObserverList<int> OnCoinsValueChanged;

    int CurrentCoinsValue() const { return currentCoinsValue; }
    SceneObject& CoinMovePoint() const { return uiCoinMovePointHolder->Object(); }

    /// Saves the total, which stops at 0.
    void AddCoins(int value);

private:
    void OnCreate() override;

    Ref<UiCoinMovePointHolder> uiCoinMovePointHolder;
    int currentCoinsValue = 0;
};

/// Shows the total of the scene's CoinsProvider.
class CoinsView final : public Component {
public:
    void UpdateView(int currentCoinsValue) { viewText->SetText(std::to_string(currentCoinsValue)); }

    ROMP_FIELDS(viewText)

private:
    void OnEnable() override;

    Ref<Label> viewText;
};

}  // namespace romp
