/*
 * Keeps an arrow at the player's position and turned to a target. The manager takes targets at any
 * time, but can make the arrow only once there is a PlayerView, so it hands over the last target
 * it was given when CreateArrow runs.
 */
#include "client/match/tutorial/path_target_arrow.h"

#include "client/match/characters/player_view.h"
#include "client/match/characters/player_view_provider.h"

namespace romp {

void PathTargetArrow::SetPlayer(PlayerView& view) {
    playerView = view;
    Place();
}

void PathTargetArrow::SetTarget(Transform* target) {
    lookTarget = target;
    Object().SetActive(target != nullptr);
    Place();
}

void PathTargetArrow::Place() {
    Transform& transform = GetTransform();
    if (playerView) transform.SetPosition(playerView->GetTransform().Position());
    if (lookTarget) transform.LookAt(transform.Position() + Flattened(lookTarget->Position() - transform.Position()));
}

void TutorialPathTargetManager::Initialize() {
    if (arrow) return;
    // Subscribing comes first because CreateArrow resets the subscription when a player is already
    // there. In the other order it would outlive that call, and the next change of view would make
    // a second arrow.
    awaitingPlayer = playerViewProvider->OnPlayerViewChanged.Subscribe(this, &TutorialPathTargetManager::CreateArrow);
    CreateArrow(playerViewProvider->PlayerView());
}

void TutorialPathTargetManager::SetTarget(Transform* target) {
    bufferedTarget = target;
    if (arrow) arrow->SetTarget(target);
}

void TutorialPathTargetManager::CreateArrow(PlayerView* view) {
    if (!view) return;
    awaitingPlayer.Reset();
    arrow = arrowTemplate->Instantiate().Find<PathTargetArrow>();
    arrow->SetPlayer(*view);
    // A null target is passed on too, as it hides the new arrow.
    arrow->SetTarget(bufferedTarget.Get());
}

}  // namespace romp
