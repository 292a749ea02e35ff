#pragma once

#include <vector>

#include "client/match/characters/player_view.h"

namespace romp {

/// Says once that the player is ready: when the intro is over and the player has a view, whichever comes last.
class PlayerIsReadyCommandSender {
public:
    void PlayerIsReady() { playerIsReady = true; }
    void TrySendCommand(const PlayerView* view);

private:
    bool playerIsReady = false;
    bool commandIsSend = false;
};

/// Where a match's scene finds the local player's view, and hears of its death, finish and jumps.
class PlayerViewProvider final : public Component {
public:
    /// For the first view only.
    ObserverList<> OnPlayerInstantiated;
    /// The view may be none.
    ObserverList<romp::PlayerView*> OnPlayerViewChanged;
    /// Deaths and finishes are verified ones.
    ObserverList<> OnDeath;
    ObserverList<> OnFinish;
    ObserverList<> OnJump;

    /// May be none.
    romp::PlayerView* PlayerView() const { return playerView.Get(); }
    void SetPlayer(romp::PlayerView* view);

    void InvokePlayerIsReady();
    void InvokeDeath() const { OnDeath.Raise(); }
    void InvokeFinish() const { OnFinish.Raise(); }
    void InvokeJump() const { OnJump.Raise(); }

private:
    void OnCreate() override;

    Ref<romp::PlayerView> playerView;
    std::vector<Subscription> relays;
    bool playerIsInstantiated = false;
    PlayerIsReadyCommandSender playerIsReadyCommandSender;
};

}  // namespace romp
