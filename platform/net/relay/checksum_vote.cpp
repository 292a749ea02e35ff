#include "platform/net/relay/checksum_vote.h"

#include <algorithm>

namespace romp {

void ChecksumVote::Add(PeerId peer, uint64_t checksum) {
    if (std::ranges::count(ballots, peer, &Ballot::Peer) == 0) ballots.push_back({peer, checksum});
}

std::vector<ChecksumVote::Dissent> ChecksumVote::Dissenters(int tick) const {
    const auto support = [this](const Ballot& ballot) {
        return std::ranges::count(ballots, ballot.Checksum, &Ballot::Checksum);
    };
    std::vector<Dissent> dissenters;
    for (const Ballot& own : ballots) {
        const auto rival = std::ranges::find_if(ballots, [&](const Ballot& other) {
            return other.Checksum != own.Checksum && support(other) >= support(own);
        });
        if (rival != ballots.end()) dissenters.push_back({own.Peer, {tick, own.Checksum, rival->Checksum}});
    }
    return dissenters;
}

}  // namespace romp
