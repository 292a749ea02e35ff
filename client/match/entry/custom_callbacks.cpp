/*
 * Listens to the runner and the log while the component is enabled, and passes on what they tell.
 * Checksum errors and logged errors go to analytics, a resync goes to the log alone, and a game
 * start sends the scene's own player record if it has one.
 */
#include "client/match/entry/custom_callbacks.h"

#include "meta/services/analytics/analytics_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/guarded.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/views/sim_host.h"
#include "simulation/model/runtime_player.h"

namespace romp {

void CustomCallbacks::OnEnable() {
    SimRunner& runner = DefaultRunner();
    ListenWhileEnabled(runner.OnGameStarted, &CustomCallbacks::OnGameStarted);
    ListenWhileEnabled(runner.OnGameResynced, OnGameResynced);
    ListenWhileEnabled(runner.OnChecksumError, OnChecksumError);
    ListenWhileEnabled(Log::OnMessage(), HandleLog);
}

void CustomCallbacks::OnGameStarted() const {
    SimRunner& runner = DefaultRunner();
    // Without PlayerData nothing is sent, which leaves the records to AddLocalPlayers.
    if (!PlayerData || runner.IsPaused) return;
    const RuntimePlayer record =
        RuntimePlayer::FitToSend({AssetRef<EntityTemplate>::FromName(PlayerData->CharacterPrototype),
                                  PlayerData->PlayerName, PlayerData->BodyId});
    for (const PlayerSlot player : runner.LocalPlayers()) {
        Log::Info("CustomCallbacks - sending player: {}", player.Index());
        runner.SendPlayerData(player, record);
    }
}

void CustomCallbacks::OnGameResynced() {
    // There may be no verified frame, and then the resync goes unlogged.
    if (const SimFrame* frame = DefaultRunner().Verified())
        Log::Info("Detected Resync. Verified tick: {}", frame->Number());
}

void CustomCallbacks::OnChecksumError(const ChecksumError& error) {
    AnalyticsManager::ReportEvent(
        "checksum_error",
        EventParameters{}.Add("error_message", error.Text).Add("frames_count", std::ssize(error.Frames)).Text());
}

void CustomCallbacks::HandleLog(LogLevel level, std::string_view message) {
    // Lower levels stop here, so the Info lines that this class logs do not come back as reports.
    if (level != LogLevel::Error) return;
    // The prefix tells an exception from a plain error and is cut off before reporting. The prefix
    // followed by "boom" becomes "Exception: boom", while a plain "disk full" becomes "Error: disk
    // full".
    const bool isException = message.starts_with(ExceptionLogPrefix);
    if (isException) message.remove_prefix(ExceptionLogPrefix.size());
    const std::string_view identifier = isException ? "Exception" : "Error";
    // The line break is where a stack trace would follow; the log has none.
    AnalyticsManager::ReportError(identifier, fmt::format("{}: {}\n", identifier, message));
}

}  // namespace romp
