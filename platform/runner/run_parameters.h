#pragma once

#include <functional>
#include <memory>

#include "platform/base/bit_stream.h"
#include "platform/net/transport/net_clock.h"
#include "platform/sim/frame/player_slot.h"

namespace romp {

class MatchmakingClient;
class Simulation;

enum class RunMode { Local, Multiplayer, Spectating };

/// What a run is started with.
struct RunParameters {
    RunMode Mode = RunMode::Local;
    /// The game's run-time configuration. Online, that and the player count of the room's master hold for everyone.
    Bytes Config;
    /// Online: the room's map, which the relay holds the master to. CreateSimulation holds the master's Config to it.
    int64_t Map = 0;
    int PlayerCount = 1;
    /// Throws for a configuration that it cannot serve.
    std::function<std::unique_ptr<Simulation>(ByteView config, int playerCount)> CreateSimulation;

    /// Local runs only: online a client has one player, and a spectator none.
    int LocalPlayerCount = 1;

    /// Online runs only. The client is in a room, and its owner services it.
    std::shared_ptr<MatchmakingClient> Client;
    /// A verified frame of this match to carry on from, and its number. Without a sound one, the match is replayed.
    Bytes FrameData;
    int InitialFrame = 0;
    NetTime StartTimeout = std::chrono::seconds{10};
    int ChecksumInterval = 60;   ///< In ticks.
    int MaxPredictedTicks = 60;  ///< Beyond the verified frame; then the game waits.
};

}  // namespace romp
