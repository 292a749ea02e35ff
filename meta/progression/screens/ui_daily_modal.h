#pragma once

#include "meta/progression/daily_rewards.h"
#include "meta/progression/screens/ui_daily_modal_item.h"
#include "meta/services/ads/ad_providers.h"
#include "platform/engine/ui/controls/button.h"

namespace romp {

/// The window of the daily bonus: the days of the cycle, and today's reward to claim as it is or with the extra.
class UIDailyModal final : public Component {
public:
    ROMP_FIELDS(items, claimPanel, claimButton, extraButton, extraButtonLabel, comeBackNote, TermGet2X,
                TermGetAmountImage, icons)

private:
    void OnEnable() override;

    void UpdateUI();
    UIDailyItemData CellOf(const DailyReward& reward, int day) const;
    /// `currentReward` is null when there is nothing to claim.
    void UpdateButtons(const DailyReward* currentReward);

    void ClaimReward() { Claim(false); }
    void ClaimExtraReward() { extraAd.Present(); }
    void Claim(bool isExtra);

    std::vector<Ref<UIDailyModalItem>> items;
    Ref<SceneObject> claimPanel;
    Ref<Button> claimButton;
    Ref<Button> extraButton;
    Ref<Label> extraButtonLabel;
    Ref<SceneObject> comeBackNote;  ///< In place of the claimPanel.
    LocalizedString TermGet2X;
    LocalizedString TermGetAmountImage;
    CurrencyIcons icons;

    RewardedAdProvider extraAd{"Extra daily bonus", [this] { Claim(true); }};
};

}  // namespace romp
