/*
 * Loads one level's save under a key fixed at the start, then writes it back on three occasions: a
 * visited respawn point, the finish, and the destruction of the component. Initialize has to come
 * first, since it sets the key and makes the subscriptions; until then isRunUnderWay is false and
 * OnDestroy writes nothing.
 */
#include "client/front_end/levels/level_save_provider.h"

#include "client/front_end/levels/level_selection.h"
#include "client/match/characters/player_view_provider.h"
#include "client/match/checkpoints/respawn_points_visits.h"
#include "client/match/timers/level_timer.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

void LevelSaveProvider::Initialize(int checkpointCount) {
    saveKey = LevelSelection::SelectedMapping() ? LevelSelection::SelectedSceneName() : Scenes().ActiveSceneName();
    Listen(respawnPointsVisitsCounter->OnVisitRespawnPoint, &LevelSaveProvider::SaveCheckPoint);
    Listen(playerViewProvider->OnFinish, &LevelSaveProvider::SaveFinish);
    save = LevelSaver::Load(saveKey);
    // Checkpoints count from 0, so with 5 of them a saved 4 is kept, while a saved 5 leaves only
    // the record.
    if (save.CheckPoint >= checkpointCount) save = {.RecordTimeInSeconds = save.RecordTimeInSeconds};
    isRunUnderWay = true;
}

void LevelSaveProvider::SaveCheckPoint(int visits) {
    save.CheckPoint = visits - 1;
    LevelSaver::Save(saveKey, save);
}

void LevelSaveProvider::SaveFinish() {
    // With the flag down, OnDestroy does not write the finished run's time back after the reset.
    isRunUnderWay = false;
    const int seconds = LevelTimer::WholeSeconds(levelTimer->Value);
    // A record of 0 means none yet, so the first finish sets one; a tie changes nothing.
    if (save.RecordTimeInSeconds == 0 || seconds < save.RecordTimeInSeconds) {
        save.RecordTimeInSeconds = seconds;
        LevelSaver::Save(saveKey, save);
    }
    LevelSaver::Reset(saveKey);
}

void LevelSaveProvider::OnDestroy() {
    // Until there is a player the timer has not taken up the saved time, and would wipe it.
    if (!isRunUnderWay || levelTimer->Value == LevelTimer::Duration::zero()) return;
    save.CurrentTimeInSeconds = LevelTimer::WholeSeconds(levelTimer->Value);
    LevelSaver::Save(saveKey, save);
}

}  // namespace romp
