#include "bench/load/load_player.h"

#include <cmath>

namespace romp {
namespace {

/// Has the shape of the game's input: six buttons, and a direction of two 64-bit numbers with 16 fractional bits.
RawInput CirclingInput(int tick, int slot) {
    const double angle = 0.02 * tick + slot;
    BitStream stream = BitStream::Writer();
    stream.WriteBits(tick / 45 % 4, 6);
    stream.Write(static_cast<int64_t>(65536 * std::cos(angle)));
    stream.Write(static_cast<int64_t>(65536 * std::sin(angle)));
    return RawInput::Of(stream.Written(), true);
}

/// Folds what a tick confirmed into a running checksum (FNV-1a).
uint64_t Fold(uint64_t checksum, const RelayedTick& tick) {
    const auto add = [&](ByteView bytes) {
        for (const uint8_t byte : bytes) checksum = (checksum ^ byte) * 0x100000001B3;
    };
    for (const RelayedSlot& slot : std::span{tick.Slots}.first(static_cast<size_t>(tick.PlayerCount))) {
        const std::array<uint8_t, 2> flags{slot.Present, slot.Replaced};
        add(flags);
        add(slot.Input.View());
        if (slot.Submitted) add(slot.Submitted->Content);
    }
    return checksum;
}

}  // namespace

LoadPlayer::LoadPlayer(Network& network, const std::string& server, int roomNumber)
    : room{roomNumber},
      client{std::make_shared<MatchmakingClient>(network, UserKey::Generate())},
      callbacks{client->AddCallbackTarget(*this)} {
    client->Connect({.AppId = "load", .Server = server}, "Load");
}

void LoadPlayer::OnConnectedToMaster() {
    const Properties number{{"NUMBER", int64_t{room}}};
    client->JoinRandomOrCreateRoom(number, {.MaxPlayers = RoomSize,
                                            .Plugins = {std::string{MatchPluginName}},
                                            .CustomProperties = number,
                                            .ListedProperties = {"NUMBER"}});
}

void LoadPlayer::Update(InputTally& tally) {
    client->Service();
    if (dropped) return;
    if (!match && client->InRoom() && client->CurrentRoom()->Players.size() == RoomSize) {
        match.emplace(client, JoinMatch{.Terms = {TickRate, RoomSize}});
    }
    if (!match) return;
    if (match->TakeDropReason()) return Drop();
    if (!match->Joined()) return;

    const int slot = match->Joined()->Slot.value();
    while (const RelayedTick* tick = match->TakeTick()) {
        ++tally.Confirmed;
        tally.Replaced += tick->Slots[slot].Replaced;
        checksum = Fold(checksum, *tick);
        if (tick->Tick % TickRate == 0) match->ReportChecksum(tick->Tick, checksum);
    }
    while (match->TakeMismatch()) ++tally.Desyncs;
    for (const double due = match->AdvanceClock().value_or(0); inputTick + 1 <= due;) {
        ++inputTick;
        match->AddInput(inputTick, CirclingInput(inputTick, slot));
    }
    match->Flush();
}

}  // namespace romp
