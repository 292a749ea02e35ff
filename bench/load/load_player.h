#pragma once

#include "platform/net/relay/match_connection.h"

namespace romp {

/// How the input of some players fared.
struct InputTally {
    int64_t Confirmed = 0;
    int64_t Replaced = 0;
};

/// A client that finds its room, waits until it is full, and plays without simulating. It is the costliest kind of
/// player: its direction changes in every tick.
class LoadPlayer final : private MatchmakingCallbacks {
public:
    static constexpr int RoomSize = 6;
    static constexpr int TickRate = 60;

    LoadPlayer(Network& network, const std::string& server, int roomNumber);

    /// One frame's work. Adds the ticks that were confirmed meanwhile to the tally.
    void Update(InputTally& tally);
    bool IsPlaying() const { return client->InRoom() && inputTick > 0; }

private:
    void OnConnectedToMaster() override;

    int room;
    std::shared_ptr<MatchmakingClient> client;
    Subscription callbacks;
    std::optional<MatchConnection> match;
    int inputTick = 0;
};

}  // namespace romp
