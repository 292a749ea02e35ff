/*
 * Defines what a day's cell is given to show and the component that shows it. The window builds a
 * UIDailyItemData for each day and passes it to UpdateUI, which applies the look first and the
 * content second.
 */
#pragma once

#include "meta/progression/screens/reward_looks.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/ui/graphics/label.h"
#include "platform/engine/ui/graphics/picture.h"

namespace romp {

/// What the cell of one day shows.
struct UIDailyItemData {
    int dayNumber = 1;
    Sprite icon;
    RewardType rewardType = RewardType::None;
    RewardStatus status = RewardStatus::NotReceived;
    // The amount of coins or gems; it is displayed only when rewardType is a currency.
    int value = 0;
};

/// One day in the window of the daily bonus.
class UIDailyModalItem final : public Component {
public:
    void UpdateUI(const UIDailyItemData& data);

    ROMP_FIELDS(backgroundPanel, dayPanel, amountLabel, dayLabel, itemImage, receivedMark, skinImage, defaultProperties,
                todayProperties, receivedProperties, imageReceivedColor, imageDefaultColor)

private:
    void ApplyProperties(const UIDailyItemData& data);
    void ApplyTheme(const ItemThemeProperties& theme, const UIDailyItemData& data);
    void ApplyItemData(const UIDailyItemData& data);

    // ApplyTheme logs an error for whichever of the two panels and two labels is not set.
    Ref<Graphic> backgroundPanel;
    Ref<Graphic> dayPanel;
    Ref<Label> amountLabel;
    Ref<Label> dayLabel;
    Ref<Picture> itemImage;
    Ref<SceneObject> receivedMark;
    Ref<Picture> skinImage;  ///< A day that never gives a skin needs none.
    Asset<ItemThemeProperties> defaultProperties;
    // Used for the day whose status is Available.
    Asset<ItemThemeProperties> todayProperties;
    Asset<ItemThemeProperties> receivedProperties;
    // A quarter of full opacity, so a received reward looks faded beside the others.
    ThemeColor imageReceivedColor{Color{1, 1, 1, 0.25f}};
    ThemeColor imageDefaultColor{Color{1, 1, 1, 1}};
};

}  // namespace romp
