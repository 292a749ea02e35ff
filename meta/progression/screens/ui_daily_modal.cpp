/*
 * Runs the daily bonus window: it draws the cycle, offers the available day, and claims it plainly
 * or with the extra. The DailyBonusManager owns the state, and each redraw fetches a fresh list
 * from it. Both ways of claiming end in Claim, the extra one by way of a rewarded ad. A claim is
 * granted first, then reported to analytics, then shown.
 */
#include "meta/progression/screens/ui_daily_modal.h"

#include "meta/progression/daily_bonus_manager.h"
#include "meta/services/analytics/analytics_manager.h"
#include "platform/base/log.h"

namespace romp {
namespace {

DailyBonusManager& Bonus() { return *DailyBonusManager::Instance(); }

void ReportClaim(const DailyReward& reward, int day, bool isExtra) {
    EventParameters parameters;
    parameters.Add("day", day).Add("is_extra", isExtra);
    // The skin is tested first because a skin claimed with the extra may carry coins or gems too;
    // it is then reported as a skin, without the amount.
    if (reward.IsSkin()) {
        parameters.Add("reward_type", std::string_view{"skin"}).Add("skin_id", reward.skinName);
    } else if (reward.AreGems()) {
        parameters.Add("reward_type", std::string_view{"gems"}).Add("amount", reward.gems);
    } else if (reward.AreCoins()) {
        parameters.Add("reward_type", std::string_view{"coins"}).Add("amount", reward.coins);
    }
    AnalyticsManager::ReportEvent("daily_reward", parameters.Text());
}

}  // namespace

void UIDailyModal::OnEnable() {
    ListenWhileEnabled(DailyBonusManager::OnDailyBonusUpdated(), &UIDailyModal::UpdateUI);
    ListenWhileEnabled(claimButton->OnClick, &UIDailyModal::ClaimReward);
    ListenWhileEnabled(extraButton->OnClick, &UIDailyModal::ClaimExtraReward);
    UpdateUI();
}

void UIDailyModal::UpdateUI() {
    // This call also loads the stored state and today's date, so it must come before UpdateButtons
    // asks the manager about the current day.
    const std::vector<DailyReward> rewards = Bonus().GetMergedRewardList();
    if (rewards.size() != items.size()) Log::Error("Rewards list count doesn't match to modal items count");

    // Points into the local list, so it must not be kept beyond this call.
    const DailyReward* currentReward = nullptr;
    // The shorter of the two lists sets the end, so a mismatch leaves some days or cells out but
    // never reads past either.
    for (int index = 0; index < std::min(std::ssize(rewards), std::ssize(items)); ++index) {
        if (rewards[index].status == RewardStatus::Available) currentReward = &rewards[index];
        items[index]->UpdateUI(CellOf(rewards[index], index + 1));
    }
    UpdateButtons(currentReward);
}

UIDailyItemData UIDailyModal::CellOf(const DailyReward& reward, int day) const {
    const RewardType type = reward.IsSkin()     ? RewardType::Skin
                            : reward.AreGems()  ? RewardType::Gems
                            : reward.AreCoins() ? RewardType::Coins
                                                : RewardType::None;
    // Days count from 1 and the database from 0: day 1 takes its icon from entry 0.
    return {
        .dayNumber = day,
        .icon = reward.IsSkin() ? Bonus().Database().rewards[day - 1].skinIcon : icons.Of(type),
        .rewardType = type,
        .status = reward.status,
        .value = reward.AreGems() ? reward.gems : reward.coins,
    };
}

void UIDailyModal::UpdateButtons(const DailyReward* currentReward) {
    claimPanel->SetActive(currentReward != nullptr);
    comeBackNote->SetActive(!currentReward);
    if (!currentReward) return;

    const RewardType replacement = Bonus().GetReplacedRewardType();
    // Coins and gems can be doubled, so they keep the extra; a skin has it only if its replacement
    // is a currency.
    extraButton->Object().SetActive(!currentReward->IsSkin() || IsCurrency(replacement));
    extraButtonLabel->SetTerm(currentReward->IsSkin() ? TermGetAmountImage : TermGet2X);
    extraButtonLabel->SetParameter("AMOUNT", std::to_string(Bonus().GetReplacedRewardAmount()));
    extraButtonLabel->SetParameter("IMAGE", replacement == RewardType::Gems ? "gem" : "coin");
}

void UIDailyModal::Claim(bool isExtra) {
    // CollectReward relies on this check. It stands here because an extra claim arrives through
    // the ad's callback, after the button was pressed.
    if (!Bonus().CanClaim()) return;
    // The day is read before collecting, so that the report names the day claimed even if the
    // claim moves the current day on.
    const int day = Bonus().CurrentDay();
    ReportClaim(Bonus().CollectReward(isExtra), day, isExtra);
    UpdateUI();
}

}  // namespace romp
