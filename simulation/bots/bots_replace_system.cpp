/*
 * Turns a leaving player's character into a bot by taking off its PlayerLink and adding the bot
 * components. The agent is added without a graph; AISystem starts it when it finds no root.
 */
#include "simulation/bots/bots_replace_system.h"

#include "platform/sim/bots/bot_agent.h"
#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/character_components.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/globals.h"

namespace romp {
namespace {

void ConvertPlayerIntoBot(SimFrame& frame, EntityHandle character) {
    auto& globals = frame.Global<GameGlobals>();
    frame.Add<BotAgent>(character);
    frame.Add<BotBlackboard>(character);
    // The path components must match the mode, since the nodes for course and soccer read
    // different ones and fetch them without a check.
    if (globals.GameMode == GameMode::Soccer) {
        frame.Add<SoccerPathHolder>(character);
        frame.Add<MovePositionTarget>(character);
    } else {
        frame.Add<PathHolder>(character);
    }
    ++globals.BotsCount;
    ++globals.ReplacedPlayersCount;
}

}  // namespace

void BotsReplaceSystem::Handle(SimFrame& frame, const OnPlayerDisconnected& signal) {
    const int32_t limit = GetGameInitData(frame).BotsSpawnData.MaxReplacedPlayers;
    // With a limit of 2, the third character is left as it is. A player without a character uses
    // up none of the limit.
    if (frame.Global<GameGlobals>().ReplacedPlayersCount >= limit) return;

    if (const EntityHandle character = CharacterOf(frame, signal.Player)) {
        frame.Remove<PlayerLink>(character);
        ConvertPlayerIntoBot(frame, character);
    }
}

}  // namespace romp
