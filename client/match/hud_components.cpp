/*
 * Adds the component types that surround a match's characters to a registry, in groups by area.
 * RegisterHudComponents is the way in from other files: it hands the same registry to one helper
 * for each group, then adds the last two types itself. Where a type has an Operation, a text name
 * is tied to one of its methods. The compiler does not compare that text with the method, so
 * renaming one leaves the other as it was.
 */
#include "client/match/hud_components.h"

#include "client/front_end/levels/level_save_provider.h"
#include "client/match/characters/player_view_provider.h"
#include "client/match/checkpoint_skin/skin_per_checkpoints_view.h"
#include "client/match/checkpoint_skin/skin_per_respawn_save.h"
#include "client/match/checkpoints/respawn_platform.h"
#include "client/match/checkpoints/respawn_points_visits.h"
#include "client/match/checkpoints/respawn_position_particle_spawner.h"
#include "client/match/checkpoints/respawn_window.h"
#include "client/match/pickups/particle_optimizer.h"
#include "client/match/pickups/physic_lava_ball_view.h"
#include "client/match/pickups/spawn_area_markers.h"
#include "client/match/pickups/stamina.h"
#include "client/match/results/battle_pass_xp_provider.h"
#include "client/match/results/coins_provider.h"
#include "client/match/results/empty_lose_screen.h"
#include "client/match/results/result_controllers.h"
#include "client/match/settings/ui_game_settings.h"
#include "client/match/skin_change/skin_in_runtime_update_provider.h"
#include "client/match/timers/game_timer_views.h"
#include "client/match/timers/level_timer.h"
#include "client/match/timers/start_countdown_view.h"
#include "client/match/tutorial/tutorial_manager.h"
#include "platform/engine/scene/component_registry.h"

namespace romp {
namespace {

void RegisterTimers(ComponentRegistry& registry) {
    registry.Add<StartCountdownView>();
    registry.Add<GameTimerView>();
    registry.Add<GameTimerHud>();
    registry.Add<KeltoRunnerTimer>();
    registry.Add<LevelTimerView>();
}

void RegisterResults(ComponentRegistry& registry) {
    registry.Add<CoinsProvider>();
    registry.Add<CoinsView>();
    // These three work as a set. CoinsProvider looks for the holder when it is created, CoinsView
    // listens to the provider, and a Coin flies to the point that the provider hands out.
    registry.Add<UiCoinMovePointHolder>();
    // Coins grant their experience through this type's static GainXP, which does nothing in a
    // scene that lacks the component.
    registry.Add<BattlePassXPProvider>();
    registry.Add<GameResultScreen>();
    registry.Add<GameResultController>();
    registry.Add<KeltoWinController>();
    // Both operations hang on the one registration of the type, as the second call continues from
    // the result of the first.
    registry.Add<EmptyLoseScreen>().Operation("Show", &EmptyLoseScreen::Show).Operation("Hide", &EmptyLoseScreen::Hide);
    registry.Add<DisconnectButton>().Operation("Disconnect", &DisconnectButton::Disconnect);
}

void RegisterCheckpoints(ComponentRegistry& registry) {
    registry.Add<RespawnPlatform>();
    registry.Add<RespawnPointsProvider>();
    registry.Add<RespawnPointsVisitsCounter>();
    registry.Add<RespawnPointsVisitsView>();
    registry.Add<RespawnPositionParticleSpawner>();
    registry.Add<RespawnWindow>().Operation("OnAdForSkipUnSuccess", &RespawnWindow::OnAdForSkipUnSuccess);
    registry.Add<SkinPerRespawnSaveProvider>();
    registry.Add<SkinPerCheckpointsProvider>();
    registry.Add<SkinPerCheckpointsView>();
    registry.Add<SkinIconReveal>();
}

void RegisterPickups(ComponentRegistry& registry) {
    // PickUp is inherited, so this is a pointer to a member of Pickup, not of Coin. Calling it by
    // name twice does no harm, since Pickup ignores every call after the first.
    registry.Add<Coin>().Operation("PickUp", &Coin::PickUp);
    registry.Add<CoinPrefab>().Operation("DestroyPrefab", &CoinPrefab::DestroyPrefab);
    registry.Add<Stamina>().Operation("PickUp", &Stamina::PickUp);
    registry.Add<StaminaPrefab>().Operation("DestroyPrefab", &StaminaPrefab::DestroyPrefab);
    // The two areas add no members to SpawnAreaMarker. Their types alone tell a place for coins
    // from a place for stamina, so each needs a registration of its own.
    registry.Add<CoinsSpawnArea>();
    registry.Add<StaminaSpawnArea>();
    registry.Add<PhysicLavaBallView>();
    registry.Add<ParticleOptimizer>();
}

void RegisterTutorial(ComponentRegistry& registry) {
    registry.Add<TutorialManager>();
    registry.Add<TutorialZone>();
    registry.Add<UI_Tutorial>();
    registry.Add<TutorialHand>();
    registry.Add<PlayerMoveTutorialView>();
    registry.Add<PlayerTurnTutorialView>();
    registry.Add<PlayerJumpTutorialView>();
    registry.Add<PlayerSprintTutorialView>();
    registry.Add<PathTargetArrow>();
}

}  // namespace

void RegisterHudComponents(ComponentRegistry& registry) {
    RegisterTimers(registry);
    RegisterResults(registry);
    RegisterCheckpoints(registry);
    RegisterPickups(registry);
    RegisterTutorial(registry);
    registry.Add<ControlsController>();
    // EmptyLoseScreen has operations of the same two names, each tied to its own type's methods.
    registry.Add<UIGameSettings>().Operation("Show", &UIGameSettings::Show).Operation("Hide", &UIGameSettings::Hide);
}

}  // namespace romp
