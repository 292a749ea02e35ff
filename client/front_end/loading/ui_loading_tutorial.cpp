/*
 * Fills the loading card with a level's name, picture and mode hint, and hides the hint panel or
 * the picture when there is nothing to put in it.
 */
#include "client/front_end/loading/ui_loading_tutorial.h"

#include <algorithm>

#include "client/front_end/room/ui_game.h"

namespace romp {

LocalizedString GameModeTutorialCollection::GetTutorialText(GameMode mode) const {
    // The first entry for a mode wins. The empty result for a missing mode is what makes
    // UpdateData hide the panel.
    const auto found = std::ranges::find(tutorials, mode, &GameModeTutorial::GameMode);
    return found == tutorials.end() ? LocalizedString{} : found->TutorialText;
}

void UILoadingTutorial::OnCreate() {
    Listen(UIGame::OnScreenVisibilityChanged(), [this](bool) { Object().SetActive(false); });
}

void UILoadingTutorial::UpdateData(const LoadingLevelData& data) {
    UpdateTitle(data.LevelName);

    const LocalizedString hint = tutorials->GetTutorialText(data.GameMode);
    tutorialPanel->SetActive(!hint.IsEmpty());
    tutorialLabel->SetTerm(hint);

    // Set on every update, so a picture hidden for one level comes back for the next that has a
    // sprite.
    levelImage->Object().SetActive(static_cast<bool>(data.Sprite));
    levelImage->Sprite = data.Sprite;
}

}  // namespace romp
