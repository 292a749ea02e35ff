#pragma once

#include <vector>

#include "platform/net/relay/match_messages.h"
#include "platform/net/transport/transport.h"

namespace romp {

/// The checksums that the seated players of a match reported for one tick. Spectators have no say: anyone may watch,
/// and a crowd of watchers would otherwise outvote the players.
class ChecksumVote {
public:
    struct Dissent {
        PeerId Peer = 0;
        ChecksumMismatch Mismatch;
    };

    /// Only the first report from a seat counts, also when its player has come back on another connection.
    void Add(int seat, PeerId peer, uint64_t checksum);
    /// The peers whose checksum differs from that of the largest side. When no side is larger than every other, nobody
    /// can tell who is wrong, and nobody is named.
    std::vector<Dissent> Dissenters(int tick) const;

private:
    struct Ballot {
        int Seat;
        PeerId Peer;
        uint64_t Checksum;
    };

    std::vector<Ballot> ballots;  ///< At most one for each seat, so a count costs little.
};

}  // namespace romp
