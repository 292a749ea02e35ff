#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/asset_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/calendar.h"
#include "platform/engine/scene/component_registry.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/storage/preference_store.h"
#include "tests/support/log_capture.h"

namespace romp {

/// A calendar in universal time that moves only when it is told to.
class ManualCalendar final : public Calendar {
public:
    LocalTime Now = *ParseLocalTime("2027-03-10 12:00:00");

    UniversalTime UniversalNow() const override { return UniversalTime{Now.time_since_epoch()}; }
    LocalTime LocalNow() const override { return Now; }
};

/// An engine with no window, in virtual time, driven by the same input events as a real one. It reads
/// the shipped assets, under whatever is added to `Files`. An exception in a callback fails the test.
///
/// Whatever steps it also makes it the current engine, so Scenes() and the rest then refer to it.
class TestEngine {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Two that are given the same `preferencesPath` in turn are one app, restarted.
    explicit TestEngine(std::string preferencesPath = {}, std::uint64_t randomSeed = 1);
    virtual ~TestEngine() = default;

    MemoryAssetSource Files{&ShippedAssets()};
    ManualCalendar Date;  ///< Moves on with every frame.
    LogCapture Logged;
    bool ExpectsExceptions = false;

    Engine& Get() { return engine; }

    template <class T>
    OperationList<T> Register() {
        return engine.Components().Add<T>();
    }

    /// Writes a scene from its objects, given as a JSON array.
    void AddScene(const std::string& name, std::string_view objects);
    /// Starts the app in such a scene, or replaces the open ones with it, and runs a frame.
    void Open(std::string_view objects, const std::string& name = "Test");

    /// The object of that name, active or not. Throws when there is none.
    SceneObject& Object(std::string_view name);

    /// The first T, active or not. Throws when there is none.
    template <class T>
    T& The() {
        engine.MakeCurrent();
        return *Ref<T>{Scenes().Find<T>(Search::IncludeInactive)};
    }

    virtual void Step(int frames = 1);
    void RunFor(double seconds);
    /// False when `condition` has not come true within that much virtual time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    // Each of these runs the frames in which its input is seen. Positions are pixels from the bottom left.

    void Send(InputEvent event);
    void Hold(Key key) { Send(KeyEvent{key, true}); }
    void Release(Key key) { Send(KeyEvent{key, false}); }
    void Press(Key key);
    void Type(std::string text) { Send(TextEvent{std::move(text)}); }
    void MoveMouse(Vector2 position);
    void Click(Vector2 position);
    void TouchDown(Vector2 position, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Began, position}); }
    void TouchMove(Vector2 position, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Moved, position}); }
    void TouchUp(Vector2 position, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Ended, position}); }
    void Tap(Vector2 position, int finger = 0);
    void Swipe(Vector2 from, Vector2 to, int frames = 10, int finger = 0);

private:
    Subscription watchingForExceptions;
    Engine engine;
};

}  // namespace romp
