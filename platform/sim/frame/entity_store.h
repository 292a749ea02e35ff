#pragma once

#include <array>
#include <bit>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/sim/frame/bit_set.h"
#include "platform/sim/frame/entity_handle.h"
#include "platform/sim/frame/sim_model.h"

namespace romp {

inline constexpr int MaxEntities = 1024;

/// Entities by index.
using EntitySet = BitSet<MaxEntities>;

/// A frame's entities, components and globals, as plain memory.
///
/// Every component type has a fixed place for every entity, so a component never moves, and one bit per entity says
/// whether it is there. Only the places in use are copied, and the rest are never touched.
class EntityStore {
public:
    explicit EntityStore(const SimModel& model);

    /// Takes the lowest free index; none when all are taken.
    EntityHandle Create();
    /// The entity must have no components left.
    void Release(EntityHandle entity);

    bool Exists(EntityHandle entity) const {
        const auto index = static_cast<uint32_t>(entity.Index);
        return index < MaxEntities && versions[index] == entity.Version && IsAlive(entity.Index);
    }
    EntityHandle HandleAt(int index) const { return {index, versions[index]}; }

    bool Has(int type, int index) const { return (groups[index / 64].Present[type] >> index % 64 & 1) != 0; }
    void Mark(int type, int index) { groups[index / 64].Present[type] |= uint64_t{1} << index % 64; }
    void Unmark(int type, int index) { groups[index / 64].Present[type] &= ~(uint64_t{1} << index % 64); }

    template <class T>
    T& ComponentAt(int index) const {
        return reinterpret_cast<T*>(components[stateTypeId<T>])[SingletonComponent<T> ? 0 : index];
    }

    template <class T>
    T& Global() const {
        return *reinterpret_cast<T*>(globals[stateTypeId<T>]);
    }

    /// The first index from `index` on whose entity has all the components; `MaxEntities` when there is none.
    template <class... Components>
    int NextWith(int index) const {
        for (; index < usedIndexes; index = (index | 63) + 1) {
            const uint64_t matches = Matches<Components...>(index / 64) >> index % 64;
            if (matches) return index + std::countr_zero(matches);
        }
        return MaxEntities;
    }

    /// Notes, for `TakeMoved`, that a component is being handed out for writing.
    template <class T>
    void NoteWrite(int index) const {
        if constexpr (PlacingComponent<T>) {
            moved.Set(index);
            anyMoved = true;
        }
    }
    /// Notes every entity, so that what was written unnoted since the last note is seen by the next `TakeMoved`.
    void NoteEveryEntity() const {
        for (int group = 0; group < UsedGroups(); ++group) moved.Words[group] |= groups[group].Alive;
        anyMoved = true;
    }
    /// Whether `TakeMoved` may have anything to report.
    bool AnyMoved() const { return anyMoved || everyMoved; }
    /// Calls `visit(index)` for each entity noted since the last call that has all the components, by ascending index,
    /// and forgets every note. False, calling nothing, if any entity may have changed unnoted, because the store has
    /// been copied or read since.
    template <class... Components, class Visitor>
    bool TakeMoved(Visitor visit) const {
        if (std::exchange(everyMoved, false)) {
            moved = {};
            anyMoved = false;
            return false;
        }
        // Only indexes in use are ever noted.
        if (!std::exchange(anyMoved, false)) return true;
        for (int group = 0; group < UsedGroups(); ++group) {
            for (uint64_t left = std::exchange(moved.Words[group], 0) & Matches<Components...>(group); left;
                 left &= left - 1) {
                visit(group * 64 + std::countr_zero(left));
            }
        }
        return true;
    }

    /// Calls `visit(index)` for each entity that has all the components and of which `wanted(components...)` holds.
    template <class... Components, class Predicate, class Visitor>
    void Select(Predicate wanted, Visitor visit) const {
        for (int group = 0; group < UsedGroups(); ++group) {
            // Sifting without branches first is several times faster where few entities pass.
            uint64_t chosen = 0;
            [&](const Components*... pools) {
                for (uint64_t left = Matches<Components...>(group); left; left &= left - 1) {
                    const size_t bit = static_cast<unsigned>(std::countr_zero(left));
                    chosen |= uint64_t{wanted(pools[bit]...)} << bit;
                }
            }(&ComponentAt<Components>(group * 64)...);
            for (; chosen; chosen &= chosen - 1) visit(group * 64 + std::countr_zero(chosen));
        }
    }

    /// Calls `visit(index)` for each entity among the 64 from `word` * 64 on whose bit in `among` is set and that
    /// has all the components, by ascending index.
    template <class... Components, class Visitor>
    void ForEachAmong(int word, uint64_t among, Visitor visit) const {
        if (word >= UsedGroups()) return;
        for (uint64_t left = among & Matches<Components...>(word); left; left &= left - 1) {
            visit(word * 64 + std::countr_zero(left));
        }
    }

