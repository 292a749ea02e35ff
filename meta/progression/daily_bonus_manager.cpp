/*
 * Runs the daily reward calendar. LoadProgress fixes today's date and derives the current day from
 * the number of rewards received; the listing and collecting methods then work from that state.
 * GetRewardData decides what a day is worth to this player, and Grant pays it out. Both ways of
 * collecting save before the currency is paid.
 */
#include "meta/progression/daily_bonus_manager.h"

#include "meta/customisation/owned_skins.h"
#include "meta/economy/currency_manager.h"
#include "meta/economy/saturated_sum.h"
#include "meta/services/first_instance.h"
#include "meta/services/first_login.h"
#include "platform/engine/storage/json_record.h"

namespace romp {
namespace {

constexpr std::string_view ReceivedRewardsKey = "ReceivedRewards";
constexpr std::string_view LastClaimDateKey = "LastClaimDate";
// A date so early that a player who has never claimed counts as more than two days late, which
// makes day 1 claimable.
constexpr LocalTime Never = std::chrono::local_days{std::chrono::year{1} / 1 / 1};

/// Between the calendar dates, whatever the times of day.
auto DaysBetween(LocalTime from, LocalTime to) {
    using std::chrono::days;
    // From 23:59 on one day to 00:01 on the next is 1, although only two minutes have passed.
    return (std::chrono::floor<days>(to) - std::chrono::floor<days>(from)).count();
}

LocalTime StoredClaimDate() {
    if (!Preferences().Has(LastClaimDateKey)) return Never;
    const auto date = ParseLocalTime(Preferences().GetString(LastClaimDateKey));
    if (date) return *date;
    Log::Error("The saved \"{}\" is not a date", LastClaimDateKey);
    // Overwrites the unreadable text, so that the next read finds a date.
    DailyBonusManager::SetLastClaimDate(Never);
    return Never;
}

// Other reward types, such as None, give zero of both.
DailyReward Amount(RewardType type, int amount) {
    return {.coins = type == RewardType::Coins ? amount : 0, .gems = type == RewardType::Gems ? amount : 0};
}

// Works when both arguments are the same object, as each field is read before it is written.
// GetRewardData doubles a reward that way.
void AddAmounts(DailyReward& total, const DailyReward& more) {
    total.coins = SaturatedSum(total.coins, more.coins);
    total.gems = SaturatedSum(total.gems, more.gems);
}

// A skin day gives the skin if the player lacks it, or else the replacement amount. Extra adds the
// replacement to a new skin and doubles any other reward: 50 coins become 100.
DailyReward GetRewardData(const DailyRewardData& day, bool isExtra) {
    const bool isSkinDay = day.mainRewardType == RewardType::Skin;
    DailyReward reward = isSkinDay ? Amount(day.replacedRewardType, day.replacedRewardAmount)
                                   : Amount(day.mainRewardType, day.mainRewardAmount);
    if (isSkinDay && !OwnedSkins::PlayerHasSkin(day.skinMesh.Name)) {
        // Without the extra, a new skin comes alone, so the replacement amount is dropped.
        if (!isExtra) reward = {};
        reward.skinName = day.skinMesh.Name;
    } else if (isExtra) {
        AddAmounts(reward, reward);
        reward.isDoubleReward = true;
    }
    // Right for a day being collected; GetMergedRewardList overwrites it for days still to come.
    reward.status = RewardStatus::Received;
    return reward;
}

void Grant(const DailyReward& reward) {
    if (reward.IsSkin()) OwnedSkins::GrantQuietly(reward.skinName);
    if (reward.coins != 0) {
        CurrencyManager::Instance().AddCoins(reward.coins);
        Log::Info("{} coins claimed", reward.coins);
    }
    if (reward.gems != 0) {
        CurrencyManager::Instance().AddGems(reward.gems);
        Log::Info("{} gems claimed", reward.gems);
    }
}

}  // namespace

bool DailyBonusManager::IsInDailyBonus(std::string_view skinName) const {
    return std::ranges::any_of(rewardDatabase->rewards, [&](const DailyRewardData& day) {
        return day.skinMesh && day.skinMesh.Name == skinName;
    });
}

// Reads the clock and storage anew, so it can be called at any time. Both keys must be present, or
// progress starts from nothing.
void DailyBonusManager::LoadProgress() {
    todayDate = DeviceCalendar().LocalNow();
    receivedRewardData = {};
    lastClaimDate = Never;
    if (Preferences().Has(ReceivedRewardsKey) && Preferences().Has(LastClaimDateKey)) {
        receivedRewardData = LoadRecord<ReceivedRewardData>(ReceivedRewardsKey).value_or(ReceivedRewardData{});
        lastClaimDate = StoredClaimDate();
    }

    std::vector<DailyReward>& received = receivedRewardData.unlockedRewards;
    // A claim yesterday gives 1 and keeps the streak; a missed day gives 2 and restarts it. A full
    // list restarts too. This clears only the copy in memory; storage follows with the next
    // SaveProgress.
    if (DaysBetween(lastClaimDate, todayDate) >= 2 || std::ssize(received) >= DayCount()) received.clear();
    // Days count from 1: three rewards received make this day 4.
    currentDayInMonth = static_cast<int>(received.size()) + 1;
}

// Past days come from the record, as they were received. Coming days are worked out now, so a skin
// obtained in the meantime shows as its replacement.
std::vector<DailyReward> DailyBonusManager::GetMergedRewardList() {
    LoadProgress();
    std::vector<DailyReward> days = receivedRewardData.unlockedRewards;
    for (int day = currentDayInMonth; day <= DayCount(); ++day) {
        days.push_back(GetRewardData(DataOf(day), false));
        days.back().status =
            day == currentDayInMonth && CanClaim() ? RewardStatus::Available : RewardStatus::NotReceived;
    }
    return days;
}

// Measured against the date of the last LoadProgress, not the clock.
bool DailyBonusManager::CanClaim() const { return DaysBetween(lastClaimDate, todayDate) >= 1; }

// Needs the state of a recent LoadProgress. currentDayInMonth keeps its value until the next load
// counts the longer list.
DailyReward DailyBonusManager::CollectReward(bool isExtra) {
    DailyReward reward = GetRewardData(DataOf(currentDayInMonth), isExtra);
    receivedRewardData.unlockedRewards.push_back(reward);
    lastClaimDate = todayDate;
    // Saved first, so that whoever hears of the grant and loads the progress finds the day claimed.
    SaveProgress();
    Grant(reward);
    return reward;
}

// Takes every day from the current one to the last without the extra. The list is then full, so
// the next LoadProgress begins again at day 1.
void DailyBonusManager::CollectAllRewards() {
    AllRewardsData all;
    for (int day = currentDayInMonth; day <= DayCount(); ++day) {
        const DailyReward reward = GetRewardData(DataOf(day), false);
        if (reward.IsSkin()) {
            // Granted inside the loop, since GetRewardData checks ownership for each day: a skin
            // listed on two days is to count as owned by the second.
            Grant(reward);
            all.SkinSprites.push_back(DataOf(day).skinIcon);
        }
        AddAmounts(all.TotalReward, reward);
        receivedRewardData.unlockedRewards.push_back(reward);
    }
    SaveProgress();
    // The total carries coins and gems but no skin name, so this pays one sum of each and grants
    // no skin twice.
    Grant(all.TotalReward);
    InvokeUpdate();
    OnDailyBonusAllRewardsCollected().Raise(all);
}

void DailyBonusManager::SetLastClaimDate(LocalTime date) {
    Preferences().SetString(LastClaimDateKey, FormatLocalTime(date));
    Preferences().Save();
}

void DailyBonusManager::OnCreate() {
    if (BecomeSceneInstance(*this, Instance())) LoadProgress();
}

// Opens the modal unprompted when a claim is due, but not on the first login. It relies on
// todayDate, which LoadProgress set in OnCreate.
void DailyBonusManager::Start() {
    if (uiDailyModal && !IsFirstLogin() && DaysBetween(StoredClaimDate(), todayDate) >= 1)
        uiDailyModal->SetActive(true);
}

// The rewards are stored first because SetLastClaimDate ends with the save of the preferences,
// which then covers both.
void DailyBonusManager::SaveProgress() const {
    Log::Info("Save progress");
    StoreRecord(ReceivedRewardsKey, receivedRewardData);
    SetLastClaimDate(lastClaimDate);
}

}  // namespace romp
