#pragma once

#include <vector>

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/input.h"

namespace romp {

/// One tick's input that owns its bytes, so that it can be played again.
struct RecordedTick {
    struct Slot {
        InputFlags Flags = InputFlags::PlayerNotPresent;
        Bytes Input;
        Bytes Command;
        Bytes PlayerData;
    };
    std::array<Slot, MaxPlayers> Slots;

    TickInput View() const;
};

/// Players who join at once and then run about, jump, respawn and change skins at random, alike on every machine.
class RandomPlayers {
public:
    /// Hostile players also send extreme numbers and garbage, and drop out now and then.
    RandomPlayers(int count, int32_t seed, bool hostile = false);

    /// Their input for the tick after `frame`.
    RecordedTick Play(const SimFrame& frame);

private:
    struct Player {
        PlayerSlot Slot;
        InputButtons Held{};
        FixedVector2 Direction;
        int TicksAway = 0;
    };

    bool OneIn(int32_t chances) { return random.Next(0, chances) == 0; }
    Fixed Number(Fixed usualSize);
    FixedVector3 Vector(Fixed usualSize);
    Bytes ChooseInput(Player& player);
    Bytes ChooseCommand(const SimFrame& frame, PlayerSlot player);
    Bytes ChooseHostileCommand(PlayerSlot player, EntityHandle character);

    std::vector<Player> players;
    SimRandom random;
    bool hostile;
};

}  // namespace romp
