#pragma once

#include "meta/progression/reward_kinds.h"
#include "platform/engine/ui/draw/sprite.h"
#include "platform/engine/ui/theme.h"

namespace romp {

/// The colours of a reward's cell in one of its states.
struct ItemThemeProperties {
    static constexpr std::string_view AssetFolder = "settings/reward_themes";

    ThemeColor primaryBackgroundColor;
    ThemeColor primaryCoinsTextColor;
    ThemeColor primaryGemsTextColor;
    ThemeColor secondaryBackgroundColor;
    ThemeColor secondaryTextColor;

    ROMP_FIELDS(primaryBackgroundColor, primaryCoinsTextColor, primaryGemsTextColor, secondaryBackgroundColor,
                secondaryTextColor)

    const ThemeColor& AmountColor(RewardType currency) const {
        return currency == RewardType::Gems ? primaryGemsTextColor : primaryCoinsTextColor;
    }
};

/// How a screen pictures the currencies.
struct CurrencyIcons {
    Sprite Coins;
    Sprite Gems;

    ROMP_FIELDS(Coins, Gems)

    /// Nothing for what is not a currency.
    Sprite Of(RewardType type) const {
        return type == RewardType::Coins ? Coins : type == RewardType::Gems ? Gems : Sprite{};
    }
};

/// Whether a reward of this type has an amount.
inline bool IsCurrency(RewardType type) { return type == RewardType::Coins || type == RewardType::Gems; }

}  // namespace romp