    void CopyFrom(const EntityStore& other);
    void Write(FrameWriter& writer) const;
    /// Into a store that has never held an entity.
    void Read(FrameReader& reader);
    void Print(const FrameHeap& heap, Json& out) const;

private:
    /// The bits of 64 entities.
    struct Group {
        uint64_t Alive = 0;
        std::array<uint64_t, MaxComponentTypes> Present{};
    };

    template <class... Components>
    uint64_t Matches(int group) const {
        return (groups[group].Alive & ... & groups[group].Present[stateTypeId<Components>]);
    }
    bool IsAlive(int index) const { return (groups[index / 64].Alive >> index % 64 & 1) != 0; }
    int UsedGroups() const { return (usedIndexes + 63) / 64; }
    std::byte* Place(int type, int index) const;
    /// Calls `visit(type, index)` for every component, group by group and then type by type.
    template <class Visitor>
    void ForEachComponent(Visitor visit) const;

    const SimModel& model;
    std::unique_ptr<std::byte[]> memory;
    size_t globalsSize = 0;
    std::array<std::byte*, MaxComponentTypes> globals{};
    std::array<std::byte*, MaxComponentTypes> components{};
    int usedIndexes = 0;  ///< Indexes from here on have never held an entity.
    std::array<Group, MaxEntities / 64> groups{};
    std::array<int32_t, MaxEntities> versions{};
    // Noted through const references too, since that is how an `EntityRange` holds the store.
    mutable EntitySet moved;
    mutable bool anyMoved = false;  ///< Whether `moved` holds any entity.
    mutable bool everyMoved = true;
};

/// Walks the entities that have all the components, by ascending index, yielding each with its components. Entities
/// may be created and destroyed meanwhile: each step goes on to the next index that matches at that moment.
template <class... Components>
class EntityRange {
public:
    explicit EntityRange(const EntityStore& store) : store(store) {}

    struct End {};
    struct Iterator {
        const EntityStore& Store;
        int Index;

        std::tuple<EntityHandle, Components&...> operator*() const {
            NoteWrites();
            return {Store.HandleAt(Index), Store.ComponentAt<std::remove_const_t<Components>>(Index)...};
        }
        void operator++() {
            // Once more on leaving, for what the loop's body wrote after a search that had taken the first note.
            NoteWrites();
            Index = Next(Store, Index + 1);
        }
        bool operator==(End) const { return Index == MaxEntities; }

    private:
        void NoteWrites() const {
            (..., [&] {
                if constexpr (!std::is_const_v<Components>) Store.NoteWrite<Components>(Index);
            }());
        }
    };
    Iterator begin() const { return {store, Next(store, 0)}; }
    End end() const { return {}; }

    /// For searches that run many times a tick: calls `visit(entity, components...)` where `wanted(components...)`
    /// holds. Neither may add or remove anything.
    template <class Predicate, class Visitor>
    void Select(Predicate wanted, Visitor visit) const {
        store.Select<std::remove_const_t<Components>...>(wanted, [&](int index) {
            std::apply(visit, *Iterator{store, index});
        });
    }

    /// Calls `visit(entity, components...)` for each entity that matches and has been noted as moved (see
    /// `EntityStore::TakeMoved`), and forgets all notes. False, calling nothing, if every entity may have moved.
    template <class Visitor>
    bool TakeMoved(Visitor visit) const {
        return store.TakeMoved<std::remove_const_t<Components>...>([&](int index) {
            std::apply(visit, *Iterator{store, index});
        });
    }

    /// False when no entity can have moved since the last `TakeMoved`, so that searches, which mostly find nothing
    /// moved, can tell at once.
    bool AnyMoved() const { return store.AnyMoved(); }

    /// Calls `visit(entity, components...)` for each entity that matches among the 64 from `word` * 64 on whose bit
    /// in `among` is set, by ascending index. The visitor may not add or remove anything.
    template <class Visitor>
    void ForEachAmong(int word, uint64_t among, Visitor visit) const {
        store.ForEachAmong<std::remove_const_t<Components>...>(word, among, [&](int index) {
            std::apply(visit, *Iterator{store, index});
        });
    }

    /// None when no entity matches.
    EntityHandle First() const {
        const int index = Next(store, 0);
        return index == MaxEntities ? EntityHandle{} : store.HandleAt(index);
    }

    int Count() const {
        int count = 0;
        for (Iterator at = begin(); at != end(); ++at) ++count;
        return count;
    }

private:
    static int Next(const EntityStore& store, int index) {
        return store.NextWith<std::remove_const_t<Components>...>(index);
    }

    const EntityStore& store;
};

}  // namespace romp
