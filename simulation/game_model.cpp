/*
 * Assembles the model that tells the simulation engine what the game consists of: its components,
 * asset classes, globals, commands and bot nodes, along with the hooks for finishing a level and
 * for taking in player data and input. The model is built on the first call of `GameModel` and
 * then shared as a constant. The order of the component list matters, and is checked at compile
 * time.
 */
#include "simulation/game_model.h"

#include "platform/sim/assets/entity_template.h"
#include "platform/sim/bots/bot_agent.h"
#include "platform/sim/frame/model_builder.h"
#include "simulation/bots/bot_nodes.h"
#include "simulation/level_checks.h"
#include "simulation/model/bot_components.h"
#include "simulation/model/character_components.h"
#include "simulation/model/character_configs.h"
#include "simulation/model/commands.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/globals.h"
#include "simulation/model/inert_components.h"
#include "simulation/model/level_components.h"
#include "simulation/model/level_object_configs.h"
#include "simulation/model/platform_components.h"
#include "simulation/model/runtime_config.h"
#include "simulation/model/runtime_player.h"
#include "simulation/model/singleton_components.h"

namespace romp {
namespace {

using GameComponents =
    TypeList<BotAgent, BotBlackboard, BotsSpawner, CharacterEventsController, CheckIsGround, CoinComponent,
             CoinsSpawnComponent, CollectibleComponent, CollideEffector, DeathState, DestroyableOnTrigger,
             DestroyerOnTrigger, EntitySpawner, EntitySpawnerByPoints, FallingFloorTileStates, Finished,
             ForceApplicator, ForceReceiver, GridSpawnPoint, Hazard, Health, InputHolder, Knockable, Marketable,
             MovePositionTarget, NickNameHolder, PathHolder, PathPoint, Platform, PlayerID, PlayerLink,
             PlayerPlatformController, Pump, Pumpable, QAnimationState, RespawnAtRandomRespawnPointComp,
             RespawnPosition, RespawnRequest, Rotation, SoccerBall, SoccerGoal, SoccerPathHolder, SoccerPoints,
             SpawnPoint, SprintController, StaminaComponent, StaminaSpawnComponent, Status, TeamMarker, TeamSpawnGrid,
             TransformFollower, VisitedRespawnPointsStorage, Weapon>;

using GameAssets =
    TypeList<BlackboardInitializer, CharacterEventsConfig, ClipData, CoinsSpawnConfig, FallingFloorTileConfig,
             ForceApplicatorConfig, GameControllerData, GameInitData, HfsmRoot, PlatformConfig,
             PlatformControllerConfig, RotationConfig, SprintConfig, StaminaSpawnConfig, WeaponSpec>;

template <class... Types>
constexpr bool IsAlphabetical(TypeList<Types...>) {
    // Compares the names without regard to case. A name that is the beginning of another comes
    // first, as `Pump` does before `Pumpable`.
    return std::ranges::is_sorted(std::array{TypeName<Types>()...}, [](std::string_view a, std::string_view b) {
        // In ASCII this bit separates the cases of a letter: 'C' is 0x43 and becomes 0x63, 'c',
        // while a lower-case letter stays as it is.
        const auto lowerCase = [](char letter) { return letter | 0x20; };
        return std::ranges::lexicographical_compare(a, b, {}, lowerCase, lowerCase);
    });
}
// Inserting or renaming a component can therefore shift the ids of others.
static_assert(IsAlphabetical(GameComponents{}), "A component's id is its place in alphabetical order");

SimModel BuildModel() {
    ModelBuilder builder;
    builder.AddComponents(GameComponents{}).AddAssetClasses(GameAssets{}).AddGlobals<GameGlobals>();

    SimModel& model = builder.Model;
    AddCommandFactoriesUser(model.Commands);
    AddGameBotNodes(model);
    // `FinishLevel` relies on this class too: it looks the level's user asset up as a
    // `GameInitData`.
    model.UserAssetClass = KeyOfType<GameInitData>;
    model.FinishLevel = &FinishLevel;
    // Bytes count as player data only if a whole `RuntimePlayer` can be read from them.
    model.IsPlayerData = [](ByteView bytes) { return RuntimePlayer::FromByteArray(bytes).has_value(); };
    model.ApplyInput = [](SimFrame& frame, int slot, ByteView bytes) {
        // Empty bytes and bytes that do not decode both become a default `Input`, so the slot's
        // input is set in either case and no error leaves this hook.
        SetPlayerInput(frame, slot, bytes.empty() ? Input{} : Decode<Input>(bytes).value_or(Input{}));
    };
    // `model` is a reference into the local builder, so without the move the return would copy it.
    return std::move(model);
}

}  // namespace

const SimModel& GameModel() {
    // A local static is initialised once, even when several threads make the first call, and the
    // reference stays valid until the program shuts down.
    static const SimModel model = BuildModel();
    return model;
}

}  // namespace romp
