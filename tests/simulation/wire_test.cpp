/*
 * Pins down the bytes of inputs, player records, configurations and commands, and checks that
 * malformed ones are refused. Expected values are spelled out byte by byte, low byte first, so a
 * change of field order or width fails here even if encoder and decoder still agree with each
 * other. The last tests cover slot limits, the cutting of names and which events a peer gets to
 * see.
 */
#include <gmock/gmock.h>

#include "platform/sim/frame/fixed_string.h"
#include "simulation/model/runtime_player.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_match.h"

namespace romp {
namespace {

using testing::HasSubstr;

template <class Command>
Bytes Wire(const Command& command) {
    return *GameModel().Commands.Encode(command);
}

// Each inner brace list is one Bytes value, so {2} is a single byte 2. Bytes(n) in parentheses is
// n zero bytes instead.
Bytes Joined(std::initializer_list<Bytes> pieces) {
    Bytes all;
    for (const Bytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

TEST(Wire, InputIsSixButtonBitsThenTheDirection) {
    // Attack is bit 1 and Jump bit 4. X = 1.0 sets bit 6 + 16; Y = -1.0 sets bits 70 + 16 to 133.
    const Bytes expected{0x12, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F};

    // 6 button bits and two 64-bit coordinates make 134 bits, hence 17 bytes with the top two bits
    // of the last one clear.
    EXPECT_EQ(Input::Holding(InputButtons::Attack | InputButtons::Jump, {1, -1}).ToByteArray(), expected);

    BitStream stream = BitStream::Reader(expected);
    const Input read = Input::Read(stream);
    EXPECT_TRUE(read.Jump.IsDown() && read.Attack.IsDown() && !read.Sprint.IsDown());
    EXPECT_EQ(read.Direction, (FixedVector2{1, -1}));
}

TEST(Wire, ATextIsAnAbsenceBitALengthAndItsBytes) {
    const Bytes id{1, 2, 0, 0, 0, 0, 0, 0};
    // A clear bit, length 1 in bits 1 to 16, 'A' in bits 17 to 24, and then the set bit of an absent text.
    EXPECT_EQ(RuntimePlayer::ToByteArray({{{0x201}}, "A", std::nullopt}), Joined({id, {0x02, 0x00, 0x82, 0x02}}));
    EXPECT_EQ(RuntimePlayer::ToByteArray({{{0x201}}, std::nullopt, ""}), Joined({id, {0x01, 0x00, 0x00}}));
    EXPECT_FALSE(RuntimePlayer::ToByteArray({.BodyId = std::string(8192, 'x')}));
}

TEST(Wire, ARecordTooLargeToSendLosesTheNamesHiddenEndAndThenItsSkin) {
    const std::string longName(5000, 'n'), shownName(FixedString::MaxUnits, 'n'), skin(4000, 's');
    // A name of 5000 with a skin of 4000 is cured by cutting the name to MaxUnits, so the skin
    // survives. A skin of 12000 is too large whatever the name, so it is dropped whole and not
    // shortened.
    const struct {
        RuntimePlayer Record;
        std::optional<std::string> Name, Skin;
    } cases[] = {
        {{.PlayerName = "Ann", .BodyId = skin}, "Ann", skin},
        {{.PlayerName = longName, .BodyId = skin}, shownName, skin},
        {{.PlayerName = "Ann", .BodyId = skin + skin + skin}, "Ann", std::nullopt},
    };
    for (const auto& [record, name, body] : cases) {
        const RuntimePlayer sent = RuntimePlayer::FitToSend(record);
        EXPECT_TRUE(RuntimePlayer::ToByteArray(sent));
        EXPECT_EQ(sent.PlayerName, name);
        EXPECT_EQ(sent.BodyId, body);
    }
}

TEST(Wire, TheConfigurationIsItsSeedAndThreeIds) {
    // The seed takes 4 bytes, -2 in two's complement, and each id 8, which makes 28. One byte
    // fewer and one byte more are both refused below.
    const Bytes expected = Joined(
        {{0xFE, 0xFF, 0xFF, 0xFF}, {1, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 0}});

    EXPECT_EQ(RuntimeConfig::ToByteArray({-2, {{1}}, {{2}}, {{3}}}), expected);
    EXPECT_EQ(RuntimeConfig::FromByteArray(expected)->GameConfigData.Id, 3U);
    EXPECT_FALSE(RuntimeConfig::FromByteArray(ByteView{expected}.first(27)));
    EXPECT_FALSE(RuntimeConfig::FromByteArray(Joined({expected, {0}})));
}

TEST(Wire, CommandsAreNumberedInOrderAndCarryTheSlotPlusOne) {
    const PlayerSlot first = PlayerSlot::FromIndex(0);
    const Bytes slot{1, 0, 0, 0};
    const Bytes entity{7, 0, 0, 0, 2, 0, 0, 0};
    const Bytes zero(8, 0);
    // 1.0 in fixed point with 16 fraction bits is 65536, so the third byte of the eight is 1. The
    // identity rotation has its one in the last component.
    const Bytes one{0, 0, 1, 0, 0, 0, 0, 0};
    const Bytes up = Joined({zero, one, zero});
    const Bytes identity = Joined({zero, zero, zero, one});

    EXPECT_EQ(Wire(CommandRespawnEntity{{7, 2}}), Joined({{2}, entity}));
    EXPECT_EQ(Wire(CommandSetNewRespawnPosition{{7, 2}, FixedVector3::Up(), FixedQuaternion::Identity()}),
              Joined({{3}, entity, up, identity}));
    EXPECT_EQ(Wire(CommandSpawnPlayerCharacter{first}), Joined({{4}, slot}));
    // The list of points is written as a 4-byte count followed by its elements.
    EXPECT_EQ(Wire(CommandSpawnPlayerCharacterAtPoint{
                  first, FixedVector3::Up(), FixedQuaternion::Identity(), {FixedVector3::Up()}}),
              Joined({{5}, slot, up, identity, {1, 0, 0, 0}, up}));
    EXPECT_EQ(Wire(CommandChangeSkin{first, std::nullopt}), Joined({{6}, slot, {1}}));
    EXPECT_EQ(Wire(CommandPlayerIsReady{first}), Joined({{7}, slot}));
}

TEST(Wire, WhatDoesNotDecodeIsDroppedAndTheMatchGoesOn) {
    TestMatch match{FlatGround()};
    TestPlayer player = match.Join();
    // The list is empty here, so the last four bytes are its count, and cutting them off leaves
    // room for a forged one.
    const Bytes spawn = Wire(CommandSpawnPlayerCharacterAtPoint{player.Slot()});
    const Bytes withoutCount{spawn.begin(), spawn.end() - 4};
    // In order: no count, a byte too many, a count of -1, the largest positive count with no data
    // behind it, and 400 points that are all present at 24 bytes each. The last two start with
    // numbers that no command answers to.
    const Bytes commands[] = {
        withoutCount,
        Joined({spawn, {0}}),
        Joined({withoutCount, {0xFF, 0xFF, 0xFF, 0xFF}}),
        Joined({withoutCount, {0xFF, 0xFF, 0xFF, 0x7F}}),
        Joined({withoutCount, {0x90, 1, 0, 0}, Bytes(400 * 24)}),
        {0},
        {200, 1, 0, 0, 0},
    };
    // Created after the join so that it holds only the warnings of the bad messages, one for each.
    LogCapture log;

    for (const Bytes& command : commands) player.SendBytes(command).Wait(1);
    player.SendData({1, 2, 3}).Wait(1).SendData(Bytes(9000)).Wait(1);

    EXPECT_EQ(log.Warnings.size(), std::size(commands) + 2);
    EXPECT_EQ(match.Frame().Each<PlayerLink>().Count(), 1);
    EXPECT_EQ(match.Frame().GetPlayerData<RuntimePlayer>(player.Slot())->PlayerName, "Tester");
    EXPECT_GT(player.Steer({0, 1}).Wait(30).Position().Z, 1);
}

TEST(Wire, AConfigurationThatNamesWhatIsNotThereIsRefused) {
    const MemoryAssetSource assets = FlatGround().AsSource();
    const auto level = AssetRef<SimMap>::FromName("Test");

    EXPECT_THROW(CreateSimulation({.Map = {{42}}}, assets), JsonError);
    EXPECT_THROW(
        CreateSimulation({.Map = level, .SimulationConfig = AssetRef<SimulationConfig>::FromName("Sprint")}, assets),
        std::invalid_argument);
}

TEST(Wire, InputSlotsAreZeroToFive) {
    TestMatch match{FlatGround()};
    // The nearest values outside the range on either side.
    for (const int slot : {-1, 6}) {
        EXPECT_THAT([&] { GetPlayerInput(match.Frame(), slot); },
                    testing::ThrowsMessage<std::out_of_range>(HasSubstr("player")));
        EXPECT_THROW(SetPlayerInput(match.Frame(), slot, {}), std::out_of_range);
    }
}

TEST(Wire, ANameIsCutBetweenCharactersAndInvalidTextIsReplaced) {
    const std::string thirty(30, 'a');
    // The limit is 31 UTF-16 units, and the emoji needs two. After 30 letters it would make 32, so
    // it is left out whole and not split into half a pair; after 29 it fits exactly. Each byte of
    // a broken sequence becomes its own replacement character.
    const std::pair<std::string, std::string> names[] = {
        {thirty + "bc", thirty + "b"},
        {thirty + "😀", thirty},
        {thirty.substr(1) + "😀!", thirty.substr(1) + "😀"},
        {"a\xFF\xC0\x80z\xE2\x82", "a���z��"},
        {"\xED\xA0\x80", "���"},
    };
    for (const auto& [given, kept] : names) EXPECT_EQ(FixedString::FromUtf8(given).ToUtf8(), kept);
    // 31 units of two bytes each: the é is one unit here, although it takes two bytes in UTF-8.
    EXPECT_EQ(FixedString::FromUtf8(thirty + "é").ByteCount, 62);
}

TEST(Events, ReachOnlyTheirOwnPeerAndSyncedOnesOnlyFromVerifiedTicks) {
    BitSet<MaxPlayers> local;
    local.Set(1);
    // Only slot 1 is local, so of the three jumps and three wins raised below at most one of each
    // is kept. The end of the game and the win also need a verified tick, which is why the
    // unverified run yields just 10 and 12.
    const auto raise = [&](bool verified) {
        FrameEvents events;
        events.BeginTick(9, verified, local);
        events.Raise(EventOnEntityDeath{.Entity = {3, 1}});
        events.Raise(EventOnGameEnded{});
        for (const int slot : {-1, 0, 1}) {
            events.Raise(EventPlayerJump{.Player = PlayerSlot::FromIndex(slot)});
            events.Raise(EventOnGameWin{.Player = PlayerSlot::FromIndex(slot)});
        }
        std::vector<int> ids;
        for (const SimEvent& event : events.Raised()) ids.push_back(event.Id);
        return ids;
    };

    EXPECT_THAT(raise(false), testing::ElementsAre(10, 12));
    EXPECT_THAT(raise(true), testing::ElementsAre(10, 25, 12, 28));
    EXPECT_EQ(GetEventType(28), "EventOnGameWin");
    EXPECT_FALSE(GetEventType(34));
    EXPECT_EQ(GetParentEventID(21), 15);
}

}  // namespace
}  // namespace romp
