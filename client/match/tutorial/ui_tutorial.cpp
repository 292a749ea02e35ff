/*
 * Turns a tutorial type into its hint, with the other hints off, and enables the control being
 * taught.
 */
#include "client/match/tutorial/ui_tutorial.h"

namespace romp {

void UI_Tutorial::SetTutorial(TutorialType tutorialType) {
    playerMoveTutorialView->TurnActivity(tutorialType == TutorialType::PlayerMove);
    playerTurnTutorialView->TurnActivity(tutorialType == TutorialType::CameraMove);
    playerJumpTutorialView->TurnActivity(tutorialType == TutorialType::Jump);
    playerSprintTutorialView->TurnActivity(tutorialType == TutorialType::Sprint);

    // Controls are only switched on here, so those of earlier steps stay usable. CameraMove and
    // None change none.
    if (tutorialType == TutorialType::PlayerMove) uiControls->ToggleJoystick(true);
    if (tutorialType == TutorialType::Jump) uiControls->ToggleJump(true);
    if (tutorialType == TutorialType::Sprint) uiControls->ToggleSprint(true);
}

}  // namespace romp
