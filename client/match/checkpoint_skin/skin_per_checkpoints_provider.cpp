/*
 * Keeps one skin on offer and counts confirmed checkpoint visits towards it. Initialize restores
 * the saved skin, or picks another if it is unknown or already owned. AddVisit then saves each
 * visit and raises CanBeShow when a step is complete or the count is full. Taking or denying the
 * skin selects the next one.
 */
#include "client/match/checkpoint_skin/skin_per_checkpoints_provider.h"

#include "client/match/checkpoint_skin/skin_per_respawn_save.h"
#include "client/match/checkpoints/respawn_points_visits.h"
#include "client/match/skin_change/skin_in_runtime_update_provider.h"
#include "meta/customisation/owned_skins.h"
#include "meta/customisation/random_free_skin_selector.h"

namespace romp {

void SkinPerCheckpointsConfig::Validate(const Json& json) const {
    if (VisitsCountToTakeOfferForSkin < 1) json.Fail("VisitsCountToTakeOfferForSkin must be at least 1");
    if (StepToShow < 1) json.Fail("StepToShow must be at least 1");
}

void SkinPerCheckpointsProvider::Initialize() {
    skinPerRespawnSaveProvider->Initialize();
    const std::string savedSkin = skinPerRespawnSaveProvider->SkinName();
    skinData = skinPerCheckpointsConfig->PartDatabase->VariantDataByName(savedSkin);
    // Resumes partway through a step: 7 saved checkpoints with a StepToShow of 3 leave 1. It
    // relies on skinData being set, as the counter is 0 without a skin.
    currentStepValue = CheckPointsCounter() % skinPerCheckpointsConfig->StepToShow;
    if (!skinData || OwnedSkins::IsPurchased(savedSkin)) SelectNewSkin();
    Listen(respawnPointsVisitsCounter->OnVisitRespawnPoint, &SkinPerCheckpointsProvider::AddVisit);
}

int SkinPerCheckpointsProvider::CheckPointsCounter() const {
    return skinData ? skinPerRespawnSaveProvider->CountOfReachedCheckpoints() : 0;
}

void SkinPerCheckpointsProvider::SelectNewSkin() {
    const Ref<RandomFreeSkinSelector> randomFreeSkinSelector = Object().Find<RandomFreeSkinSelector>();
    skinData = randomFreeSkinSelector->SelectRandomVariantForCheckpoints();
    // This also sets the saved count back to 0.
    if (skinData) skinPerRespawnSaveProvider->SetSkin(skinData->mesh.Name);
    currentStepValue = 0;
}

void SkinPerCheckpointsProvider::GrantSkin() const {
    if (skinData && !OwnedSkins::IsPurchased(skinData->mesh.Name)) OwnedSkins::PurchaseSkin(skinData->mesh.Name);
}

void SkinPerCheckpointsProvider::TakeSkin(bool applySkin) {
    if (!skinData) return;
    GrantSkin();
    // Must come before SelectNewSkin, which replaces skinData.
    if (applySkin) skinInRuntimeUpdateProvider->SetNewPart(skinData);
    SelectNewSkin();
}

void SkinPerCheckpointsProvider::AddVisit() {
    if (!HasSkinForCheckpoints()) return;
    skinPerRespawnSaveProvider->AddCheckPoint();
    // With a goal of 10 and a step of 3 it shows at 3, 6, 9 and 10, then at every further visit
    // while the offer stands.
    if (++currentStepValue < skinPerCheckpointsConfig->StepToShow && !IsFull()) return;
    currentStepValue = 0;
    CanBeShow.Raise();
}

}  // namespace romp
