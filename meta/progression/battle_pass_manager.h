#pragma once

#include "meta/progression/battle_pass_database.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// How far the player has come in one season, as it is stored.
struct BattlePassProgress {
    std::string battlePassID;
    int currentXP = 0;
    bool hasPremiumPass = false;
    std::vector<std::string> claimedRewardIDs;

    ROMP_FIELDS(battlePassID, currentXP, hasPremiumPass, claimedRewardIDs)
};

/// The current season and the player's progress in it; every change is saved at once. It lasts from the first menu on,
/// and the copy in a later menu removes itself: always reach it through Instance. Levels count from 1.
class BattlePassManager final : public Component {
public:
    static inline PerEngine<Ref<BattlePassManager>> Instance;
    /// After a change of XP, and after the premium pass was bought.
    static inline PerEngine<ObserverList<>> OnBattlePassUpdated;
    static inline PerEngine<ObserverList<const Reward&>> OnBattlePassRewardClaimed;

    const BattlePassDatabase& Database() const { return *database; }
    const LocalizedString& BattlePassName() const { return database->seasonName; }
    /// Zero once the season is over.
    std::chrono::milliseconds EndSeasonCountdown() const;
    bool HasEnded() const { return EndSeasonCountdown().count() == 0; }

    int CurrentXP() const { return progress.currentXP; }
    int LevelCount() const { return static_cast<int>(database->tiers.size()); }
    int CurrentLevel() const;
    std::optional<int> PreviousLevel() const;
    std::optional<int> NextLevel() const;
    /// Gained since the current level was reached.
    int CurrentLevelXP() const { return CurrentXP() - XpOfLevel(CurrentLevel()); }
    /// From the current level to the next; at the top, what that level took in all. It may be 0.
    int LevelXP() const;

    // XP never falls below that of the first tier.
    static void GainXP(int value);
    static void SetXP(int value);

    bool HasPremiumPass() const { return progress.hasPremiumPass; }
    void BuyPremium();

    // Copies with their status. An unclaimed skin that the player has from elsewhere shows as type None.
    std::vector<Reward> GetFreeRewards() const { return RewardsOf(&BattlePassTier::freeReward); }
    std::vector<Reward> GetPremiumRewards() const { return RewardsOf(&BattlePassTier::premiumReward); }
    /// Whether or not the premium pass is bought.
    RewardStatus GetRewardStatus(std::string_view id) const;
    int GetXPForReward(std::string_view id) const;
    const Reward* GetRewardByID(std::string_view id) const;

    bool HasUnclaimedFreeRewards() const;
    bool HasUnclaimedPremiumRewards() const;
    bool HasUnclaimedRewards() const { return HasUnclaimedFreeRewards() || HasUnclaimedPremiumRewards(); }

    /// Grants a reward once. It is for the caller to offer only those that the player has earned.
    bool ClaimReward(const std::string& id);
    /// Whether a season that is still running gives this skin.
    bool IsInBattlePass(std::string_view skinName) const;

    /// A record that is missing, damaged or of another season is replaced by a fresh one.
    void LoadProgress();
    void SaveProgress() const;

    ROMP_FIELDS(database)

    void Validate(const Json& json) const;

private:
    void OnCreate() override;

    int XpOfLevel(int level) const { return database->tiers[level - 1].xpRequired; }
    bool IsClaimed(std::string_view id) const { return std::ranges::count(progress.claimedRewardIDs, id) > 0; }
    std::vector<Reward> RewardsOf(std::optional<Reward> BattlePassTier::*track) const;
    void ChangeXP(int total);

    Asset<BattlePassDatabase> database;
    BattlePassProgress progress;
};

}  // namespace romp
