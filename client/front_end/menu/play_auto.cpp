/*
 * Decides where a launch and a press of the play button lead. Start fetches the remote
 * configuration and, if that succeeds, may open the tutorial unasked; a press opens the tutorial
 * if it is still due, and otherwise picks a level. Both go through TryStartTutorial and share its
 * first-login flag, so whichever comes first uses it up.
 */
#include "client/front_end/menu/play_auto.h"

#include "meta/services/analytics/analytics_manager.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/random_source.h"
#include "platform/services/local_services.h"
#include "platform/services/remote_config.h"

namespace romp {
namespace {

constexpr double FetchThrottleSeconds = 60;
constexpr double TutorialDelaySeconds = 0.01;

RemoteConfig& Config() { return Engine::Current().Service<RemoteConfig>(); }

}  // namespace

void PlayAuto::Start() {
    Config().Initialize(ServiceSettings::Current().RemoteConfigClientId, FetchThrottleSeconds);
    Keep(Config().Fetch([this](FetchResult result) {
        // After a failed fetch the tutorial does not open by itself; it waits for the first press
        // of the play button.
        if (result != FetchResult::Success) return Log::Info("Remote configuration: {}", EnumName(result));
        Log::Info("Remote configuration fetched for device {}", Config().DeviceId());
        // Activation comes before the delayed call, which reads its switch from this
        // configuration.
        Config().Activate();
        After(TutorialDelaySeconds, [this] { StartTutorialAutomatically(); });
    }));
}

void PlayAuto::StartTutorialAutomatically() {
    if (!Config().GetBool("tutorial_auto_start", true)) return;
    TryStartTutorial("auto_tuturial_level_start");
}

bool PlayAuto::TryStartTutorial(std::string_view event) {
    if (!UIConnect::IsPlayerFirstLogin()) return false;
    // Cleared before the level loads, so a second call returns false and PlayAutoClick goes on to
    // pick a level.
    UIConnect::SetPlayerFirstLogin(false);
    Log::Info("Playing the obstacle course");
    levelManager->ConnectOnFirstLogin();
    AnalyticsManager::ReportEvent(event);
    return true;
}

void PlayAuto::PlayAutoClick() {
    AnalyticsManager::ReportEvent("auto_play_click");
    if (TryStartTutorial("auto_tuturial_level_click")) return;

    const LevelAssetMapping mapping = PickLevel();
    // Must be set before either route is taken: the online one goes into the selected level, and
    // LevelSaveProvider takes its save key from the selection.
    LevelSelection::SelectedMapping() = mapping;
    // Offline wins when a level allows both, so matchmaking is used only for levels that cannot be
    // played offline.
    if (mapping.IsAvailableOffline()) {
        levelManager->ConnectToOffline(mapping);
    } else {
        levelManager->ConnectToOnline(true);
    }
    AnalyticsManager::ReportEvent("auto_click" + mapping.Level.sceneName);
}

LevelAssetMapping PlayAuto::PickLevel() {
    const std::vector<LevelAssetMapping> mappings = LevelSelection::GetLevelAssetMappings();
    // The draw is made on every press, so that the first-play rule leaves the sequence of later picks unchanged.
    const int picked = RandomNumbers().Integer(LevelManager::FootballIndex, static_cast<int>(mappings.size()));
    if (!UIConnect::IsPlayerNoPlayFootball()) return mappings.at(picked);

    // Clearing the flag makes the fixed choice happen once; later presses return the draw above.
    UIConnect::SetPlayerNoPlayFootball(false);
    // Only the exact value "parkour" leads to position 1. Any other value counts as football and
    // leads to position 3.
    const bool parkour = Config().GetString("first_play", "football") == "parkour";
    Log::Info("Playing {} first", parkour ? "parkour" : "football");
    AnalyticsManager::ReportEvent("auto_football_level");
    return mappings.at(parkour ? LevelManager::ParkourIndex : LevelManager::FootballIndex);
}

}  // namespace romp
