/*
 * Checks how peers whose checksum differs from the rest are singled out. Two tests fill a
 * ChecksumVote by hand and read its dissenters; the last plays a match over a TestServer, where
 * the connections report their checksums and the odd one out is told. The largest group of equal
 * checksums counts as right, and a tie for the largest accuses nobody.
 */
#include "platform/net/relay/checksum_vote.h"

#include <gmock/gmock.h>

#include "platform/net/relay/match_connection.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_client.h"

namespace romp {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ChecksumVote, NamesThoseWhoDifferFromTheLargestSideAndNobodyOnATie) {
    const struct {
        const char* Vote;
        std::vector<uint64_t> Checksums;  ///< Of seats 0, 1, ...; the peer of seat s is s + 10.
        std::vector<PeerId> Named;
    } cases[] = {
        {"all agree", {7, 7, 7}, {}},
        {"one differs", {7, 9, 7}, {11}},
        {"two differ, each its own way", {7, 7, 8, 9}, {12, 13}},
        {"one against one", {7, 9}, {}},
        {"two against two", {7, 9, 9, 7}, {}},
        {"a tie beside a larger side", {7, 7, 7, 8, 9}, {13, 14}},
    };
    for (const auto& [vote, checksums, named] : cases) {
        ChecksumVote ballot;
        for (int seat = 0; seat < std::ssize(checksums); ++seat) ballot.Add(seat, seat + 10, checksums[seat]);
        std::vector<PeerId> dissenters;
        // With 7, 7, 8, 9 the 7 has no majority, yet more votes than 8 or 9 alone, so peers 12 and
        // 13 are named. On a tie the list is empty and the loop does not run. Wherever somebody is
        // named, 7 is the largest side, hence the fixed value for Others.
        for (const auto& [peer, mismatch] : ballot.Dissenters(5)) {
            dissenters.push_back(peer);
            EXPECT_EQ(mismatch.Others, 7U) << vote;
        }
        EXPECT_EQ(dissenters, named) << vote;
    }
}

TEST(ChecksumVote, ASeatVotesOnceWhateverItsConnection) {
    ChecksumVote ballot;
    ballot.Add(0, 10, 7);
    ballot.Add(1, 11, 9);
    // Seat 1 votes again from another connection, then from its first. Counted three times, 9
    // would beat 7 and peer 10 would be named; counted once, it is one against one.
    ballot.Add(1, 21, 9);
    ballot.Add(1, 11, 9);

    EXPECT_THAT(ballot.Dissenters(5), testing::IsEmpty());
}

TEST(ChecksumVote, SpectatorsHaveNoSay) {
    const MatchTerms terms{.TickRate = 60, .PlayerCount = 3};
    TestServer server;
    TestClient ann{server}, bob{server}, cid{server}, eve{server}, mallory{server};
    for (TestClient* client : {&ann, &bob, &cid, &eve, &mallory}) ASSERT_TRUE(client->EnterAnyRoom());
    MatchConnection honest[] = {{ann.Client, {.Terms = terms}}, {bob.Client, {.Terms = terms}}};
    MatchConnection desynchronised{cid.Client, {.Terms = terms}};
    MatchConnection watchers[] = {{eve.Client, {.Terms = terms, .Spectate = true}},
                                  {mallory.Client, {.Terms = terms, .Spectate = true}}};
    const auto keepUp = [&] {
        for (MatchConnection& match : honest) match.Flush();
        desynchronised.Flush();
    };
    // Tick 5 has to be past before it is reported on, hence the wait for tick 10. The second
    // watcher must be in as well, or its report would prove nothing.
    ASSERT_TRUE(server.RunUntil([&] {
        keepUp();
        return watchers[1].Joined() && honest[0].ReceivedTick() >= 10;
    }));
    // Begins after the joining, so that the single warning expected below is about the vote.
    LogCapture log;

    for (MatchConnection& player : honest) player.ReportChecksum(5, 0x600D);
    desynchronised.ReportChecksum(5, 0xBAD);
    // If the watchers counted, 0xBAD would win by three to two and the honest players would be
    // told that they differ.
    for (MatchConnection& watcher : watchers) watcher.ReportChecksum(5, 0xBAD);
    for (int frame = 0; frame < 240; ++frame) {
        keepUp();
        server.Run(16ms);
    }

    for (MatchConnection& player : honest) EXPECT_FALSE(player.TakeMismatch());
    const std::optional<ChecksumMismatch> told = desynchronised.TakeMismatch();
    ASSERT_TRUE(told);
    EXPECT_EQ(std::tuple(told->Tick, told->Own, told->Others), std::tuple(5, 0xBADU, 0x600DU));
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("checksum")));
}

}  // namespace
}  // namespace romp
