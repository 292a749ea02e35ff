/*
 * Draws one battle pass reward and lets the player claim it. The cell keeps its own copy of the
 * reward, and redraws from it after a successful claim.
 */
#include "meta/progression/screens/ui_battle_pass_item.h"

#include "meta/progression/battle_pass_manager.h"

namespace romp {

void UIBattlePassItem::UpdateUI(Reward shown, Sprite icon) {
    reward = std::move(shown);
    alternativeIcon = std::move(icon);
    const bool isEmpty = reward.type == RewardType::None;
    // Received and available rewards share a theme; the check mark and the button tell them apart.
    const ItemThemeProperties& theme =
        reward.status == RewardStatus::NotReceived ? *notAvailableThemeProperties : *availableThemeProperties;

    background->Tint = theme.primaryBackgroundColor;
    itemImage->Object().SetActive(!isEmpty);
    itemImage->Sprite = reward.type == RewardType::Skin ? reward.skinSprite : alternativeIcon;
    amountLabel->Object().SetActive(IsCurrency(reward.type));
    amountLabel->SetText(std::to_string(reward.rewardValue));
    amountLabel->Tint = theme.AmountColor(reward.type);
    checkIcon->SetActive(!isEmpty && reward.status == RewardStatus::Received);
    claimButton->Object().SetActive(!isEmpty && reward.status == RewardStatus::Available);
}

void UIBattlePassItem::OnClaimButtonPressed() {
    if (!BattlePassManager::Instance()->ClaimReward(reward.ID)) return;
    reward.status = RewardStatus::Received;
    // Both parameters are taken by value, so the members are copied before UpdateUI moves the new
    // values into them.
    UpdateUI(reward, alternativeIcon);
}

}  // namespace romp
