#pragma once

#include "platform/runner/sim_runner.h"
#include "platform/sim/frame/simulation.h"

namespace romp {

/// The smallest game that shows what a runner does: in every tick, each player adds their input to a sum.
struct CountingGame {
    struct Input {
        int8_t Step = 0;
        /// Not counted. A stick's direction, for input of the size and restlessness of a real game's.
        int64_t AimX = 0;
        int64_t AimY = 0;

        ROMP_FIELDS(Step, AimX, AimY)
    };

    struct PlayerData {
        std::string Name;

        ROMP_FIELDS(Name)
    };

    /// Counts only when its player has data, and when its number is the next.
    struct CommandCount {
        int32_t Number = 0;

        ROMP_FIELDS(Number)
    };

    struct Score {
        int32_t Step = 0;
        int32_t Sum = 0;
        int32_t Commands = 0;
        int32_t BadCommands = 0;
        int32_t Disconnects = 0;

        ROMP_FIELDS(Step, Sum, Commands, BadCommands, Disconnects)
    };

    struct Scores {
        std::array<Score, MaxPlayers> Of{};

        ROMP_FIELDS(Of)
    };

    /// Raised in every tick in which the player's step is not 0.
    struct EventStepped : PredictedEvent<0> {
        PlayerSlot Player;
        int32_t Sum = 0;

        ROMP_FIELDS(Player, Sum)
    };

    struct EventCounted : SyncedEvent<1> {
        PlayerSlot Player;
        int32_t Number = 0;

        ROMP_FIELDS(Player, Number)
    };

    static RunParameters Parameters(int32_t seed = 1);
    static Score ScoreOf(const SimFrame* frame, PlayerSlot player) {
        return frame->Global<Scores>().Of[player.Index()];
    }
};

/// Plays the game on a runner as a client does: it sends its data at the start and answers every request for input.
struct CountingPlayer {
    explicit CountingPlayer(SimRunner& runner);

    int8_t Step = 0;
    int64_t AimX = 0;
    int64_t AimY = 0;

private:
    Subscription started;
    Subscription polled;
};

}  // namespace romp
