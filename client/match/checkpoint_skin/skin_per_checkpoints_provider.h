#pragma once

#include "meta/customisation/part_database.h"
#include "platform/engine/scene/component.h"

namespace romp {

class RespawnPointsVisitsCounter;
class SkinInRuntimeUpdateProvider;
class SkinPerRespawnSaveProvider;

/// What the skin takes, in checkpoints.
struct SkinPerCheckpointsConfig {
    int VisitsCountToTakeOfferForSkin = 9;
    Asset<romp::PartDatabase> PartDatabase;
    int StepToShow = 3;  ///< Between two showings of the progress.

    ROMP_FIELDS(VisitsCountToTakeOfferForSkin, PartDatabase, StepToShow)

    void Validate(const Json& json) const;
};

/// Holds the free skin that checkpoints earn, and counts them across runs and courses. Its object also has a
/// RandomFreeSkinSelector.
class SkinPerCheckpointsProvider final : public Component {
public:
    /// Raised when it is time to show the progress, or to make the offer.
    ObserverList<> CanBeShow;

    /// After the visits counter, so that saved checkpoints do not count again.
    void Initialize();

    /// False once the player owns every skin that could be offered.
    bool HasSkinForCheckpoints() const { return skinData != nullptr; }
    /// Null when there is none.
    const VariantData* SkinData() const { return skinData; }
    int CheckPointsCounter() const;
    int CheckPointsCount() const { return skinPerCheckpointsConfig->VisitsCountToTakeOfferForSkin; }
    /// 1 and above is full.
    float FillPercentage() const {
        return static_cast<float>(CheckPointsCounter()) / static_cast<float>(CheckPointsCount());
    }
    bool IsFull() const { return FillPercentage() >= 1; }

    /// Makes the skin the player's ahead of TakeSkin, so that leaving the match in between cannot lose it.
    void GrantSkin() const;

    // Each of these starts again with another skin.
    void SelectNewSkin();
    void TakeSkin(bool applySkin);
    void DenySkin() { SelectNewSkin(); }

    ROMP_FIELDS(skinPerCheckpointsConfig, skinPerRespawnSaveProvider, respawnPointsVisitsCounter,
                skinInRuntimeUpdateProvider)

private:
    void AddVisit();

    Asset<SkinPerCheckpointsConfig> skinPerCheckpointsConfig;
    Ref<SkinPerRespawnSaveProvider> skinPerRespawnSaveProvider;
    Ref<RespawnPointsVisitsCounter> respawnPointsVisitsCounter;
    Ref<SkinInRuntimeUpdateProvider> skinInRuntimeUpdateProvider;
    const VariantData* skinData = nullptr;
    int currentStepValue = 0;  ///< Checkpoints since the last showing.
};

}  // namespace romp
