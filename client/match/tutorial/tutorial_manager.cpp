/*
 * Walks through the tutorial zones by index. Each physics step asks the active zone whether the
 * player has arrived, and EnterZone then moves on, passing the new zone's type to the hints and
 * its target to the arrow.
 */
#include "client/match/tutorial/tutorial_manager.h"

#include "client/match/characters/player_view.h"
#include "client/match/characters/player_view_provider.h"

namespace romp {

void TutorialManager::OnCreate() {
    SetTutorial(TutorialType::None, nullptr);
    Listen(uiControls->OnEnabledUi, &TutorialManager::Initialize);
}

void TutorialManager::Initialize() {
    // Jump and sprint stay off until UI_Tutorial reaches the step that teaches them.
    uiControls->ToggleJump(false);
    uiControls->ToggleSprint(false);
    tutorialPathTargetManager.Initialize();
    EnterZone(0);
}

void TutorialManager::PhysicsStep() {
    const PlayerView* player = playerViewProvider->PlayerView();
    if (activeZone && player && activeZone->HasArrived(player->GetTransform().Position())) EnterZone(activeIndex + 1);
}

void TutorialManager::EnterZone(size_t index) {
    if (activeZone) activeZone->ShowPathTarget(false);
    activeIndex = index;
    activeZone = index < tutorialZones.size() ? tutorialZones[index] : nullptr;
    // Past the last zone, such as index 4 of four zones, activeZone is null, which also ends the
    // checks in PhysicsStep.
    if (!activeZone) return;
    activeZone->ShowPathTarget(true);
    SetTutorial(activeZone->Type(), activeZone->PathTarget());
}

void TutorialManager::SetTutorial(TutorialType tutorialType, Transform* pathTarget) {
    uiTutorial->SetTutorial(tutorialType);
    tutorialPathTargetManager.SetTarget(pathTarget);
}

}  // namespace romp
