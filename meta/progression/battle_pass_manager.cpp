/*
 * Keeps the player's XP, premium pass and claimed rewards for one season, and derives levels and
 * reward statuses from them on demand. Changes of XP and the purchase of the pass run alike: alter
 * `progress`, save it, raise OnBattlePassUpdated. ClaimReward saves too, but raises its own event
 * after the grant. LoadProgress must run before anything else is asked, which OnCreate sees to for
 * the lasting instance.
 */
#include "meta/progression/battle_pass_manager.h"

#include "meta/customisation/owned_skins.h"
#include "meta/economy/currency_manager.h"
#include "meta/economy/saturated_sum.h"
#include "meta/services/first_instance.h"
#include "platform/engine/storage/json_record.h"

namespace romp {
namespace {

constexpr std::string_view ProgressKey = "BattlePassProgress";

// Lets the static XP methods be called where no manager exists: they log an error and change
// nothing.
bool HasInstance() {
    if (!BattlePassManager::Instance()) Log::Error("BattlePassManager Instance is null");
    return static_cast<bool>(BattlePassManager::Instance());
}

bool AnyAvailable(const std::vector<Reward>& rewards) {
    return std::ranges::count(rewards, RewardStatus::Available, &Reward::status) > 0;
}

void Grant(const Reward& reward) {
    switch (reward.type) {
        case RewardType::Skin:
            // A skin that the player already has is not granted again, and nothing is given in its
            // place.
            if (OwnedSkins::PlayerHasSkin(reward.skinMesh.Name)) return Log::Info("Player has this skin");
            OwnedSkins::PurchaseSkin(reward.skinMesh.Name);
            return Log::Info("Claimed skin: {}", reward.skinMesh.Name);
        case RewardType::Gems:
            CurrencyManager::Instance().AddGems(reward.rewardValue);
            return Log::Info("Claimed {} gems", reward.rewardValue);
        case RewardType::Coins:
            CurrencyManager::Instance().AddCoins(reward.rewardValue);
            return Log::Info("Claimed {} coins", reward.rewardValue);
        case RewardType::None: return;
    }
}

}  // namespace

// Clamped at zero, which is the value that HasEnded tests for. The device's local clock decides.
std::chrono::milliseconds BattlePassManager::EndSeasonCountdown() const {
    return std::max(database->EndDate() - DeviceCalendar().LocalNow(), std::chrono::milliseconds{0});
}

// The level is the number of tiers whose xpRequired is reached. With tiers at 0, 100 and 250, 120
// XP gives 2, and exactly 250 gives 3. The lower bound of 1 keeps XpOfLevel from indexing before
// the first tier.
int BattlePassManager::CurrentLevel() const {
    const auto above = std::ranges::upper_bound(database->tiers, CurrentXP(), {}, &BattlePassTier::xpRequired);
    return std::max(1, static_cast<int>(above - database->tiers.begin()));
}

std::optional<int> BattlePassManager::PreviousLevel() const {
    return CurrentLevel() > 1 ? std::optional{CurrentLevel() - 1} : std::nullopt;
}

std::optional<int> BattlePassManager::NextLevel() const {
    return CurrentLevel() < LevelCount() ? std::optional{CurrentLevel() + 1} : std::nullopt;
}

// With tiers at 0, 100 and 250, level 2 spans 150, and level 3, the top, yields 250. Two tiers
// with equal xpRequired give 0, so a caller that divides by this must allow for it.
int BattlePassManager::LevelXP() const {
    const int reachedAt = XpOfLevel(CurrentLevel());
    const std::optional<int> next = NextLevel();
    return next ? XpOfLevel(*next) - reachedAt : reachedAt;
}

void BattlePassManager::GainXP(int value) {
    if (HasInstance()) Instance()->ChangeXP(SaturatedSum(Instance()->CurrentXP(), value));
}

void BattlePassManager::SetXP(int value) {
    Log::Info("SetXP Invoked");
    if (HasInstance()) Instance()->ChangeXP(value);
}

// Sets the flag whether or not it was set, and raises the event each time. Payment is the caller's
// affair.
void BattlePassManager::BuyPremium() {
    progress.hasPremiumPass = true;
    SaveProgress();
    OnBattlePassUpdated().Raise();
}

// A claim outranks the XP, so a reward stays Received even if SetXP later lowers the total.
RewardStatus BattlePassManager::GetRewardStatus(std::string_view id) const {
    if (IsClaimed(id)) return RewardStatus::Received;
    return CurrentXP() >= GetXPForReward(id) ? RewardStatus::Available : RewardStatus::NotReceived;
}

int BattlePassManager::GetXPForReward(std::string_view id) const {
    for (const auto& [tier, reward] : database->Entries()) {
        if (reward.ID == id) return tier.xpRequired;
    }
    Log::Error("Reward with ID {} not found.", id);
    return 0;
}

// The pointer leads into the database, not into the temporary list of entries, so it outlives this
// call.
const Reward* BattlePassManager::GetRewardByID(std::string_view id) const {
    for (const auto& entry : database->Entries()) {
        if (entry.Reward.ID == id) return &entry.Reward;
    }
    Log::Warning("Reward with ID {} not found.", id);
    return nullptr;
}

bool BattlePassManager::HasUnclaimedFreeRewards() const { return AnyAvailable(GetFreeRewards()); }

bool BattlePassManager::HasUnclaimedPremiumRewards() const {
    return HasPremiumPass() && AnyAvailable(GetPremiumRewards());
}

// Checks neither XP nor the premium pass. Returns false, with nothing changed, for a claimed or
// unknown ID.
bool BattlePassManager::ClaimReward(const std::string& id) {
    if (IsClaimed(id)) return false;
    const Reward* reward = GetRewardByID(id);
    if (!reward) {
        Log::Error("Reward with id {} not exists", id);
        return false;
    }
    // Recorded first, so that whoever hears of the grant finds the reward claimed.
    progress.claimedRewardIDs.push_back(id);
    SaveProgress();
    Grant(*reward);
    OnBattlePassRewardClaimed().Raise(*reward);
    return true;
}

bool BattlePassManager::IsInBattlePass(std::string_view skinName) const {
    return !HasEnded() && std::ranges::any_of(database->Entries(), [&](const BattlePassDatabase::Entry& entry) {
        return entry.Reward.skinMesh && entry.Reward.skinMesh.Name == skinName;
    });
}

// The battlePassID in the record ties it to a season. When the database moves on to another ID,
// XP, premium pass and claims all start afresh.
void BattlePassManager::LoadProgress() {
    const auto stored = LoadRecord<BattlePassProgress>(ProgressKey);
    const bool isCurrent = stored && stored->battlePassID == database->battlePassID;
    progress = isCurrent ? *stored : BattlePassProgress{database->battlePassID};
    // If the first tier asks for 50 XP, a fresh record starts at 50, so CurrentLevelXP does not go
    // negative.
    progress.currentXP = std::max(progress.currentXP, XpOfLevel(1));
    // A fresh record replaces the old one in storage at once; a current one needs no writing.
    if (!isCurrent) SaveProgress();
}

void BattlePassManager::SaveProgress() const {
    StoreRecord(ProgressKey, progress);
    Preferences().Save();
}

void BattlePassManager::Validate(const Json& json) const {
    if (!database) json.Fail("BattlePassDatabase is not initialized or tiers are null.");
}

// A copy that does not become the instance loads nothing and is not to be used.
void BattlePassManager::OnCreate() {
    if (BecomeLastingInstance(*this, Instance())) LoadProgress();
}

// `track` selects the free or the premium member, so one loop serves both. Tiers without a reward
// on that track are skipped, so positions in the result need not match levels.
std::vector<Reward> BattlePassManager::RewardsOf(std::optional<Reward> BattlePassTier::*track) const {
    std::vector<Reward> rewards;
    for (const BattlePassTier& tier : database->tiers) {
        if (!(tier.*track)) continue;
        Reward& copy = rewards.emplace_back(*(tier.*track));
        copy.status = GetRewardStatus(copy.ID);
        // Only the copy changes. A skin won through this pass has its ID among the claims and
        // keeps its type.
        if (copy.type == RewardType::Skin && !IsClaimed(copy.ID) && OwnedSkins::PlayerHasSkin(copy.skinMesh.Name))
            copy.type = RewardType::None;
    }
    return rewards;
}

// The one path for changes of XP after loading, so the floor, the save and the event cannot be
// missed.
void BattlePassManager::ChangeXP(int total) {
    progress.currentXP = std::max(total, XpOfLevel(1));
    SaveProgress();
    OnBattlePassUpdated().Raise();
}

}  // namespace romp
