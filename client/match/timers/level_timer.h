#pragma once

#include <chrono>
#include <cstdint>

#include "platform/engine/ui/graphics/label.h"

namespace romp {

class LevelSaveProvider;
class PlayerViewProvider;

/// A stopwatch that goes by rendered frames.
class LevelTimer : public Component {
public:
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    Duration Value{0};
    /// Raised by the Tick that changes the whole seconds.
    ObserverList<Duration> OnTimerTick;

    static int WholeSeconds(Duration time) { return static_cast<int>(time / std::chrono::seconds{1}); }

    void SetValue(int seconds) { Value = std::chrono::seconds{seconds}; }
    /// Adds the frame's time, to the nearest millisecond.
    void Tick();

private:
    int prevTimerValue = 0;
};

/// Times the local player's run through a course, going on from the time that was saved.
class KeltoRunnerTimer final : public LevelTimer {
public:
    void Activate();
    void Deactivate() { isActive = false; }

    ROMP_FIELDS(levelSaveProvider, playerViewProvider)

private:
    void OnCreate() override;
    void Update() override;

    Ref<LevelSaveProvider> levelSaveProvider;
    Ref<PlayerViewProvider> playerViewProvider;
    bool isActive = false;
};

/// Shows the scene's LevelTimer.
class LevelTimerView final : public Component {
public:
    void UpdateView(LevelTimer::Duration timer);

    ROMP_FIELDS(textField)

private:
    void OnCreate() override;

    Ref<Label> textField;
};

}  // namespace romp
