#pragma once

#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/object_template.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// Where the player stands in the season.
struct SeasonInfo {
    LocalizedString Name;
    int level = 1;
    bool isMaxLevel = false;
    int levelProgress = 0;
    int maxLevelProgress = 0;

    /// As the BattlePassManager has it now.
    static SeasonInfo Current();

    /// How much of the level is done, from 0 to 1. The top level, and one that takes no XP, are full.
    float LevelShare() const;
};

/// The menu's card with the level and the way to the next.
class UISeasonInfo final : public Component {
public:
    void Initialize(const SeasonInfo& info);

    ROMP_FIELDS(seasonNameLabel, levelLabel, progressLabel, progressSlider, tickContainer, tickTemplate, tickCount)

private:
    void OnCreate() override;

    Ref<Label> seasonNameLabel;
    Ref<Label> levelLabel;
    Ref<Label> progressLabel;
    Ref<Slider> progressSlider;
    Ref<SceneObject> tickContainer;  ///< Gives each tick an equal share of its width.
    Asset<ObjectTemplate> tickTemplate;
    int tickCount = 0;
};

/// Keeps the card up to date, and hides it once the season is over.
class SeasonInfoController final : public Component {
public:
    ROMP_FIELDS(uiSeasonInfo)

private:
    void Start() override;
    void UpdateCard();

    Ref<UISeasonInfo> uiSeasonInfo;
};

}  // namespace romp
