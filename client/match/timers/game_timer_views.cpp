/*
 * Shows the remaining match time in two ways: GameTimerView redraws when an event brings a value,
 * while GameTimerHud works the value out in its own Update. Both format it through
 * MinutesAndSeconds.
 */
#include "client/match/timers/game_timer_views.h"

#include <fmt/core.h>

#include <cstdlib>

#include "client/front_end/menu/ui_main.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/views/sim_events.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/globals.h"

namespace romp {
namespace {

// The sign is written apart because the padding would count it as a digit: -5 gives "-05", where
// {:02} alone gives "-5".
std::string TwoDigits(int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }

std::string MinutesAndSeconds(int seconds) { return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60); }

}  // namespace

void GameTimerView::Start() { ListenToEvent(*this, &GameTimerView::UpdateView); }

void GameTimerView::UpdateView(const EventOnGameTimerTick& event) {
    constexpr int SecondsPerHour = 3600;
    // Whole hours are dropped first, so 3725 becomes 125 and shows as 02:05.
    textView->SetText(MinutesAndSeconds(event.CurrentValue % SecondsPerHour));
    if (plate) plate->SetActive(GetGameInitData(*DefaultRunner().Verified()).GameDuration > 0);
}

void GameTimerHud::Update() {
    if (const SimFrame* frame = DefaultRunner().Verified()) UpdateTimer(*frame);
}

void GameTimerHud::UpdateTimer(const SimFrame& frame) {
    const GameController& controller = frame.Global<GameGlobals>().GameController;
    if (controller.State == GameState::Ended) {
        TimerText->SetText("GAME OVER");
        TimerText->Object().SetActive(false);
        UIMain::Disconnect();
        return;
    }
    // Both sides are floored before the subtraction: with a duration of 60 and a timer at 0.5 the
    // text stays 01:00 until the timer reaches 1.
    const int remaining = FloorToInt(GetGameInitData(frame).GameDuration) - FloorToInt(controller.GameTimer);
    TimerText->SetText(MinutesAndSeconds(remaining));
}

}  // namespace romp
