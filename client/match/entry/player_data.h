#pragma once

#include <string>

#include "platform/base/observer_list.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/per_engine.h"

namespace romp {

/// An asset with a player's name and coins, which tells those who show it when to look again.
class PlayerData {
public:
    static inline PerEngine<ObserverList<>> OnPlayerDataReceived;

    static Asset<PlayerData> Instance() { return instance(); }
    static void SetInstance(Asset<PlayerData> data) {
        instance() = std::move(data);
        OnPlayerDataReceived().Raise();
    }

    std::string PlayerName;
    int Coins = 0;
    mutable ObserverList<> OnPlayerDataUpdated;

    ROMP_FIELDS(PlayerName, Coins)

    void TriggerUpdate() const { OnPlayerDataUpdated.Raise(); }

private:
    static inline PerEngine<Asset<PlayerData>> instance;
};

}  // namespace romp
