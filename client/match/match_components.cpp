/*
 * Prepares the current engine for matches: it installs the simulation's game model and then adds
 * the component types, one helper for each group. RegisterMatchComponents runs the helpers in turn
 * on the same registry, with RegisterHudComponents from hud_components.cpp between the characters
 * and the mode views. No type appears in two groups, which is worth keeping when a registration
 * moves from one to another.
 */
#include "client/match/match_components.h"

#include "client/match/briefing/match_briefing.h"
#include "client/match/camera/camera_follow.h"
#include "client/match/camera/camera_rotation.h"
#include "client/match/camera/camera_timeline_controller.h"
#include "client/match/characters/collide_effector_view.h"
#include "client/match/characters/death_burst_view.h"
#include "client/match/characters/player_animation_view.h"
#include "client/match/characters/player_character_view.h"
#include "client/match/characters/player_view_provider.h"
#include "client/match/characters/steered_animation.h"
#include "client/match/characters/team_view.h"
#include "client/match/checkpoint_skin/skin_per_respawn_save.h"
#include "client/match/entry/add_local_players.h"
#include "client/match/entry/connection_manager.h"
#include "client/match/entry/custom_callbacks.h"
#include "client/match/entry/kelto_runner_bootstrap.h"
#include "client/match/entry/local_match.h"
#include "client/match/entry/mode_bootstrap.h"
#include "client/match/entry/room_controller.h"
#include "client/match/falling_floor/floor_tile.h"
#include "client/match/falling_floor/survivors_view.h"
#include "client/match/hud_components.h"
#include "client/match/input/camera_controller_panel.h"
#include "client/match/input/local_input.h"
#include "client/match/input/mouse_locker.h"
#include "client/match/input/ui_controls.h"
#include "client/match/skin_change/skin_in_runtime_handler.h"
#include "client/match/soccer/bot_controller.h"
#include "client/match/soccer/soccer_ball_extras.h"
#include "client/match/soccer/soccer_score_views.h"
#include "client/match/sounds/character_audio_manager.h"
#include "client/match/sounds/character_sound_controller.h"
#include "client/match/sounds/jamp_sound_player.h"
#include "client/match/timers/level_timer.h"
#include "platform/engine/scene/component_registry.h"
#include "platform/views/sim_host.h"
#include "simulation/game_model.h"

namespace romp {
namespace {

void RegisterEntry(ComponentRegistry& registry) {
    registry.Add<AddLocalPlayers>();
    // DisconnectButton, among the results, has an operation of the same name that is tied to its
    // own method.
    registry.Add<ConnectionManager>().Operation("Disconnect", &ConnectionManager::Disconnect);
    registry.Add<CustomCallbacks>();
    registry.Add<FallingFloorBootstrap>();
    registry.Add<KeltoRunnerBootstrap>();
    registry.Add<LevelSaveProvider>();
    registry.Add<LocalMatch>();
    registry.Add<RoomController>();
    registry.Add<SoccerBootstrap>();
}

void RegisterInputAndCamera(ComponentRegistry& registry) {
    registry.Add<CameraControllerPanel>();
    registry.Add<CameraFollow>().Operation("Rotate", &CameraFollow::Rotate);
    registry.Add<CameraRotation>();
    registry.Add<CameraTimelineController>().Operation("AnimationEnded", &CameraTimelineController::AnimationEnded);
    // A scene can hold its own tracker with its own limit. LocalInput takes the one it is given or
    // finds, and adds one with the default of 180 seconds only if there is none.
    registry.Add<InactivityTracker>();
    registry.Add<LocalInput>();
    // Works together with a CameraFollow on the same object. Without one, Escape still locks and
    // frees the pointer.
    registry.Add<MouseLocker>();
    registry.Add<UI_Controls>();
}

void RegisterCharacters(ComponentRegistry& registry) {
    registry.Add<AnimationSlime>()
        .Operation("Initialize", &AnimationSlime::Initialize)
        .Operation("Death", &AnimationSlime::Death);
    registry.Add<BotAnimationView>();
    registry.Add<BotView>();
    registry.Add<CharacterAudioManager>();
    registry.Add<CharacterSoundController>();
    // This type and DeathBurstView are added under a given text, which lacks the View of the class
    // name. Renaming the class leaves that text unchanged.
    registry.Add<CollideEffectorView>("CollideEffector");
    registry.Add<DeathBurstView>("DeathBurst");
    registry.Add<JampSoundPlayer>();
    registry.Add<NickNameView>();
    registry.Add<PlayerAnimationView>();
    registry.Add<PlayerCharacterView>();
    registry.Add<PlayerView>();
    registry.Add<PlayerViewProvider>();
    registry.Add<SkinInRuntimeHandler>();
    registry.Add<SkinInRuntimeUpdateProvider>();
    registry.Add<TeamView>();
}

// Adds the views of soccer and of the falling floor alike, as nothing here asks which mode will be
// played.
void RegisterModeViews(ComponentRegistry& registry) {
    registry.Add<LocalTeamView>();
    registry.Add<MatchBriefing>();

    registry.Add<BotController>();
    // The ball and the goal live in the nested namespace Soccer, unlike the arrow, the circle and
    // the other types around them.
    registry.Add<Soccer::SoccerBall>();
    registry.Add<Soccer::SoccerGoal>();
    registry.Add<SoccerBallArrow>();
    registry.Add<SoccerBallCircle>();
    registry.Add<SoccerBallExtrasSpawner>();
    registry.Add<SoccerGoalBanner>();
    registry.Add<SoccerGoalEffector>();
    registry.Add<SoccerPointsView>();

    registry.Add<FloorController>();
    registry.Add<FloorTile>();
    registry.Add<TileData>();
    // Depends on the simulation for its count: it reads the verified frame and shows 0 while there
    // is none.
    registry.Add<SurvivorsView>();
    registry.Add<TileAnimationController>().Operation("ChangeColor", &TileAnimationController::ChangeColor);
}

}  // namespace

void RegisterMatchComponents(ComponentRegistry& registry) {
    // Components such as LocalInput and SurvivorsView reach the simulation through DefaultRunner,
    // so the host is put in place before they are even registered.
    SimHost::Install(GameModel());
    RegisterEntry(registry);
    RegisterInputAndCamera(registry);
    RegisterCharacters(registry);
    RegisterHudComponents(registry);
    RegisterModeViews(registry);
}

}  // namespace romp
