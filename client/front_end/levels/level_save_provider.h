#pragma once

#include <string>

#include "client/front_end/levels/level_save.h"
#include "platform/engine/scene/component.h"

namespace romp {

class LevelTimer;
class PlayerViewProvider;
class RespawnPointsVisitsCounter;

/// Keeps the save of the course that is being run: each checkpoint as it is reached, the time on leaving, and the
/// record at the finish.
class LevelSaveProvider final : public Component {
public:
    /// With how many checkpoints the course has. A save from beyond the last of them gives way to a new run.
    void Initialize(int checkpointCount);

    int CheckPoint() const { return save.CheckPoint; }
    int CurrentTimeInSeconds() const { return save.CurrentTimeInSeconds; }
    int RecordTimeInSeconds() const { return save.RecordTimeInSeconds; }

    ROMP_FIELDS(respawnPointsVisitsCounter, playerViewProvider, levelTimer)

private:
    void OnDestroy() override;
    void SaveCheckPoint(int visits);
    void SaveFinish();

    Ref<RespawnPointsVisitsCounter> respawnPointsVisitsCounter;
    Ref<PlayerViewProvider> playerViewProvider;
    Ref<LevelTimer> levelTimer;
    std::string saveKey;
    LevelSave save;
    bool isRunUnderWay = false;
};

}  // namespace romp
