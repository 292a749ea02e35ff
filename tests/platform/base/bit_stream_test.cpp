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

    EXPECT_EQ(bytes, (Bytes{0xFD, 0xFF, 0x05, 0x00, 0x04, 0x05, 0x00, 0x00, 0x00, 0xFC, 0x03}));
    EXPECT_EQ(Encode(*Decode<Packet>(bytes), 64), bytes);
}

TEST(BitStream, RefusesWhatIsCutPaddedOrImpossible) {
    Bytes bytes = *Encode(Packet{true, 7, "hello", {1, 2, 3}}, 64);
    for (size_t length = 0; length < bytes.size(); ++length) EXPECT_FALSE(Decode<Packet>({bytes.data(), length}));
    bytes.push_back(0);
    EXPECT_FALSE(Decode<Packet>(bytes));

    EXPECT_FALSE(Decode<Bytes>(Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(Decode<Bytes>(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 1}));
    EXPECT_FALSE(Encode(Packet{.Text = "too long"}, 8));
    EXPECT_FALSE(Encode(std::string(70000, 'x'), 100000));
}

}  // namespace
}  // namespace romp
