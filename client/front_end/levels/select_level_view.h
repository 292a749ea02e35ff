#pragma once

#include "client/front_end/levels/level_selection.h"
#include "client/front_end/levels/text_view.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/graphics/picture.h"

namespace romp {

/// One level's card in the level list, with its best time and the ways to start it.
class SelectLevelView final : public Component {
public:
    ObserverList<const LevelAssetMapping&> OnContinuePressed;
    ObserverList<const LevelAssetMapping&> OnNewGamePressed;

    void Initialize(const LevelAssetMapping& levelMapping);

    ROMP_FIELDS(sceneNameField, recordView, scenePreviewImage, continueButton, newGameButton)

private:
    void OnEnable() override { ShowSave(); }
    void ShowSave();

    Ref<Label> sceneNameField;
    Ref<TextView> recordView;
    Ref<Picture> scenePreviewImage;
    Ref<Button> continueButton;
    Ref<Button> newGameButton;
    LevelAssetMapping mapping;
};

}  // namespace romp
