/*
 * Paints one day's cell from the data the window hands it. The status chooses the theme, the check
 * mark and the picture's tint; the reward type chooses which picture is visible and whether an
 * amount appears. Some elements may be absent from a cell and are tested before use.
 */
#include "meta/progression/screens/ui_daily_modal_item.h"

#include "platform/base/log.h"

namespace romp {

void UIDailyModalItem::UpdateUI(const UIDailyItemData& data) {
    ApplyProperties(data);
    ApplyItemData(data);
}

void UIDailyModalItem::ApplyProperties(const UIDailyItemData& data) {
    if (dayLabel) dayLabel->SetParameter("DAY_NUMBER", std::to_string(data.dayNumber));
    switch (data.status) {
        case RewardStatus::Received: ApplyTheme(*receivedProperties, data); break;
        case RewardStatus::Available: ApplyTheme(*todayProperties, data); break;
        case RewardStatus::NotReceived: ApplyTheme(*defaultProperties, data); break;
        // Leaves the mark and tints as they were; UpdateUI still goes on to ApplyItemData.
        default: return Log::Error("Properties with status {} not found.", static_cast<int>(data.status));
    }

    const bool isReceived = data.status == RewardStatus::Received;
    receivedMark->SetActive(isReceived);
    itemImage->Tint = isReceived ? imageReceivedColor : imageDefaultColor;
    // Copies the tint just set, so both pictures fade alike.
    if (skinImage) skinImage->Tint = itemImage->Tint;
}

void UIDailyModalItem::ApplyTheme(const ItemThemeProperties& theme, const UIDailyItemData& data) {
    const auto paint = [&](const Ref<Graphic>& element, std::string_view name, const ThemeColor& color) {
        // A missing element is logged and passed over, and the others are still painted.
        if (!element) return Log::Error("{} in {} not found.", name, data.dayNumber);
        element->Tint = color;
    };
    paint(backgroundPanel, "Background Panel Image", theme.primaryBackgroundColor);
    paint(dayPanel, "Day Background Panel Image", theme.secondaryBackgroundColor);
    paint(amountLabel, "Item Text", theme.AmountColor(data.rewardType));
    paint(dayLabel, "Day Text", theme.secondaryTextColor);
}

void UIDailyModalItem::ApplyItemData(const UIDailyItemData& data) {
    itemImage->Sprite = data.icon;
    // Currencies use this picture and skins use skinImage, so a reward of type None shows neither.
    itemImage->Object().SetActive(IsCurrency(data.rewardType));
    if (amountLabel) {
        amountLabel->SetText(std::to_string(data.value));
        amountLabel->Object().SetActive(IsCurrency(data.rewardType));
    }

    const bool isSkin = data.rewardType == RewardType::Skin;
    if (skinImage) {
        skinImage->Sprite = data.icon;
        skinImage->Object().SetActive(isSkin);
    } else if (isSkin) {
        // Logged only for a skin, since other days can do without this picture.
        Log::Error("Item has no Skin Image");
    }
}

}  // namespace romp
