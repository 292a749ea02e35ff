/*
 * Turns the end of a match into a sound and a result screen. GameResultController is driven by the
 * simulation's win and lose events and also reports the verdict to analytics. KeltoWinController
 * is driven by the player view provider's OnFinish instead, and reports nothing.
 */
#include "client/match/results/result_controllers.h"

#include "client/match/characters/player_view_provider.h"
#include "meta/services/analytics/analytics_manager.h"
#include "meta/services/sound/audio_system.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/views/sim_events.h"
#include "simulation/model/events.h"

namespace romp {
namespace {

void ReportVerdict(std::string_view eventName) {
    AnalyticsManager::ReportEvent(eventName, EventParameters{}.Add("scene", Scenes().ActiveSceneName()).Text());
}

}  // namespace

void GameResultController::OnCreate() {
    ListenToEvent<EventOnGameWin>(*this, [this](const auto&) { ShowWinScreen(); });
    ListenToEvent<EventOnGameLoose>(*this, [this](const auto&) { ShowLoseScreen(); });
}

void GameResultController::ShowWinScreen() {
    AudioSystem::Play(SoundType::Victory);
    winScreen->Show();
    ReportVerdict("win");
}

void GameResultController::ShowLoseScreen() {
    AudioSystem::Play(SoundType::Fall);
    loseScreen->Show();
    ReportVerdict("lose");
}

void KeltoWinController::OnCreate() {
    // The provider is looked up once, here, and used straight away, so it must be in the scene
    // before this component is created.
    const Ref<PlayerViewProvider> playerViewProvider = Scenes().Find<PlayerViewProvider>();
    Listen(playerViewProvider->OnFinish, &KeltoWinController::ShowWinScreen);
}

void KeltoWinController::ShowWinScreen() {
    AudioSystem::Play(SoundType::Victory);
    winScreen->Show();
}

}  // namespace romp
