#pragma once

#include "meta/progression/battle_pass_database.h"
#include "meta/progression/screens/reward_looks.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/graphics/label.h"
#include "platform/engine/ui/graphics/picture.h"

namespace romp {

/// The cell of one reward of the battle pass, with the button that claims it.
class UIBattlePassItem final : public Component {
public:
    /// `icon` stands for a reward that is not a skin. One of type None leaves the cell empty.
    void UpdateUI(Reward shown, Sprite icon);

    ROMP_FIELDS(notAvailableThemeProperties, availableThemeProperties, background, checkIcon, itemImage, amountLabel,
                claimButton)

private:
    void OnEnable() override { ListenWhileEnabled(claimButton->OnClick, &UIBattlePassItem::OnClaimButtonPressed); }
    void OnClaimButtonPressed();

    Asset<ItemThemeProperties> notAvailableThemeProperties;
    Asset<ItemThemeProperties> availableThemeProperties;
    Ref<Graphic> background;
    Ref<SceneObject> checkIcon;
    Ref<Picture> itemImage;
    Ref<Label> amountLabel;
    Ref<Button> claimButton;

    Reward reward;
    Sprite alternativeIcon;
};

}  // namespace romp
