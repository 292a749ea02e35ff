#pragma once

#include "meta/progression/screens/ui_battle_pass_item.h"
#include "platform/engine/scene/object_template.h"
#include "platform/engine/ui/controls/scroll_list.h"
#include "platform/engine/ui/controls/slider.h"

namespace romp {

/// The battle pass's screen: a row of free rewards and one of premium rewards, with the levels between them.
class UIBattlePass final : public Component {
public:
    ROMP_FIELDS(freeCellTemplate, premiumCellTemplate, levelMarkTemplate, track, freeRow, premiumRow, levelBar,
                shopPanel, levelSlider, seasonNameLabel, xpLabel, nextLevelLabel, seasonEndLabel, xpSlider,
                premiumButton, icons)

private:
    void OnEnable() override;

    void UpdateUI();
    void DisplayRewards();
    void FillRow(SceneObject& row, const ObjectTemplate& cell, std::vector<Reward> rewards, bool isUnlocked) const;
    void FillLevelBar(int levelCount) const;
    void ScrollToCurrentLevel();
    void OnPremiumBuy();

    Asset<ObjectTemplate> freeCellTemplate;
    Asset<ObjectTemplate> premiumCellTemplate;
    Asset<ObjectTemplate> levelMarkTemplate;
    Ref<ScrollList> track;
    Ref<SceneObject> freeRow;
    Ref<SceneObject> premiumRow;
    Ref<SceneObject> levelBar;
    Ref<SceneObject> shopPanel;  ///< May be none.
    Ref<Slider> levelSlider;     ///< Reaches from the first level's mark to the last's.
    Ref<Label> seasonNameLabel;
    Ref<Label> xpLabel;
    Ref<Label> nextLevelLabel;
    Ref<Label> seasonEndLabel;
    Ref<Slider> xpSlider;
    Ref<Button> premiumButton;
    CurrencyIcons icons;
};

/// Marks the menu's button while there are rewards to claim.
class UIButtonBattlePass final : public Component {
public:
    ROMP_FIELDS(notifyMark)

private:
    void Start() override;
    void UpdateNotifyVisibility();

    Ref<SceneObject> notifyMark;
};

}  // namespace romp
