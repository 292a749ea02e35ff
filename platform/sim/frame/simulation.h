#pragma once

#include <memory>

#include "platform/sim/frame/sim_frame.h"

namespace romp {

/// What all peers must agree on before a match starts, besides the model and the assets.
struct MatchSetup {
    int32_t Seed = 0;
    AssetRef<SimulationConfig> Config;  ///< None gives the default settings.
    int PlayerCount = MaxPlayers;
};

/// Raised at the start of a tick for each slot whose player data has just been stored.
struct OnPlayerDataSet {
    PlayerSlot Player;
};

/// The rules of one match: it makes frames and moves them forward, and knows nothing of time or the network. It must
/// outlive its frames.
class Simulation {
public:
    /// Initialises the systems. Throws `std::invalid_argument` for a setup that the assets cannot serve.
    Simulation(const SimModel& model, std::shared_ptr<const AssetDatabase> assets, SystemList systems,
               const MatchSetup& setup);
    Simulation(const Simulation&) = delete;

    /// A new copy of the frame that the match starts from, which has the number 0.
    std::unique_ptr<SimFrame> CreateFrame() const;

    /// Runs one tick. Afterwards `frame.Events()` holds what the tick raised; `verified` changes nothing else.
    void Step(SimFrame& frame, const TickInput& input, bool verified = true);

    /// Events that are meant for one player are raised only on that player's peer.
    void AddLocalPlayer(PlayerSlot player) { localPlayers.Set(player.Index()); }

    const SimModel& Model() const { return context.Model; }
    const AssetDatabase& Assets() const { return *assets; }
    const SimulationConfig& Config() const { return context.Config; }

private:
    void TakeInput(SimFrame& frame, PlayerSlot player, const SlotInput& input) const;
    void RunSystem(SimFrame& frame, size_t place, void (SimSystem::*operation)(SimFrame&)) const;

    std::shared_ptr<const AssetDatabase> assets;
    SystemList systems;
    FrameSignals signals{systems};
    FrameContext context;
    SimFrame firstFrame;
    BitSet<MaxPlayers> localPlayers;
};

}  // namespace romp
