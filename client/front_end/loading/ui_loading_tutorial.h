#pragma once

#include "platform/engine/scene/asset.h"
#include "platform/engine/ui/graphics/label.h"
#include "platform/engine/ui/graphics/picture.h"
#include "simulation/model/game_mode.h"

namespace romp {

/// How one game mode is played, in a sentence.
struct GameModeTutorial {
    romp::GameMode GameMode{};
    LocalizedString TutorialText;

    ROMP_FIELDS(GameMode, TutorialText)
};

/// The hints of the loading card.
struct GameModeTutorialCollection {
    std::vector<GameModeTutorial> tutorials;

    ROMP_FIELDS(tutorials)

    /// Empty for a mode that has none.
    LocalizedString GetTutorialText(GameMode mode) const;
};

/// What the loading card says of a level.
struct LoadingLevelData {
    std::string LevelName;
    romp::GameMode GameMode{};
    romp::Sprite Sprite;
};

/// The card that covers the start of an online match, until the in-match overlay is shown or hidden.
class UILoadingTutorial final : public Component {
public:
    void UpdateData(const LoadingLevelData& data);
    void UpdateTitle(std::string title) { levelNameLabel->SetText(std::move(title)); }

    ROMP_FIELDS(levelNameLabel, levelImage, tutorialPanel, tutorialLabel, tutorials)

private:
    void OnCreate() override;

    Ref<Label> levelNameLabel;
    Ref<Picture> levelImage;
    Ref<SceneObject> tutorialPanel;
    Ref<Label> tutorialLabel;
    Asset<GameModeTutorialCollection> tutorials;
};

}  // namespace romp
