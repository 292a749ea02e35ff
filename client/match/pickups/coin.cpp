/*
 * Flies a picked-up coin to the counter and settles whether it pays. The simulation's event
 * reaches CoinPrefab, which writes the claim and the amount into its Coin. The Coin reads both
 * only as it lands, so the event may arrive during the jump or the flight and still count.
 */
#include "client/match/pickups/coin.h"

#include "client/match/entry/local_player.h"
#include "client/match/results/battle_pass_xp_provider.h"
#include "client/match/results/coins_provider.h"
#include "meta/services/sound/audio_system.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/tween/property_tweens.h"
#include "platform/views/sim_events.h"

namespace romp {

void Coin::OnPickedUp() {
    const Ref<CoinsProvider> coinsProvider = Scenes().Find<CoinsProvider>();
    // The match's scene has been let go in this frame, and the counter with it: there is nowhere to fly.
    if (!coinsProvider) return Object().Destroy();
    // From here on the counter is the local origin, so a flight to local zero still hits it if the
    // counter moves.
    Object().SetParent(&coinsProvider->CoinMovePoint());

    Transform& transform = GetTransform();
    const float seconds = config->MoveToUiDuration;
    const Ease ease = config->MoveToUiEase;
    // The end scale multiplies the present one: a coin of scale 2 lands at 1 with the default of
    // 0.5.
    Tween flight = Tween::Together({
        MoveLocallyTo(transform, Vector3{0}, seconds, ease),
        ScaleTo(transform, transform.LocalScale() * config->MoveToUiEndScale, seconds, ease),
        Turns(config->MoveToUiRotatesCount, seconds, ease),
    });
    PlayTween(*this, std::move(flight).Then([this, coinsProvider] {
        if (CanBeClaimed) coinsProvider->AddCoins(CoinsAmount);
        OnCoinPickedUp.Raise();
        Object().Destroy();
    }));
}

void CoinPrefab::OnCreate() {
    // Overrides the field's default of true, so that a simulated coin pays nothing until its event
    // confirms the player.
    coin->CanBeClaimed = false;
    ListenToEvent(*this, &CoinPrefab::OnCoinsPickUp);
}

void CoinPrefab::OnCoinsPickUp(const EventOnCoinsPickUp& event) {
    const SimFrame* frame = DefaultRunner().Verified();
    // Every coin's view hears every coin's event, and so must pick out its own entity.
    if (event.coinEntityRef != entityView->Entity() || !frame) return;

    coin->CanBeClaimed = IsLocalCharacter(frame, event.characterRef);
    coin->CoinsAmount = event.amount;
    if (!coin->CanBeClaimed) return;
    // Experience is granted at once, 1 for a coin of any amount, while the coins wait for the
    // landing.
    BattlePassXPProvider::GainXP(1);
    AudioSystem::Play(SoundType::Checkpointing);
}

}  // namespace romp
