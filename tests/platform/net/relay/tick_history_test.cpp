/*
 * Checks that a history of tick records can be read back from a key tick, and that it drops old
 * ticks to stay within its size. RandomTicks makes the same sequence on each call, in which a tick
 * grows out of the one before it. One test decodes the copied records step by step and compares
 * them with the originals; the other watches the size and the first kept tick while appending.
 */
#include "platform/net/relay/tick_history.h"

#include <gtest/gtest.h>

#include <random>

namespace romp {
namespace {

/// Players come and go, and their input changes in every way that a record can tell.
std::vector<RelayedTick> RandomTicks(int count) {
    std::mt19937 random{7};
    std::vector<RelayedTick> ticks;
    for (RelayedTick tick{.Tick = 1, .PlayerCount = 3}; tick.Tick <= count; ++tick.Tick) {
        for (RelayedSlot& slot : std::span{tick.Slots}.first(3)) {
            Bytes input{slot.Input.View().begin(), slot.Input.View().end()};
            if (random() % 8 == 0) input.resize(random() % (RawInput::MaxBytes + 1));
            if (!input.empty() && random() % 2 == 0) input[random() % input.size()] = static_cast<uint8_t>(random());
            // Replacing the whole slot also clears the last tick's submission, so a submission
            // stands in one tick only.
            slot = {true, random() % 9 == 0, RawInput::Of(input, random() % 20 != 0)};
            if (random() % 30 == 0) slot.Submitted = {random() % 2 == 0, Bytes(random() % 300, 5)};
            // The player's input is lost with the slot, so in the next tick it starts again from
            // an empty one.
            if (random() % 40 == 0) slot = {};
        }
        ticks.push_back(tick);
    }
    return ticks;
}

TEST(TickHistory, GivesBackEveryTickFromAnyKeyTickInPiecesOfAnySize) {
    const auto ticks = RandomTicks(500);
    TickHistory history{1 << 20, 100};
    for (const RelayedTick& tick : ticks) history.Append(tick);

    for (const auto& [from, pieceBytes] : {std::pair{1, 1}, {65, 200}, {449, 100'000}}) {
        // Starts with empty slots just before the first wanted tick, so reading works only if the
        // record of a key tick needs nothing earlier.
        RelayedTick read{.Tick = from - 1, .PlayerCount = 3};
        while (read.Tick < 500) {
            Bytes piece;
            const int count = history.Copy(read.Tick + 1, pieceBytes, piece);
            // A single record may exceed the piece size. With a size of 1 none would fit, and
            // without this exception reading could not get ahead.
            EXPECT_TRUE(count == 1 || std::ssize(piece) <= pieceBytes);
            ByteView rest = piece;
            for (int index = 0; index < count; ++index) {
                ASSERT_TRUE(read.Advance(PopRecord(rest).value()));
                ASSERT_EQ(read.Slots, ticks[read.Tick - 1].Slots) << "tick " << read.Tick;
            }
            EXPECT_TRUE(rest.empty());
        }
    }
}

TEST(TickHistory, PastItsLimitKeepsOnlyTheRecentTicks) {
    constexpr size_t Limit = 30'000;
    TickHistory history{Limit, 100};
    for (const RelayedTick& tick : RandomTicks(3000)) {
        history.Append(tick);
        ASSERT_LE(history.BytesFrom(history.FirstTick()), Limit);
        ASSERT_TRUE(tick.Tick > 500 || history.FirstTick() == 1);
    }

    // What is kept has to begin at a key tick, so the start may lie before 2900, but by less than
    // one key interval.
    EXPECT_LE(history.FirstTick(), 3000 - 100);
    EXPECT_GT(history.FirstTick(), 3000 - 100 - RelayedTick::KeyInterval);
}

}  // namespace
}  // namespace romp
