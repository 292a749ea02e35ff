#pragma once

#include <any>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

#include "platform/sim/assets/asset_database.h"
#include "platform/sim/frame/bit_set.h"
#include "platform/sim/frame/collections.h"
#include "platform/sim/frame/entity_grid.h"
#include "platform/sim/frame/entity_store.h"
#include "platform/sim/frame/frame_events.h"
#include "platform/sim/frame/frame_signals.h"
#include "platform/sim/frame/tick_input.h"
#include "platform/sim/math/fixed.h"
#include "platform/sim/math/sim_random.h"

namespace romp {

struct EntityTemplate;
struct SimulationConfig;

/// What all frames of one match share. None of it changes while the match runs.
struct FrameContext {
    const SimModel& Model;
    const AssetDatabase& Assets;
    const SimulationConfig& Config;
    const SystemList& Systems;
    FrameSignals& Signals;
    Fixed DeltaTime;
    int PlayerCount;
};

/// Raised after the component has been stored, unless it replaced another.
template <class T>
struct OnComponentAdded {
    EntityHandle Entity;
    T& Component;
};

/// Raised just before the component goes, also when its entity is destroyed.
template <class T>
struct OnComponentRemoved {
    EntityHandle Entity;
    T& Component;
};

/// The whole state of a match at one tick. Rolling back is `CopyFrom`.
///
/// A reference to a component stays valid for as long as the frame lives. Every operation accepts a handle that is
/// none or stale, except `Get`, which throws.
class SimFrame {
public:
    /// An empty frame; a `Simulation` makes the first frame of a match.
    SimFrame(const FrameContext& context, int32_t seed);

    int32_t Number() const { return state.Number; }
    /// Seconds per tick.
    Fixed DeltaTime() const { return context.DeltaTime; }
    SimRandom& Random() { return state.Random; }
    const SimModel& Model() const { return context.Model; }

    // Entities and components

    /// None, with a warning, when the frame is full.
    EntityHandle Create();
    /// None, with a warning, when the frame is full or there is no such template.
    EntityHandle Create(AssetRef<EntityTemplate> entityTemplate);
    /// Takes effect at once.
    void Destroy(EntityHandle entity);
    bool Exists(EntityHandle entity) const { return entities.Exists(entity); }

    template <class T>
    bool Has(EntityHandle entity) const {
        return Exists(entity) && entities.Has(stateTypeId<T>, entity.Index);
    }

    template <class T>
    const T* TryGet(EntityHandle entity) const {
        return Has<T>(entity) ? &entities.ComponentAt<T>(entity.Index) : nullptr;
    }
    template <class T>
    T* TryGet(EntityHandle entity) {
        if (!Has<T>(entity)) return nullptr;
        entities.NoteWrite<T>(entity.Index);
        return &entities.ComponentAt<T>(entity.Index);
    }

    template <class T>
    const T& Get(EntityHandle entity) const {
        if (!Has<T>(entity)) ThrowMissing(stateTypeId<T>, entity);
        return entities.ComponentAt<T>(entity.Index);
    }
    template <class T>
    T& Get(EntityHandle entity) {
        T& component = const_cast<T&>(std::as_const(*this).Get<T>(entity));
        entities.NoteWrite<T>(entity.Index);
        return component;
    }

    /// Tells the search structures that `entity`'s component has changed through a reference taken before.
    template <class T>
    void NoteWrite(EntityHandle entity) {
        if (Has<T>(entity)) entities.NoteWrite<T>(entity.Index);
    }

    /// Leaves a component that is already there as it is. True when it was added.
    template <class T>
    bool Add(EntityHandle entity, const T& component = {});
    /// Adds or replaces. True when it was added.
    template <class T>
    bool Set(EntityHandle entity, const T& component);
    template <class T>
    void Remove(EntityHandle entity);

    /// `for (auto [entity, a, b] : frame.Each<A, B>())`
    template <class... Components>
    EntityRange<Components...> Each() {
        return EntityRange<Components...>{entities};
    }
    template <class... Components>
    EntityRange<const Components...> Each() const {
        return EntityRange<const Components...>{entities};
    }

    template <SingletonComponent T>
    T* TrySingleton() {
        return TryGet<T>(Each<T>().First());
    }
    template <SingletonComponent T>
    const T* TrySingleton() const {
        return TryGet<T>(Each<T>().First());
    }
    /// Puts the singleton on an entity of its own, unless the frame has one.
    template <SingletonComponent T>
    void CreateSingleton() {
        if (!TrySingleton<T>()) Add<T>(Create());
    }

    template <class T>
    T& Global() {
        return entities.Global<T>();
    }
    template <class T>
    const T& Global() const {
        return entities.Global<T>();
    }

    // Collections

    template <FrameCollection Collection>
    auto Resolve(Collection& collection) {
        return ViewOf(heap, collection);
    }
    template <FrameCollection Collection>
    auto Resolve(const Collection& collection) const {
        return ViewOf(heap, collection);
    }
    FrameHeap& Heap() { return heap; }

    // Assets

    const AssetDatabase& Assets() const { return context.Assets; }
    const SimMap& Map() const { return context.Assets.Map(); }
    const SimulationConfig& Config() const { return context.Config; }

