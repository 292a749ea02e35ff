/*
 * Changes the record in memory and stores it at once; naming a new skin replaces the whole record,
 * which puts the count back to 0.
 */
#include "client/match/checkpoint_skin/skin_per_respawn_save.h"

#include "meta/economy/saturated_sum.h"

namespace romp {

void SkinPerRespawnSaveProvider::SetSkin(std::string skinName) {
    save = {.SkinName = std::move(skinName)};
    SkinPerRespawnSaver::Save(SaveKey, save);
}

void SkinPerRespawnSaveProvider::AddCheckPoint() {
    save.CountOfReachedCheckpoints = SaturatedSum(save.CountOfReachedCheckpoints, 1);
    SkinPerRespawnSaver::Save(SaveKey, save);
}

}  // namespace romp
