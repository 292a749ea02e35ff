#pragma once

#include <optional>

#include "meta/customisation/part_database.h"
#include "meta/progression/reward_kinds.h"
#include "platform/engine/scene/calendar.h"
#include "platform/engine/text/localization.h"

namespace romp {

/// What one tier gives on one track of the battle pass.
struct Reward {
    std::string ID;  ///< Unique within its season.
    RewardType type = RewardType::None;
    RewardStatus status = RewardStatus::NotReceived;  ///< Set on the copies that the manager hands out.
    int rewardValue = 0;
    SkinMesh skinMesh;
    Sprite skinSprite;

    ROMP_FIELDS(ID, type, rewardValue, skinMesh, skinSprite)

    void Validate(const Json& json) const;
};

/// One level of a season.
struct BattlePassTier {
    int xpRequired = 0;  ///< In all, since the season began.
    std::optional<Reward> freeReward;
    std::optional<Reward> premiumReward;

    ROMP_FIELDS(xpRequired, freeReward, premiumReward)
};

/// One season. Its dates are local: "2031-07-04" or "2031-07-04 18:30:00".
struct BattlePassDatabase {
    std::string battlePassID;
    LocalizedString seasonName;
    std::string startDateString;
    std::string endDateString;
    std::vector<BattlePassTier> tiers;  ///< At least one, by rising XP.

    ROMP_FIELDS(battlePassID, seasonName, startDateString, endDateString, tiers)

    LocalTime EndDate() const { return ParseLocalTime(endDateString).value(); }

    /// A reward and the tier that gives it.
    struct Entry {
        const BattlePassTier& Tier;
        const romp::Reward& Reward;
    };
    /// Tier by tier, the free reward first.
    std::vector<Entry> Entries() const;

    void Validate(const Json& json) const;
};

}  // namespace romp
