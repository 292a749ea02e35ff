/*
 * Makes up a tick of input for each random player from one seeded generator. The first three ticks
 * carry the player data, the spawn request and the ready command in that order; after that,
 * movement and occasional commands are drawn at random. All players share the generator, so
 * adding, removing or reordering a single draw changes everything that follows for the same seed.
 */
#include "tools/match/random_players.h"

#include <fmt/core.h>

#include "platform/sim/frame/sim_transform.h"
#include "simulation/game_model.h"
#include "simulation/model/commands.h"
#include "simulation/model/runtime_player.h"

namespace romp {
namespace {

constexpr int32_t DataTick = 1;
constexpr int32_t SpawnTick = 2;
constexpr int32_t ReadyTick = 3;

template <class Command>
Bytes Encoded(const Command& command) {
    return *GameModel().Commands.Encode(command);
}

}  // namespace

TickInput RecordedTick::View() const {
    TickInput view;
    // Slots without a player are passed on too, with their default flag that says nobody is
    // present.
    for (int slot = 0; slot < MaxPlayers; ++slot) {
        view[slot] = {Slots[slot].Flags, Slots[slot].Input, Slots[slot].Command, Slots[slot].PlayerData};
    }
    return view;
}

// The complement turns seed 1 into -2, so this generator is never given the same number as the
// match.
RandomPlayers::RandomPlayers(int count, int32_t seed, bool hostile) : random(~int64_t{seed}), hostile(hostile) {
    for (int slot = 0; slot < count; ++slot) players.push_back({PlayerSlot::FromIndex(slot)});
}

RecordedTick RandomPlayers::Play(const SimFrame& frame) {
    RecordedTick tick;
    for (Player& player : players) {
        // Waits until the opening commands are out, so that no player misses them. Without
        // hostility the test stops early and draws nothing.
        if (hostile && frame.Number() > ReadyTick && OneIn(2000)) player.TicksAway = random.Next(1, 40);
        if (player.TicksAway > 0) {
            --player.TicksAway;
            // Leaves the slot at its defaults, which reads as an absent player for this tick.
            continue;
        }
        RecordedTick::Slot& slot = tick.Slots[player.Slot.Index()];
        slot.Flags = InputFlags::Repeatable;
        slot.Input = ChooseInput(player);
        slot.Command = ChooseCommand(frame, player.Slot);
        if (!slot.Command.empty()) slot.Flags |= InputFlags::Command;
        if (frame.Number() + 1 == DataTick) {
            const std::string name = fmt::format("Player {}", player.Slot.Stored);
            slot.PlayerData =
                *RuntimePlayer::ToByteArray({AssetRef<EntityTemplate>::FromName("PlayerCharacter"), name, "{}"});
        }
    }
    return tick;
}

Fixed RandomPlayers::Number(Fixed usualSize) {
    if (!hostile || !OneIn(4)) return random.NextInclusive(-usualSize, usualSize);
    // The shift gives magnitudes from the largest raw value down to far smaller ones. The extra
    // raw 1 below lets the negative side reach INT64_MIN without overflowing: -INT64_MAX - 1.
    const Fixed huge = Fixed::FromRaw(INT64_MAX >> random.Next(0, 40));
    return OneIn(2) ? huge : -huge - Fixed::FromRaw(1);
}

FixedVector3 RandomPlayers::Vector(Fixed usualSize) {
    // Braces evaluate their elements from left to right. Function arguments in parentheses have no
    // such order, and the draws could then differ between compilers.
    return {Number(usualSize), Number(usualSize), Number(usualSize)};
}

Bytes RandomPlayers::ChooseInput(Player& player) {
    // Direction and buttons persist between draws, so a player keeps a course for about 40 ticks
    // on average.
    if (OneIn(40)) player.Direction = OneIn(6) ? FixedVector2::Zero() : Vector(1).XZ();
    if (OneIn(15)) player.Held = static_cast<InputButtons>(random.Next(0, 64));
    return Input::Holding(player.Held, player.Direction).ToByteArray();
}

Bytes RandomPlayers::ChooseCommand(const SimFrame& frame, PlayerSlot player) {
    // The input is for the tick after the frame, so frame 1 gets the spawn command of tick 2.
    const int32_t tick = frame.Number() + 1;
    if (tick == SpawnTick) return Encoded(CommandSpawnPlayerCharacter{player});
    if (tick == ReadyTick) return Encoded(CommandPlayerIsReady{player});
    if (tick < ReadyTick || !OneIn(60)) return {};

    const EntityHandle character = CharacterOf(frame, player);
    // Comes before the check for a missing character, so hostile commands may carry an empty
    // handle.
    if (hostile && OneIn(2)) return ChooseHostileCommand(player, character);
    if (!character) return Encoded(CommandSpawnPlayerCharacter{player});
    if (IsCharacterDead(frame, character) || frame.Has<Finished>(character)) {
        return Encoded(CommandRespawnEntity{character});
    }
    // Reached on one tick in 60, so a living player changes skin about once in 1200 ticks.
    if (OneIn(20)) return Encoded(CommandChangeSkin{player, fmt::format("skin {}", random.Next(100, 1000))});
    return {};
}

Bytes RandomPlayers::ChooseHostileCommand(PlayerSlot player, EntityHandle character) {
    const FixedVector3 place = Vector(20);
    const FixedQuaternion facing{Number(1), Number(1), Number(1), Number(1)};
    switch (random.Next(0, 8)) {
        case 0: return Encoded(CommandSpawnPlayerCharacterAtPoint{player, place, facing, {Vector(20)}});
        case 1:
        case 2: return Encoded(CommandSetNewRespawnPosition{character, place, facing});
        case 3: {
            Bytes garbage(random.Next(1, 80));
            // The inner draw is made anew for each byte, which mixes small values with ones from
            // the whole range.
            for (uint8_t& byte : garbage) byte = static_cast<uint8_t>(random.Next(0, OneIn(2) ? 8 : 256));
            return garbage;
        }
        default: return Encoded(CommandRespawnEntity{character});
    }
}

}  // namespace romp
