/*
 * Drives a match through the states Start, Starting, Running and Ended, doing the work of the
 * current state once per Update. Until the start, ReadyPlayers holds one flag per player index,
 * written by the connect and disconnect signals and by the ready commands, and TryStartGame reads
 * it together with ReadyDeadline. The match then runs either at once or after a countdown,
 * depending on WaitAllPlayersReady. When the match clock reaches its limit, TimerTick raises
 * OnGameEnded, and this system's own handler for that signal sets Ended.
 */
#include "simulation/systems/match/game_controller_system.h"

#include <stdexcept>

#include "platform/sim/frame/sim_frame.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"
#include "simulation/model/game_init_data.h"
#include "simulation/model/globals.h"

namespace romp {
namespace {

constexpr Fixed CountdownSeconds = 3;
constexpr int ReadyPlayersCapacity = 8;
/// How long those who are ready wait for the others. A player who is not ready by then joins the running match as a
/// latecomer does, from wherever its client has got to, so that nobody can hold a room at the start for ever.
constexpr Fixed ReadyWaitSeconds = 15;

void ExecuteCommandsPlayerIsReady(SimFrame& frame, GameGlobals& globals) {
    ForEachCommand<CommandPlayerIsReady>(frame, [&](const CommandPlayerIsReady& command) {
        frame.Resolve(globals.ReadyPlayers).Set({command.Player.Index(), true});
        // Zero means that no wait is running, so the first ready player fixes the deadline and
        // later ones do not push it back. With a DeltaTime of 1/64 s the wait is 15 * 64 = 960
        // ticks, so a first command on tick 100 gives 1060.
        if (globals.ReadyDeadline == 0) {
            globals.ReadyDeadline = frame.Number() + CeilToInt(ReadyWaitSeconds / frame.DeltaTime());
        }
    });
}

// The signal goes out while State still holds Start or Starting; Running is set afterwards.
void StartRunning(SimFrame& frame, GameController& controller) {
    frame.Raise(OnGameStarted{controller});
    controller.State = GameState::Running;
}

void TryStartGame(SimFrame& frame, GameGlobals& globals) {
    // The test for a deadline above zero matters: without it, the unset value 0 would count as
    // long past on every tick.
    const bool hasWaitedEnough = globals.ReadyDeadline > 0 && frame.Number() >= globals.ReadyDeadline;
    for (const auto& [slot, isReady] : frame.Resolve(globals.ReadyPlayers)) {
        if (!isReady && !hasWaitedEnough) return;
    }
    // Without the wait for players there is no countdown either, and the match goes from Start
    // straight to Running.
    if (!GetGameInitData(frame).WaitAllPlayersReady) return StartRunning(frame, globals.GameController);

    frame.Raise(OnGameStarting{globals.GameController});
    globals.GameController.State = GameState::Starting;
}

void UpdateStartTimer(SimFrame& frame, GameGlobals& globals) {
    // Tested before the subtraction, so the match starts on the tick after the one that used up
    // the timer.
    if (globals.StartTimer <= 0) return StartRunning(frame, globals.GameController);

    const int32_t secondBefore = FloorToInt(globals.StartTimer);
    globals.StartTimer -= frame.DeltaTime();
    // The floor changes just after a whole second is passed, and the ceiling then names the second
    // now running. At 1/64 s a tick, the first step takes 3 to about 2.98, the floor falls from 3
    // to 2, and 3 is reported; 2 and 1 follow in the same way.
    if (FloorToInt(globals.StartTimer) != secondBefore) {
        frame.Events().Raise(EventOnStartingTimerTick{.CurrentValue = CeilToInt(globals.StartTimer)});
    }
}

void TimerTick(SimFrame& frame, GameController& controller) {
    const Fixed duration = GetGameInitData(frame).GameDuration;
    // A duration of zero or less sets no limit, so the clock alone never ends such a match.
    if (duration > 0 && controller.GameTimer >= duration) {
        frame.Raise(OnGameEnded{controller});
        frame.Events().Raise(EventOnGameEnded{});
        return;
    }

    const int32_t secondBefore = FloorToInt(controller.GameTimer);
    controller.GameTimer += frame.DeltaTime();
    if (const int32_t second = FloorToInt(controller.GameTimer); second != secondBefore) {
        // Reports the time left, once per whole second: with a duration of 90, the step that
        // brings the timer to 1 reports 89.
        frame.Events().Raise(EventOnGameTimerTick{.CurrentValue = FloorToInt(duration - second)});
    }
}

}  // namespace

void GameControllerSystem::OnInit(SimFrame& frame) {
    auto& globals = frame.Global<GameGlobals>();
    frame.Resolve(globals.ReadyPlayers).Allocate(ReadyPlayersCapacity);
    globals.GameController.GameTimer = 0;
    // The countdown is filled here and not on entering Starting, where UpdateStartTimer only takes
    // time away.
    globals.StartTimer = CountdownSeconds;
    globals.GameMode = GetGameInitData(frame).GameMode;
}

void GameControllerSystem::Update(SimFrame& frame) {
    auto& globals = frame.Global<GameGlobals>();
    switch (globals.GameController.State) {
        // Commands come first, so that a player who reports ready can complete the start check in
        // the same tick. The other states do not read these commands.
        case GameState::Start: ExecuteCommandsPlayerIsReady(frame, globals); return TryStartGame(frame, globals);
        case GameState::Starting: return UpdateStartTimer(frame, globals);
        case GameState::Running: return TimerTick(frame, globals.GameController);
        case GameState::Ended: return;
    }
    throw std::out_of_range("GameController.State");
}

// When the match does not wait for its players, they are entered as ready, so that TryStartGame is
// not held up by them.
void GameControllerSystem::Handle(SimFrame& frame, const OnPlayerConnected& signal) {
    const bool isReady = !GetGameInitData(frame).WaitAllPlayersReady;
    frame.Resolve(frame.Global<GameGlobals>().ReadyPlayers).Set({signal.Player.Index(), isReady});
}

// Removing the entry keeps TryStartGame from waiting for someone who has gone. The deadline stays
// as it was while at least one ready player remains.
void GameControllerSystem::Handle(SimFrame& frame, const OnPlayerDisconnected& signal) {
    auto& globals = frame.Global<GameGlobals>();
    auto readyPlayers = frame.Resolve(globals.ReadyPlayers);
    readyPlayers.RemoveIf([&](const auto& entry) { return entry.Key == signal.Player.Index(); });
    // The wait is for those who are ready. When the last of them has left, it begins again with the next one.
    for (const auto& [slot, isReady] : readyPlayers) {
        if (isReady) return;
    }
    globals.ReadyDeadline = 0;
}

// The signal refers to the controller that TimerTick passed in, so this write changes the state
// that Update switches on.
void GameControllerSystem::Handle(SimFrame& frame, const OnGameEnded& signal) {
    signal.Controller.State = GameState::Ended;
    frame.DisableSystem(*this);
}

}  // namespace romp
