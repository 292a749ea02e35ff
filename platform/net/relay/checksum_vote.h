#pragma once

#include <vector>

#include "platform/net/relay/match_messages.h"
#include "platform/net/transport/transport.h"

namespace romp {

/// The checksums that the peers of a match reported for one tick.
class ChecksumVote {
public:
    struct Dissent {
        PeerId Peer = 0;
        ChecksumMismatch Mismatch;
    };

    /// Only a peer's first report counts.
    void Add(PeerId peer, uint64_t checksum);
    /// The peers whose checksum is not more common than every other. When no side is larger, nobody can tell who is
    /// wrong, and all are named.
    std::vector<Dissent> Dissenters(int tick) const;

private:
    struct Ballot {
        PeerId Peer;
        uint64_t Checksum;
    };

    std::vector<Ballot> ballots;
};

}  // namespace romp
