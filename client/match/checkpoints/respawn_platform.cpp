#include "client/match/checkpoints/respawn_platform.h"

#include "client/match/results/battle_pass_xp_provider.h"
#include "meta/services/sound/audio_system.h"
#include "platform/base/log.h"

namespace romp {

void RespawnPlatform::Initialize(int newIndex, bool isVisited) {
    SetIndex(newIndex);
    if (isVisited && coin) coin->Object().SetActive(false);
}

void RespawnPlatform::VisitPoint() {
    if (!coin) return Log::Error("Coin is null, maybe you already pick up it?");
    AudioSystem::Play(SoundType::Checkpointing);
    coin->PickUp();
    BattlePassXPProvider::GainXP(1);
}

}  // namespace romp
