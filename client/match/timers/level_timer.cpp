/*
 * Adds up frame times and shows them as whole seconds. KeltoRunnerTimer decides in which frames
 * Tick runs, Tick raises OnTimerTick, and LevelTimerView redraws on that signal.
 */
#include "client/match/timers/level_timer.h"

#include <cmath>

#include "client/front_end/levels/level_save.h"
#include "client/front_end/levels/level_save_provider.h"
#include "client/match/characters/player_view_provider.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

void LevelTimer::Tick() {
    Value += std::chrono::milliseconds{std::llround(FrameTime().Delta * 1000.0)};
    const int seconds = WholeSeconds(Value);
    // The exchange stores the new second and yields the old one, so the step from 1.99 to 2.01
    // raises once and later frames within second 2 stay silent. SetValue leaves prevTimerValue
    // alone, so a loaded time of 40 seconds is announced by the next Tick.
    if (std::exchange(prevTimerValue, seconds) != seconds) OnTimerTick.Raise(Value);
}

void KeltoRunnerTimer::OnCreate() {
    if (playerViewProvider->PlayerView()) {
        isActive = true;
    } else {
        Listen(playerViewProvider->OnPlayerInstantiated, &KeltoRunnerTimer::Activate);
    }
    Listen(playerViewProvider->OnFinish, &KeltoRunnerTimer::Deactivate);
}

void KeltoRunnerTimer::Update() {
    if (isActive) Tick();
}

void KeltoRunnerTimer::Activate() {
    SetValue(levelSaveProvider->CurrentTimeInSeconds());
    isActive = true;
}

void LevelTimerView::OnCreate() {
    const Ref<LevelTimer> levelTimer = Scenes().Find<LevelTimer>();
    Listen(levelTimer->OnTimerTick, &LevelTimerView::UpdateView);
    // The signal comes only when a second changes, so the current value is drawn at once.
    UpdateView(levelTimer->Value);
}

void LevelTimerView::UpdateView(LevelTimer::Duration timer) {
    textField->SetText(FormatRunTime(LevelTimer::WholeSeconds(timer)));
}

}  // namespace romp
