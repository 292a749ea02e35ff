#pragma once

#include "platform/net/relay/match_connection.h"

namespace romp {

/// How some players fared.
struct InputTally {
    int64_t Confirmed = 0;
    int64_t Replaced = 0;
    int64_t Desyncs = 0;  ///< Ticks whose checksum the relay found to differ from the others'.
};

/// A client that finds its room, waits until it is full, and plays without simulating. It is the costliest kind of
/// player: its direction changes in every tick. Its checksum is of the confirmed ticks, which every peer must be given
/// alike.
class LoadPlayer final : private MatchmakingCallbacks {
public:
    static constexpr int RoomSize = 6;
    static constexpr int TickRate = 60;

    LoadPlayer(Network& network, const std::string& server, int roomNumber);

    /// One frame's work. Adds the ticks that were confirmed meanwhile to the tally.
    void Update(InputTally& tally);
    bool IsPlaying() const { return !dropped && client->InRoom() && inputTick > 0; }
    /// Out of its room, or of its match, after it had begun to play.
    bool WasDropped() const { return dropped; }

private:
    void OnConnectedToMaster() override;
    void OnLeftRoom() override { Drop(); }
    void OnDisconnected(DisconnectCause) override { Drop(); }
    void Drop() { dropped = dropped || inputTick > 0; }

    int room;
    std::shared_ptr<MatchmakingClient> client;
    Subscription callbacks;
    std::optional<MatchConnection> match;
    int inputTick = 0;
    uint64_t checksum = 0;
    bool dropped = false;
};

}  // namespace romp
