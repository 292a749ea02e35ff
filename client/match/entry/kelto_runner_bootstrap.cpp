/*
 * Hands the saved checkpoint to the visit counter and the respawn points, then gives the
 * transforms of the reached checkpoints to a PlayerCharacterCreator.
 */
#include "client/match/entry/kelto_runner_bootstrap.h"

namespace romp {

void KeltoRunnerBootstrap::OnCreate() {
    levelSaveProvider->Initialize(respawnPointsProvider->Count());
    const int checkPoint = levelSaveProvider->CheckPoint();
    respawnPointsVisitsCounter->Initialize(checkPoint);
    respawnPointsProvider->Initialize(checkPoint);
    skinPerCheckpointsProvider->Initialize();

    std::vector<SimTransform> reached;
    // The end is inclusive: a saved 2 gives checkpoints 0, 1 and 2, and -1 gives an empty list.
    for (int index = 0; index <= checkPoint; ++index) {
        const FixedVector3 position = respawnPointsProvider->RespawnPositions()[index];
        reached.push_back({position, respawnPointsProvider->GetRotation(position)});
    }
    creator.emplace(std::move(reached));
}

}  // namespace romp
