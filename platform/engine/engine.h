#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/base/fields.h"
#include "platform/engine/scene/engine_service.h"
#include "platform/engine/scene/geometry.h"

namespace romp {

class AssetSource;
class Calendar;
class ComponentRegistry;
struct EngineParts;

/// What an engine takes from the world outside. What is borrowed must outlive it.
struct EngineSetup {
    const AssetSource& Assets;
    const Calendar& Date;
    std::string PreferencesPath;  ///< Empty to keep them in memory.
    std::uint64_t RandomSeed = 0;
};

/// The surface that the app is shown on. The host sets its size and honours the rest.
struct Display {
    Vector2 Size{1280, 720};  ///< In pixels.
    int TargetFrameRate = 60;
    bool KeepAwake = false;
};

/// The current engine's display.
Display& AppDisplay();

/// Owns everything of one running app. A host (a window, or a test) posts input to it and steps it.
///
/// Game code reaches its parts through functions such as Scenes(), Assets(), Preferences(), UserInput()
/// and FrameTime(). They refer to the thread's current engine: the one last built, stepped or made current.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    Engine(const Engine&) = delete;
    /// Destroys every object, with its callbacks, and saves the preferences.
    ~Engine();

    static Engine& Current();
    void MakeCurrent();

    /// Holds the engine layer's own components from the start.
    ComponentRegistry& Components();

    /// Adds a service that can then be found as T, which may be its interface.
    template <class T>
    T& AddService(std::unique_ptr<T> service) {
        T& added = *service;
        AddService(typeid(T), std::move(service));
        return added;
    }

    template <class T>
    T* FindService() const {
        return static_cast<T*>(FindService(typeid(T)));
    }

    /// The service added as T. One with a default constructor is added on first use.
    template <class T>
    T& Service() {
        if (T* service = FindService<T>()) return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            return AddService(std::make_unique<T>());
        } else {
            ThrowMissingService(TypeName<T>());
        }
    }

    /// Hooks run in Start, in the order of adding, before the first scene loads.
    void AddStartUpHook(std::function<void()> hook);
    void Start(const std::string& firstScene);

    /// Runs one frame, `seconds` after the previous one. Throws if a scene cannot be loaded.
    void Step(double seconds);

    /// Losing focus releases every key and touch.
    void SetFocused(bool focused);
    /// The host does not step a paused app. Pausing saves the preferences.
    void SetPaused(bool paused);
    bool IsFocused() const;
    bool IsPaused() const;

private:
    friend struct EngineParts;

    void AddService(const std::type_info& type, std::unique_ptr<EngineService> service);
    EngineService* FindService(const std::type_info& type) const;
    [[noreturn]] static void ThrowMissingService(std::string_view type);

    void AdvanceClock(double seconds);
    void RunPhysics();
    void RunServices(FramePhase phase);
    void RunPhase(FramePhase phase);

    std::unique_ptr<EngineParts> parts;
};

}  // namespace romp
