#pragma once

#include <optional>

#include "client/front_end/levels/level_save_provider.h"
#include "client/match/checkpoint_skin/skin_per_checkpoints_provider.h"
#include "client/match/checkpoints/respawn_points_visits.h"
#include "client/match/entry/player_character_creator.h"

namespace romp {

/// Sets a course up from its save, and brings the local player in at the checkpoint that was reached last.
class KeltoRunnerBootstrap final : public Component {
public:
    ROMP_FIELDS(respawnPointsVisitsCounter, respawnPointsProvider, levelSaveProvider, skinPerCheckpointsProvider)

private:
    void OnCreate() override;
    void OnDestroy() override { creator.reset(); }

    Ref<RespawnPointsVisitsCounter> respawnPointsVisitsCounter;
    Ref<RespawnPointsProvider> respawnPointsProvider;
    Ref<LevelSaveProvider> levelSaveProvider;
    Ref<SkinPerCheckpointsProvider> skinPerCheckpointsProvider;
    std::optional<PlayerCharacterCreator> creator;
};

}  // namespace romp
