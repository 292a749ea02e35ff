/*
 * Gives a checkpoint's position in fixed-point numbers, and answers a visit with a sound, the
 * coin's pick-up and 1 XP.
 */
#include "client/match/checkpoints/respawn_platform.h"

#include "client/match/results/battle_pass_xp_provider.h"
#include "meta/services/sound/audio_system.h"
#include "platform/base/log.h"
#include "platform/views/map_object_view.h"

namespace romp {

FixedVector3 RespawnPlatform::RespawnPoint() const {
    const MapObjectView* owner = respawnPoint->Object().FindAbove<MapObjectView>();
    if (!owner) return ToFixed(respawnPoint->Position());
    // Only the offset from the owner goes through floats. When it is zero the result equals the
    // owner's Pose exactly, as lookups by equality need.
    return owner->Pose().Position + ToFixed(respawnPoint->Position() - owner->GetTransform().Position());
}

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
