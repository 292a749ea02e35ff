/*
 * Gathers one checksum for each seat and finds the peers that disagree with the largest side. The
 * counts are made afresh from the ballots at each call to Dissenters, so it may be asked at any
 * point.
 */
#include "platform/net/relay/checksum_vote.h"

#include <algorithm>

namespace romp {

void ChecksumVote::Add(int seat, PeerId peer, uint64_t checksum) {
    if (std::ranges::count(ballots, seat, &Ballot::Seat) == 0) ballots.push_back({seat, peer, checksum});
}

std::vector<ChecksumVote::Dissent> ChecksumVote::Dissenters(int tick) const {
    const auto support = [this](uint64_t checksum) { return std::ranges::count(ballots, checksum, &Ballot::Checksum); };
    const auto widest =
        std::ranges::max_element(ballots, {}, [&](const Ballot& ballot) { return support(ballot.Checksum); });
    // Happens only when there are no ballots.
    if (widest == ballots.end()) return {};
    const uint64_t agreed = widest->Checksum;
    // Checksums A, A, B name the peer with B. With A, A, B, B both sides have two, so nobody is
    // named; two players who differ always tie.
    const bool isTied = std::ranges::any_of(ballots, [&](const Ballot& ballot) {
        return ballot.Checksum != agreed && support(ballot.Checksum) == support(agreed);
    });
    if (isTied) return {};

    std::vector<Dissent> dissenters;
    for (const Ballot& ballot : ballots) {
        if (ballot.Checksum != agreed) dissenters.push_back({ballot.Peer, {tick, ballot.Checksum, agreed}});
    }
    return dissenters;
}

}  // namespace romp
