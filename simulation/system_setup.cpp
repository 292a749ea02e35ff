/*
 * Builds the fixed, ordered list of systems that makes up the simulation. CreateSystems names the
 * types and CreateInOrder turns them into objects. A system's place decides what it finds: what an
 * earlier place writes is there for later ones in the same tick, while an earlier place sees what
 * a later one wrote a tick afterwards. Places without a facility hold a system that overrides
 * nothing.
 */
#include "simulation/system_setup.h"

#include "platform/sim/assets/entity_template_system.h"
#include "platform/sim/frame/player_connection_system.h"
#include "platform/sim/navigation/navigation_system.h"
#include "platform/sim/physics/physics_system.h"
#include "simulation/bots/ai_system.h"
#include "simulation/bots/bots_replace_system.h"
#include "simulation/bots/bots_spawn_system.h"
#include "simulation/systems/character/character_events_system.h"
#include "simulation/systems/character/check_is_ground_system.h"
#include "simulation/systems/character/movement_system.h"
#include "simulation/systems/character/navigation_link_jump_system.h"
#include "simulation/systems/character/player_input_system.h"
#include "simulation/systems/character/sprint_system.h"
#include "simulation/systems/character/up_system.h"
#include "simulation/systems/falling_floor/falling_floor_game_mode_system.h"
#include "simulation/systems/falling_floor/falling_floor_system.h"
#include "simulation/systems/falling_floor/falling_floor_tile_system.h"
#include "simulation/systems/level_objects/contact_systems.h"
#include "simulation/systems/level_objects/entity_spawn_system.h"
#include "simulation/systems/level_objects/rotation_system.h"
#include "simulation/systems/level_objects/time_lapsed_system.h"
#include "simulation/systems/level_objects/transform_follow_system.h"
#include "simulation/systems/match/components_added_removed_system.h"
#include "simulation/systems/match/disconnect_system.h"
#include "simulation/systems/match/game_controller_system.h"
#include "simulation/systems/match/player_skin_update_system.h"
#include "simulation/systems/pickups/coins_spawn_system.h"
#include "simulation/systems/pickups/stamina_spawn_system.h"
#include "simulation/systems/platforms/platform_systems.h"
#include "simulation/systems/platforms/rider_systems.h"
#include "simulation/systems/respawn/life_systems.h"
#include "simulation/systems/respawn/respawn_system.h"
#include "simulation/systems/soccer/soccer_game_mode_system.h"
#include "simulation/systems/spawning/mode_spawn_systems.h"

namespace romp {
namespace {

/// Holds a place for an optional facility that this engine does without, so that the other places keep their numbers.
class VacantPlace final : public SimSystem {};

// The order of the template arguments is the order of the result, because a fold over the comma
// operator evaluates from left to right. Each type is default-constructed, so a system in the list
// must not need constructor arguments.
template <class... Systems>
SystemList CreateInOrder() {
    SystemList systems;
    (systems.push_back(std::make_unique<Systems>()), ...);
    return systems;
}

}  // namespace

// Every call builds new objects, so two lists share no system instance. The numbers beside the
// types count from 0 and are kept by hand: a type inserted in the middle shifts every place after
// it.
SystemList SystemSetup::CreateSystems() {
    // Platforms move at 1 and 2, while contacts with them are recorded at 19 and 22, so a contact
    // made in this tick carries the character in the next. Input is handed over at 17, ahead of
    // the move that reads it at 19. The top speed set at 20 therefore applies to the next tick's
    // move. Falls and landings are looked for at 23 and 33, once the move has updated the mover.
    return CreateInOrder<               //
        PlatformTimeAccumulatorSystem,  // 0
        PlatformMovementSystem,         // 1
        PlatformRotationSystem,         // 2
        PlatformMovementResetSystem,    // 3
        PlatformInertiaSystem,          // 4
        PlatformFollowSystem,           // 5
        VacantPlace,                    // 6: for culling
        PhysicsSystem,                  // 7
        VacantPlace,                    // 8: for debug commands
        EntityTemplateSystem,           // 9
        PlayerConnectionSystem,         // 10
        NavigationSystem,               // 11
        ComponentsAddedRemovedSystem,   // 12
        TimeLapsedSystem,               // 13
        KeltoPlayerSpawnSystem,         // 14
        SoccerPlayerSpawnSystem,        // 15
        FallingFloorPlayerSpawnSystem,  // 16
        PlayerInputSystem,              // 17
        NavigationLinkJumpSystem,       // 18
        MovementSystem,                 // 19
        SprintSystem,                   // 20
        DisconnectSystem,               // 21
        UpSystem,                       // 22
        CharacterEventsSystem,          // 23
        GameControllerSystem,           // 24
        EntitySpawnSystem,              // 25
        AISystem,                       // 26
        BotsSpawnSystem,                // 27
        BotsReplaceSystem,              // 28
        VacantPlace,                    // 29: for a bot debugger
        FallingFloorCoinsSpawnSystem,   // 30
        SoccerCoinsSpawnSystem,         // 31
        StaminaSpawnSystem,             // 32
        CheckIsGroundSystem,            // 33
        RespawnSystem,                  // 34
        DeathSystem,                    // 35
        FinishSystem,                   // 36
        VisitRespawnPointsSystem,       // 37
        RotationSystem,                 // 38
        TransformFollowSystem,          // 39
        PlayerSkinUpdateSystem,         // 40
        EntityDestroySystem,            // 41
        SoccerGameModeSystem,           // 42
        ForceApplicationSystem,         // 43
        CollideEffectSystem,            // 44
        FallingFloorGameModeSystem,     // 45
        FallingFloorSystem,             // 46
        FallingFloorTileSystem          // 47
        >();
}

}  // namespace romp
