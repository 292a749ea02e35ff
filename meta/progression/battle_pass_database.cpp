/*
 * Checks a season's data and flattens its tiers into one list of rewards, which Validate and
 * BattlePassManager search by ID.
 */
#include "meta/progression/battle_pass_database.h"

#include <set>

namespace romp {

void Reward::Validate(const Json& json) const {
    if (type == RewardType::Skin && !skinMesh) json.Fail("a Skin needs a skinMesh");
}

// The entries refer into `tiers` and copy nothing, so they hold only while this database lives and
// its tiers stay unchanged.
std::vector<BattlePassDatabase::Entry> BattlePassDatabase::Entries() const {
    std::vector<Entry> entries;
    for (const BattlePassTier& tier : tiers) {
        if (tier.freeReward) entries.push_back({tier, *tier.freeReward});
        if (tier.premiumReward) entries.push_back({tier, *tier.premiumReward});
    }
    return entries;
}

void BattlePassDatabase::Validate(const Json& json) const {
    if (!ParseLocalTime(startDateString) || !ParseLocalTime(endDateString))
        json.Fail(R"(startDateString and endDateString must be like "2031-07-04" or "2031-07-04 18:30:00")");
    // CurrentLevel searches the tiers by halving, which needs this order. Equal neighbours pass:
    // 0, 100, 100 is accepted.
    if (tiers.empty() || tiers.front().xpRequired < 0 ||
        !std::ranges::is_sorted(tiers, {}, &BattlePassTier::xpRequired))
        json.Fail("needs at least one of tiers, with xpRequired rising from 0 or more");
    std::set<std::string_view> ids;
    for (const Entry& entry : Entries()) {
        if (!ids.insert(entry.Reward.ID).second) json.Fail("the reward ID \"" + entry.Reward.ID + "\" is used twice");
    }
}

}  // namespace romp
