/*
 * Checks the packed byte form of records: the exact bits written, the byte sequences refused on
 * reading, and the limit on elements that a reader takes from a peer. Most cases go through Encode
 * and Decode; the last test drives a BitStream directly, because only the stream tells how many
 * elements it had counted when it stopped.
 */
#include "platform/base/bit_stream.h"

#include <gtest/gtest.h>

namespace romp {
namespace {

struct Packet {
    bool Flag = false;
    int16_t Number = 0;
    std::string Text;
    std::vector<uint8_t> Tail;
    ROMP_FIELDS(Flag, Number, Text, Tail)
};

TEST(BitStream, PacksWithoutAlignmentAndReadsBack) {
    const Bytes bytes = *Encode(Packet{true, -2, "A", {0xFF}}, 64);

    // Fields follow one another from the lowest bit up: 1 bit for the flag, 16 for the number, 1
    // that is 0 for a text that is present, 16 for its length, 8 for "A", 32 for the list's count
    // and 8 for its element. That makes 82 bits, so 11 bytes. The first is 0xFD: the flag's 1,
    // then the low seven bits of -2, which start with a 0.
    EXPECT_EQ(bytes, (Bytes{0xFD, 0xFF, 0x05, 0x00, 0x04, 0x05, 0x00, 0x00, 0x00, 0xFC, 0x03}));
    EXPECT_EQ(Encode(*Decode<Packet>(bytes), 64), bytes);
}

TEST(BitStream, RefusesWhatIsCutPaddedOrImpossible) {
    Bytes bytes = *Encode(Packet{true, 7, "hello", {1, 2, 3}}, 64);
    for (size_t length = 0; length < bytes.size(); ++length) EXPECT_FALSE(Decode<Packet>({bytes.data(), length}));
    bytes.push_back(0);
    EXPECT_FALSE(Decode<Packet>(bytes));

    // Read as a signed count, four 0xFF bytes are -1; the next case claims 2147483647 elements
    // with one byte to back them.
    EXPECT_FALSE(Decode<Bytes>(Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(Decode<Bytes>(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 1}));
    EXPECT_FALSE(Encode(Packet{.Text = "too long"}, 8));
    // The byte limit would allow this text, but its length does not fit in 16 bits, which end at
    // 65535.
    EXPECT_FALSE(Encode(std::string(70000, 'x'), 100000));
}

/// A list of texts that are all absent: a bit each, and a string's worth of work each.
Bytes AbsentTexts(int32_t count) {
    BitStream stream = BitStream::Writer();
    stream.Write(count);
    for (int32_t index = 0; index < count; ++index) stream.WriteBits(1, 1);
    return stream.TakeBytes();
}

TEST(BitStream, CountsTextsAndListsAgainstAPeersAllowanceBeforeReadingThem) {
    const Bytes millionTexts = AbsentTexts(1'000'000);
    // The list alone stays within the allowance. With an allowance of N, its N/2 + 1 elements and
    // as many texts come to more than N.
    const Bytes fewTexts = *Encode(std::vector<std::string>(MaxMessageElements / 2 + 1, "x"), 128 << 10);

    BitStream flood = BitStream::Reader(millionTexts, MaxMessageElements);
    EXPECT_TRUE(flood.Read<std::vector<std::string>>().empty());
    EXPECT_FALSE(flood.Ok());
    // Zero shows that the count was refused as a whole, before any element was read.
    EXPECT_EQ(flood.ElementsRead(), 0);

    size_t elements = 0;
    EXPECT_FALSE(DecodeFromPeer<std::vector<std::string>>(fewTexts, elements));  // Each text counts too.
    EXPECT_TRUE(Decode<std::vector<std::string>>(millionTexts));                 // The allowance is for peers.

    const Bytes fiveBytes = *Encode(std::vector<int8_t>(5), 64);  // The reader only borrows them.
    BitStream capped = BitStream::Reader(fiveBytes, MaxMessageElements);
    std::vector<int8_t> list;
    capped.SerializeList(list, 4);
    EXPECT_FALSE(capped.Ok());
    EXPECT_EQ(capped.ElementsRead(), 0);
}

}  // namespace
}  // namespace romp
