#pragma once

#include "client/match/input/ui_controls.h"
#include "client/match/tutorial/tutorial_hints.h"
#include "client/match/tutorial/tutorial_zone.h"

namespace romp {

/// Shows the one hint that goes with a step, and the control that it points at.
class UI_Tutorial final : public Component {
public:
    void SetTutorial(TutorialType tutorialType);

    ROMP_FIELDS(uiControls, playerMoveTutorialView, playerTurnTutorialView, playerJumpTutorialView,
                playerSprintTutorialView)

private:
    Ref<UI_Controls> uiControls;
    Ref<PlayerMoveTutorialView> playerMoveTutorialView;
    Ref<PlayerTurnTutorialView> playerTurnTutorialView;
    Ref<PlayerJumpTutorialView> playerJumpTutorialView;
    Ref<PlayerSprintTutorialView> playerSprintTutorialView;
};

}  // namespace romp
