/*
 * Fills one card from a level mapping and passes that mapping on when a button is clicked. The
 * save is read again whenever the card is enabled, so progress made since then shows up.
 */
#include "client/front_end/levels/select_level_view.h"

#include "client/front_end/levels/level_save.h"

namespace romp {

void SelectLevelView::Initialize(const LevelAssetMapping& levelMapping) {
    // A copy, because the click handlers and later ShowSave calls still need it after this call
    // returns.
    mapping = levelMapping;
    Object().Name = mapping.MapInfo.Scene;
    sceneNameField->SetTerm(mapping.Level.levelName);
    scenePreviewImage->Sprite = mapping.Level.previewLevelImage;
    Listen(continueButton->OnClick, [this] { OnContinuePressed.Raise(mapping); });
    Listen(newGameButton->OnClick, [this] { OnNewGamePressed.Raise(mapping); });
    ShowSave();
}

void SelectLevelView::ShowSave() {
    const LevelSave save = LevelSaver::Load(mapping.Level.sceneName);
    // Checkpoint 0 is already progress, so only a negative value hides the button.
    continueButton->Object().SetActive(save.CheckPoint >= 0);
    recordView->Object().SetActive(save.RecordTimeInSeconds > 0);
    recordView->SetText(FormatRunTime(save.RecordTimeInSeconds));
}

}  // namespace romp
