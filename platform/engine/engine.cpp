/*
 * Owns the state of one running app and drives it frame by frame. The free accessors reach that
 * state through a thread-local pointer, which building, starting, stepping, pausing, refocusing
 * and destroying an engine set before game code is called. Step first moves the clock and input
 * on, then alternates service phases with object callbacks, and ends with layout, drawing and
 * sound. Object callbacks made here run between BeginFrame and EndFrame of the preference store,
 * so a new entry point that calls objects needs that pair too.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/engine_components.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/calendar.h"
#include "platform/engine/scene/component_registry.h"
#include "platform/engine/scene/guarded.h"
#include "platform/engine/scene/life_cycle.h"
#include "platform/engine/scene/random_source.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/storage/preference_store.h"

namespace romp {
namespace {

// Null until an engine is built or made current on this thread, and again once the current one is
// destroyed.
thread_local Engine* currentEngine = nullptr;

}  // namespace

struct EngineParts {
    struct AddedService {
        std::type_index Type;
        std::unique_ptr<EngineService> Service;
    };

    explicit EngineParts(const EngineSetup& setup)
        : Date(setup.Date),
          Store(setup.PreferencesPath),
          Random(setup.RandomSeed),
          Cache(std::in_place, setup.Assets) {}

    static EngineParts& Current() { return *Engine::Current().parts; }

    // Indexing and rereading the size keep the loop valid when a service adds another, which may
    // reallocate the vector; the newcomer gets the call too. The reference passed on survives, as
    // each service has its own allocation.
    template <class Call>
    void EachService(Call call) {
        // A service may add another.
        for (std::size_t index = 0; index < Services.size(); ++index) Guarded([&] { call(*Services[index].Service); });
    }

    const Calendar& Date;
    PreferenceStore Store;
    RandomSource Random;
    FrameClock Clock;
    Display Surface;
    InputState Input;
    ComponentRegistry Registry;
    // Optional so that the destructor can drop the assets while the other parts still stand;
    // Assets() throws after that.
    std::optional<AssetCache> Cache;
    LifeCycle Objects;
    // Takes a reference to Objects, which must therefore stay declared above it.
    SceneManager OpenScenes{Objects};
    std::unordered_map<const void*, std::shared_ptr<void>> Slots;
    std::vector<AddedService> Services;
    std::vector<std::function<void()>> StartUpHooks;
    // Game time that physics has not covered yet; less than one PhysicsStep once RunPhysics
    // returns.
    double UnsteppedTime = 0;
    bool Focused = true;
    bool Paused = false;
};

const Calendar& DeviceCalendar() { return EngineParts::Current().Date; }
PreferenceStore& Preferences() { return EngineParts::Current().Store; }
RandomSource& RandomNumbers() { return EngineParts::Current().Random; }
const FrameClock& FrameTime() { return EngineParts::Current().Clock; }
Display& AppDisplay() { return EngineParts::Current().Surface; }
InputState& UserInput() { return EngineParts::Current().Input; }
AssetCache& Assets() { return EngineParts::Current().Cache.value(); }
SceneManager& Scenes() { return EngineParts::Current().OpenScenes; }

// Makes the value on first use, once per engine and key. The slot reference stays good even if
// make() asks for another slot, because a rehash of an unordered_map does not move its elements.
void* detail::EngineSlot(const void* key, std::shared_ptr<void> (*make)()) {
    std::shared_ptr<void>& slot = EngineParts::Current().Slots[key];
    if (!slot) slot = make();
    return slot.get();
}

Engine::Engine(const EngineSetup& setup) : parts(std::make_unique<EngineParts>(setup)) {
    MakeCurrent();
    RegisterEngineComponents(parts->Registry);
}

Engine::~Engine() {
    // If another engine is current, this one takes its place for the teardown and then hands it
    // back; if this one was current, none is afterwards.
    Engine* const other = currentEngine == this ? nullptr : currentEngine;
    MakeCurrent();
    parts->Store.BeginFrame();
    // Objects go while services, assets and slots still exist, since their callbacks may use them.
    parts->OpenScenes.DestroyEverything();

    // Each is out of its container before it goes, so that its destructor may still use the engine.
    // Statics and assets go first, since they may hold what a service gave them.
    std::exchange(parts->Slots, {});
    parts->Cache.reset();
    // Newest first, so a service goes before those that were there when it was added. Rechecking
    // for empty also catches one added by a destructor.
    while (!parts->Services.empty()) {
        const std::unique_ptr<EngineService> newest = std::move(parts->Services.back().Service);
        parts->Services.pop_back();
    }
    parts->Store.EndFrame();
    parts.reset();
    currentEngine = other;
}

Engine& Engine::Current() {
    if (!currentEngine) throw std::logic_error("no engine is current on this thread");
    return *currentEngine;
}

void Engine::MakeCurrent() { currentEngine = this; }

ComponentRegistry& Engine::Components() { return parts->Registry; }

void Engine::AddService(const std::type_info& type, std::unique_ptr<EngineService> service) {
    if (FindService(type)) throw std::logic_error("a service was added twice");
    parts->Services.push_back({type, std::move(service)});
}

// Matches the exact type it was added as: a service added as its interface is not found under its
// own class.
EngineService* Engine::FindService(const std::type_info& type) const {
    const auto added = std::ranges::find(parts->Services, std::type_index{type}, &EngineParts::AddedService::Type);
    return added == parts->Services.end() ? nullptr : added->Service.get();
}

void Engine::ThrowMissingService(std::string_view type) {
    throw std::logic_error(fmt::format("the app has no {}", type));
}

void Engine::AddStartUpHook(std::function<void()> hook) { parts->StartUpHooks.push_back(std::move(hook)); }

void Engine::Start(const std::string& firstScene) {
    MakeCurrent();
    parts->Store.BeginFrame();
    // The list is emptied before the first hook runs, so a hook that adds another does not disturb
    // the loop; this Start does not run the added one.
    for (const auto& hook : std::exchange(parts->StartUpHooks, {})) hook();
    parts->OpenScenes.LoadNow(firstScene);
    parts->Objects.StartPending();
    // SetFocused reports only changes, so the objects are told the present state once here.
    parts->Objects.TellFocus(parts->Focused);
    parts->Store.EndFrame();
}

void Engine::Step(double seconds) {
    MakeCurrent();
    LifeCycle& objects = parts->Objects;
    parts->Store.BeginFrame();
    AdvanceClock(seconds);
    parts->Input.BeginFrame();
    parts->OpenScenes.AdvanceLoads();
    objects.StartPending();

    RunPhase(FramePhase::Input);
    RunPhysics();
    RunPhase(FramePhase::BeforeUpdate);
    objects.Update();
    objects.Routines().ResumeDue();
    // Starts what Update and the resumed routines created, before Animate runs.
    objects.StartPending();
    RunPhase(FramePhase::Animate);
    objects.LateUpdate();
    RunPhase(FramePhase::Follow);
    objects.DestroyQueued();
    parts->Store.EndFrame();

    // These use RunServices, not RunPhase: an object created while drawing is not started until
    // the next Step.
    for (const FramePhase phase : {FramePhase::Layout, FramePhase::Draw, FramePhase::DrawOverlay, FramePhase::Sound})
        RunServices(phase);
}

// Now and Delta are capped at LongestFrame while the real pair gets the full time, so a long stall
// does not make the game leap or physics run a long burst of steps.
void Engine::AdvanceClock(double seconds) {
    FrameClock& clock = parts->Clock;
    const double delta = std::min(seconds, FrameClock::LongestFrame);
    clock.Delta = static_cast<float>(delta);
    clock.Now += delta;
    clock.RealDelta = seconds;
    clock.RealNow += seconds;
    ++clock.Frame;
}

// Runs as many whole steps as fit and carries the rest over, so a frame may run none. If
// PhysicsStep were 0.02, a frame of 0.05 s would run two and leave 0.01 s.
void Engine::RunPhysics() {
    for (parts->UnsteppedTime += parts->Clock.Delta; parts->UnsteppedTime >= FrameClock::PhysicsStep;
         parts->UnsteppedTime -= FrameClock::PhysicsStep) {
        parts->Objects.PhysicsStep();
        RunPhase(FramePhase::Physics);
    }
}

void Engine::RunServices(FramePhase phase) {
    parts->EachService([phase](EngineService& service) { service.Run(phase); });
}

void Engine::RunPhase(FramePhase phase) {
    RunServices(phase);
    parts->Objects.StartPending();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(parts->Focused, focused) == focused) return;
    MakeCurrent();
    // Only marks the release, which the next Step carries out, so the focus callbacks below still
    // see the keys as held.
    if (!focused) parts->Input.Interrupt();
    parts->Store.BeginFrame();
    parts->Objects.TellFocus(focused);
    parts->Store.EndFrame();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(parts->Paused, paused) == paused) return;
    MakeCurrent();
    parts->Store.BeginFrame();
    parts->Objects.TellPause(paused);
    parts->EachService([paused](EngineService& service) { service.OnPause(paused); });
    // Saved after the callbacks, so that what objects and services write while pausing is
    // included.
    parts->Store.Save();
    parts->Store.EndFrame();
}

bool Engine::IsFocused() const { return parts->Focused; }

bool Engine::IsPaused() const { return parts->Paused; }

}  // namespace romp
