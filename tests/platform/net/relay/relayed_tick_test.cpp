/*
 * Checks that an input survives being written as its difference from the input before it, and that
 * such differences stay small. Delta and Undelta run the same SerializeDelta over a writing and a
 * reading stream, so both have to be given the same previous input. The tests feed them random
 * changes, a smoothly turning stick and random bytes, and one adds up the records of whole ticks.
 * The random generators have fixed seeds, so a failing round comes back on the next run.
 */
#include "platform/net/relay/relayed_tick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace romp {
namespace {

/// Six buttons and a stick's direction as two 64-bit numbers with 16 fractional bits, as a game sends them.
RawInput TurningStick(int tick, int player = 0) {
    // At 0.02 radians a tick, a number moves by at most about 1311 of 65536, so mostly its low
    // bits change. The player is added in radians to keep the six players' inputs apart.
    const double angle = 0.02 * tick + player;
    BitStream stream = BitStream::Writer();
    // The buttons change once in 45 ticks: tick 44 gives 0, 45 gives 1 and 180 gives 0 again.
    // These six bits also push the two numbers off the byte boundaries.
    stream.WriteBits(tick / 45 % 4, 6);
    stream.Write(std::llround(65536 * std::cos(angle)));
    stream.Write(std::llround(65536 * std::sin(angle)));
    return RawInput::Of(stream.Written(), true);
}

Bytes Delta(RawInput input, const RawInput& previous) {
    BitStream stream = BitStream::Writer();
    input.SerializeDelta(stream, previous);
    return stream.TakeBytes();
}

std::optional<RawInput> Undelta(ByteView bytes, const RawInput& previous) {
    RawInput input;
    BitStream stream = BitStream::Reader(bytes);
    input.SerializeDelta(stream, previous);
    if (!stream.ReadEverything()) return std::nullopt;
    return input;
}

TEST(RawInput, ComesBackFromItsDifferenceHoweverItChanged) {
    std::mt19937 random{5};
    RawInput previous;
    for (int round = 0; round < 20'000; ++round) {
        Bytes bytes{previous.View().begin(), previous.View().end()};
        if (random() % 6 == 0) bytes.resize(random() % (RawInput::MaxBytes + 1));
        // Single bits, runs of them and whole bytes, near and far apart.
        for (int change = random() % 4; change > 0 && !bytes.empty(); --change) {
            const size_t bit = random() % (bytes.size() * 8);
            // The limit is drawn anew at each step, so a run covers at most 19 bits and often far
            // fewer, and a bit in it flips only half the time.
            for (size_t run = bit; run < std::min(bytes.size() * 8, bit + random() % 20); ++run)
                bytes[run / 8] ^= static_cast<uint8_t>((random() % 2) << run % 8);
        }
        const RawInput input = RawInput::Of(bytes, random() % 10 != 0);
        ASSERT_EQ(Undelta(Delta(input, previous), previous), input) << "round " << round;
        previous = input;
    }
}

TEST(RawInput, ATurningStickCostsLittleMoreThanTheBitsThatChange) {
    size_t bytes = 0;
    constexpr int Ticks = 600;
    for (int tick = 1; tick <= Ticks; ++tick) bytes += Delta(TurningStick(tick), TurningStick(tick - 1)).size();
    // A mask of changed bytes and the bytes themselves came to 8 bytes.
    EXPECT_LT(double(bytes) / Ticks, 7.2);
    EXPECT_EQ(Delta(TurningStick(1), TurningStick(1)).size(), 1);
}

TEST(RelayedTick, OfSixPlayersAllInTimeTakesLittleMoreThanTheirInputs) {
    RelayedTick previous{.PlayerCount = 6};
    Bytes records;
    constexpr int Ticks = 640;
    for (int number = 1; number <= Ticks; ++number) {
        RelayedTick tick{.Tick = number, .PlayerCount = 6};
        for (int player = 0; player < 6; ++player) tick.Slots[player] = {true, false, TurningStick(number, player)};
        tick.AppendRecord(records, previous);
        previous = tick;
    }
    // Each input's difference takes about 7 bytes; the flags of six players in every tick came to 2 more.
    EXPECT_LT(double(records.size()) / Ticks, 42.5);
}

TEST(RawInput, AnyBytesReadAsADifferenceGiveAnInputOfItsSizeOrFail) {
    std::mt19937 random{9};
    const RawInput previous = TurningStick(3);
    int read = 0;
    for (int round = 0; round < 100'000; ++round) {
        Bytes bytes(random() % 40);
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
        const auto input = Undelta(bytes, previous);
        if (!input) continue;
        ++read;
        ASSERT_LE(input->Size, RawInput::MaxBytes);
        // The unused end of the array has to be zero even where the previous input had bytes, so
        // nothing stale shines through a shorter result.
        for (size_t index = input->Size; index < RawInput::MaxBytes; ++index) ASSERT_EQ(input->Data[index], 0);
    }
    // If no round could be read, the checks above would pass without having run.
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace romp