    // Systems, signals and events

    /// Calls the handlers of the enabled systems, here and now, in system order.
    template <class Signal>
    void Raise(const Signal& signal) {
        for (const auto& [place, handler] : context.Signals.ReceiversOf<Signal>()) {
            if (IsSystemEnabled(place)) static_cast<SignalHandler<Signal>*>(handler)->Handle(*this, signal);
        }
    }

    FrameEvents& Events() { return events; }
    const FrameEvents& Events() const { return events; }

    bool IsSystemEnabled(int place) const { return !state.DisabledSystems.IsSet(place); }
    template <class System>
    bool IsSystemEnabled() const {
        return IsSystemEnabled(PlaceOf(typeid(System)));
    }
    /// These call the system's hook when the setting changes.
    template <class System>
    void EnableSystem() {
        SetSystemEnabled(PlaceOf(typeid(System)), true);
    }
    template <class System>
    void DisableSystem() {
        SetSystemEnabled(PlaceOf(typeid(System)), false);
    }
    void DisableSystem(const SimSystem& system) { SetSystemEnabled(PlaceOf(typeid(system)), false); }

    // Players

    int PlayerCount() const { return context.PlayerCount; }
    InputFlags GetPlayerInputFlags(PlayerSlot player) const {
        return player ? state.PlayerFlags[player.Index()] : InputFlags::PlayerNotPresent;
    }
    bool IsPlayerConnected(PlayerSlot player) const { return player && state.ConnectedPlayers.IsSet(player.Index()); }
    void SetPlayerConnected(PlayerSlot player, bool connected);

    /// The command that the slot sent for this tick, if it is of this kind.
    template <class Command>
    const Command* GetPlayerCommand(PlayerSlot player) const {
        if (!player || !commands[player.Index()].has_value()) return nullptr;
        return std::any_cast<Command>(&commands[player.Index()]);
    }

    /// A copy of the record that the slot's client sent, if it has.
    template <class Record>
    std::optional<Record> GetPlayerData(PlayerSlot player) const {
        if (!player || !playerData[player.Index()]) return std::nullopt;
        return Decode<Record>(*playerData[player.Index()]);
    }
    /// False, with a warning, unless the bytes are a sound record.
    bool SetPlayerData(PlayerSlot player, ByteView record);

    // Searching for entities: derived from the state, never part of it

    /// The physics keeps it up to date with `EntityRange::TakeMoved`, which hears of every entity of which a
    /// placing component (see `PlacingComponent`) has been handed out for writing. A search changes it, so two threads
    /// may not search one frame at once.
    EntityGrid& Grid() const { return grid; }

    // The frame as a whole

    /// The other frame must belong to the same match. Its events and commands are not copied.
    void CopyFrom(const SimFrame& other);
    Bytes Serialize() const;
    /// False, leaving the frame as it was, unless the bytes are a sound frame of this match's level.
    bool Deserialize(ByteView bytes);
    uint64_t Checksum() const;
    /// All state as text, one component to a line.
    std::string Print() const;

private:
    friend class Simulation;

    struct EngineState {
        AssetHandle Map;
        int32_t Number = 0;
        SimRandom Random;
        BitSet<MaxSystems> DisabledSystems;
        BitSet<MaxPlayers> ConnectedPlayers;
        std::array<InputFlags, MaxPlayers> PlayerFlags{};

        ROMP_FIELDS(Map, Number, Random, DisabledSystems, ConnectedPlayers, PlayerFlags)
    };

    [[noreturn]] void ThrowMissing(int type, EntityHandle entity) const;
    void WarnSecondSingleton(int type) const;
    int PlaceOf(const std::type_info& system) const;
    void SetSystemEnabled(int place, bool enabled);
    ByteView WriteTo(Bytes& buffer) const;

    const FrameContext& context;
    EngineState state;
    EntityStore entities;
    FrameHeap heap;
    std::array<std::shared_ptr<const Bytes>, MaxPlayers> playerData;  ///< Never changed in place, so copies share it.
    std::array<std::any, MaxPlayers> commands;
    FrameEvents events;
    mutable EntityGrid grid;
};

template <class T>
bool SimFrame::Add(EntityHandle entity, const T& component) {
    if (!Exists(entity) || Has<T>(entity)) return false;
    if constexpr (SingletonComponent<T>) {
        if (TrySingleton<T>()) {
            WarnSecondSingleton(stateTypeId<T>);
            return false;
        }
    }
    entities.Mark(stateTypeId<T>, entity.Index);
    entities.NoteWrite<T>(entity.Index);
    T& stored = *new (&entities.ComponentAt<T>(entity.Index)) T{component};
    Raise(OnComponentAdded<T>{entity, stored});
    return true;
}

template <class T>
bool SimFrame::Set(EntityHandle entity, const T& component) {
    T* existing = TryGet<T>(entity);
    if (!existing) return Add(entity, component);
    *existing = component;
    return false;
}

template <class T>
void SimFrame::Remove(EntityHandle entity) {
    T* component = TryGet<T>(entity);
    if (!component) return;
    Raise(OnComponentRemoved<T>{entity, *component});
    entities.Unmark(stateTypeId<T>, entity.Index);
}

}  // namespace romp
