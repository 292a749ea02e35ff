#pragma once

#include <array>

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/game_mode.h"
#include "simulation/model/input.h"

namespace romp {

enum class GameState : int32_t {
    Start = 0,     ///< Waiting for the players to be ready.
    Starting = 1,  ///< Counting down.
    Running = 2,
    Ended = 3,
};
ROMP_ENUM(GameState, Start, Starting, Running, Ended)

struct GameController {
    GameState State = GameState::Start;
    Fixed GameTimer;  ///< Seconds that the match has been running.

    ROMP_FIELDS(State, GameTimer)
};

/// The game's state that belongs to no entity: `frame.Global<GameGlobals>()`.
struct GameGlobals {
    romp::GameMode GameMode{};
    int32_t BotsCount = 0;  ///< Created or taken over so far.
    int32_t ReplacedPlayersCount = 0;
    FrameDictionary<int32_t, bool> ReadyPlayers;  ///< By plain slot number; one entry per connected player.
    Fixed DisconnectTime;
    Fixed StartTimer;  ///< Seconds left of the countdown.
    /// The tick from which the match starts without those who are not ready yet; 0 until the first player is ready.
    int32_t ReadyDeadline = 0;
    romp::GameController GameController;
    std::array<Input, MaxPlayers> input;

    ROMP_FIELDS(GameMode, BotsCount, ReplacedPlayersCount, ReadyPlayers, DisconnectTime, StartTimer, ReadyDeadline,
                GameController, input)
};

inline GameState MatchState(const SimFrame& frame) { return frame.Global<GameGlobals>().GameController.State; }

/// These throw `std::out_of_range` for a slot outside 0 to 5.
const Input& GetPlayerInput(const SimFrame& frame, int player);
/// Folds a received input into the slot, so that a held button counts as pressed only once.
void SetPlayerInput(SimFrame& frame, int player, const Input& received);

}  // namespace romp
