#pragma once

#include "meta/customisation/part_database.h"
#include "meta/progression/reward_kinds.h"

namespace romp {

/// What one day of the cycle offers.
struct DailyRewardData {
    RewardType mainRewardType = RewardType::None;
    int mainRewardAmount = 0;
    SkinMesh skinMesh;
    Sprite skinIcon;
    /// Given in place of a skin that is owned, and along with one that is claimed with the extra.
    RewardType replacedRewardType = RewardType::None;
    int replacedRewardAmount = 0;

    ROMP_FIELDS(mainRewardType, mainRewardAmount, skinMesh, skinIcon, replacedRewardType, replacedRewardAmount)
};

/// The cycle, day 1 first.
struct DailyRewardDatabase {
    std::vector<DailyRewardData> rewards;

    ROMP_FIELDS(rewards)

    void Validate(const Json& json) const {
        if (rewards.empty()) json.Fail("needs at least one of rewards");
    }
};

/// A day as it was received, or as it would be now.
struct DailyReward {
    std::string skinName;
    int coins = 0;
    int gems = 0;
    bool isDoubleReward = false;
    RewardStatus status = RewardStatus::NotReceived;
    // Never set, but part of the stored form.
    bool isAdditionalCoin = false;
    bool isAdditionalGem = false;

    ROMP_FIELDS(skinName, coins, gems, isDoubleReward, status, isAdditionalCoin, isAdditionalGem)

    bool IsSkin() const { return !skinName.empty(); }
    bool AreCoins() const { return coins > 0; }
    bool AreGems() const { return gems > 0; }
};

/// The days received in the current cycle, as they are stored.
struct ReceivedRewardData {
    std::vector<DailyReward> unlockedRewards;

    ROMP_FIELDS(unlockedRewards)
};

/// What collecting all the remaining days gave.
struct AllRewardsData {
    DailyReward TotalReward;  ///< Coins and gems only.
    std::vector<Sprite> SkinSprites;
};

}  // namespace romp
