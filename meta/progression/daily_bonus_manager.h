#pragma once

#include "meta/progression/daily_rewards.h"
#include "platform/engine/scene/calendar.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// One reward for each calendar day, in a cycle that starts again when it is complete or a day is missed. It goes with
/// the menu scene, and opens the daily window there when a day has passed. Days count from 1.
class DailyBonusManager final : public Component {
public:
    static inline PerEngine<Ref<DailyBonusManager>> Instance;
    static inline PerEngine<ObserverList<>> OnDailyBonusUpdated;
    static inline PerEngine<ObserverList<const AllRewardsData&>> OnDailyBonusAllRewardsCollected;

    const DailyRewardDatabase& Database() const { return *rewardDatabase; }
    bool IsInDailyBonus(std::string_view skinName) const;

    /// Reads the stored state and today's date, which all that follows goes by.
    void LoadProgress();
    /// Loads, and gives every day of the cycle as it is to be shown.
    std::vector<DailyReward> GetMergedRewardList();

    /// The day that is next to claim.
    int CurrentDay() const { return currentDayInMonth; }
    /// Whether it may be claimed now. False again as soon as it has been.
    bool CanClaim() const;
    RewardType GetReplacedRewardType() const { return DataOf(currentDayInMonth).replacedRewardType; }
    int GetReplacedRewardAmount() const { return DataOf(currentDayInMonth).replacedRewardAmount; }

    /// Grants the current day; ask CanClaim first. The extra doubles it, or adds the replacement to a new skin.
    DailyReward CollectReward(bool isExtra);
    /// Grants the current day and all after it. The date of the last claim stays.
    void CollectAllRewards();

    static void SetLastClaimDate(LocalTime date);
    static void InvokeUpdate() { OnDailyBonusUpdated().Raise(); }

    ROMP_FIELDS(rewardDatabase, uiDailyModal)

private:
    void OnCreate() override;
    void Start() override;

    int DayCount() const { return static_cast<int>(rewardDatabase->rewards.size()); }
    const DailyRewardData& DataOf(int day) const { return rewardDatabase->rewards[day - 1]; }
    void SaveProgress() const;

    Asset<DailyRewardDatabase> rewardDatabase;
    Ref<SceneObject> uiDailyModal;

    ReceivedRewardData receivedRewardData;
    LocalTime lastClaimDate;
    LocalTime todayDate;
    int currentDayInMonth = 1;
};

}  // namespace romp
