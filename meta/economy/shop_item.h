#pragma once

#include "meta/progression/battle_pass_database.h"
#include "platform/engine/ui/theme.h"

namespace romp {

enum class ShopItemCategory { None, Coins, Gems, Skin, RemoveAd, BattlePass, VIP };
ROMP_ENUM(ShopItemCategory, None, Coins, Gems, Skin, RemoveAd, BattlePass, VIP)

enum class PaymentType { Coins = 1, Gems, Free, WatchAd };
ROMP_ENUM(PaymentType, Coins, Gems, Free, WatchAd)

/// Only a Consumable can be bought more than once.
enum class ShopItemType { Consumable, NonConsumable, Subscription };
ROMP_ENUM(ShopItemType, Consumable, NonConsumable, Subscription)

/// One thing that the shop sells: a file of assets/settings/shop/.
struct ShopItem {
    static constexpr std::string_view AssetFolder = "settings/shop";
    static constexpr const char* AmountParameterKey = "AMOUNT";

    std::string productId;
    bool canBePurchased = true;  ///< Only then does it join the catalogue.
    LocalizedString title;       ///< {AMOUNT} stands for `value`.
    LocalizedString description;
    Sprite icon;
    ThemeColor color = ThemeColor::Named("Card");  ///< Of its card.
    PaymentType paymentType = PaymentType::Free;
    float price = 0;
    int value = 0;  ///< Coins or gems granted.
    int vipDuration = 0;
    SkinMesh skinMesh;
    Asset<BattlePassDatabase> battlePass;
    ShopItemType itemType = ShopItemType::Consumable;
    ShopItemCategory itemCategory = ShopItemCategory::None;
    bool ShowSuccessMessage = true;

    ROMP_FIELDS(productId, canBePurchased, title, description, icon, color, paymentType, price, value, vipDuration,
                skinMesh, battlePass, itemType, itemCategory, ShowSuccessMessage)

    /// In the current language.
    std::string LocalizedTitle() const { return title.Text({{AmountParameterKey, std::to_string(value)}}); }
    /// "300", "2.5".
    std::string PriceText() const;
    /// What is charged: the nearest whole number, with halves going to the even one.
    int WholePrice() const;

    void Validate(const Json& json) const;
};

}  // namespace romp
