#pragma once

#include "meta/economy/screens/shop_item_view.h"
#include "meta/progression/daily_rewards.h"
#include "meta/progression/screens/reward_looks.h"
#include "platform/engine/scene/object_template.h"

namespace romp {

/// One of the things that collecting all days gave.
class UIDailyRewardGetAllItem final : public Component {
public:
    /// A skin has no amount: 0.
    void ShowItem(const Sprite& icon, int amount);

    ROMP_FIELDS(image, amountLabel)

private:
    Ref<Picture> image;
    Ref<Label> amountLabel;
};

/// Lists what collecting all days gave.
class UIDailyRewardGetAllSuccessWindow final : public Component {
public:
    void LoadData(const AllRewardsData& data);

    ROMP_FIELDS(entriesParent, entryTemplate, icons)

private:
    void AddEntry(const Sprite& icon, int amount) const;

    Ref<SceneObject> entriesParent;
    Asset<ObjectTemplate> entryTemplate;
    CurrencyIcons icons;
};

/// Collects the remaining days of the cycle when the player buys its offer.
class UIDailyGetAllBonusesProvider final : public Component {
public:
    ROMP_FIELDS(offer, successWindow)

private:
    void OnCreate() override;
    void Start() override;

    Ref<ShopItemView> offer;
    Ref<UIDailyRewardGetAllSuccessWindow> successWindow;
};

}  // namespace romp
