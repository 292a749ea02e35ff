#pragma once

#include "client/match/pickups/pickup.h"
#include "platform/engine/scene/asset.h"
#include "platform/views/sim_entity_view.h"
#include "simulation/model/events.h"

namespace romp {

/// A coin's motion, with its flight to the counter.
struct CoinConfig : PickupMotion {
    float MoveToUiDuration = 1;
    int MoveToUiRotatesCount = 5;
    float MoveToUiEndScale = 0.5f;  ///< A share of its own.
    Ease MoveToUiEase = Ease::InQuad;

    ROMP_DERIVED_FIELDS(PickupMotion, MoveToUiDuration, MoveToUiRotatesCount, MoveToUiEndScale, MoveToUiEase)
};

/// A pickup that flies into the match's coin counter, pays when it gets there, and destroys its own object.
class Coin final : public Pickup {
public:
    int CoinsAmount = 1;
    bool CanBeClaimed = true;
    /// At the end of the flight.
    SceneEvent<> OnCoinPickedUp;

    ROMP_FIELDS(config, CoinsAmount, CanBeClaimed, OnCoinPickedUp)

private:
    const PickupMotion& Motion() const override { return *config; }
    void OnPickedUp() override;

    Asset<CoinConfig> config;
};

/// The view of a simulated coin. It lets its Coin pay only once the local player is known for certain to have taken it.
class CoinPrefab final : public Component {
public:
    void DestroyPrefab() { Object().Destroy(); }

    ROMP_FIELDS(coin, entityView)

private:
    void OnCreate() override;
    void OnCoinsPickUp(const EventOnCoinsPickUp& event);

    Ref<Coin> coin;
    Ref<SimEntityView> entityView;
};

}  // namespace romp
