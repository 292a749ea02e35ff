/*
 * Keeps a frame's state in one block: the globals, then a pool of places for each component type.
 * Bits and versions beside the block say which entities live and which places are filled. Copying,
 * writing, reading and printing go by those bits, so they must be right before component memory is
 * touched.
 */
#include "platform/sim/frame/entity_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/sim/frame/frame_serializer.h"

namespace romp {
namespace {

// Rounds up to a multiple of 8, so that whatever follows starts aligned: 13 becomes 16, and 16
// stays.
size_t Aligned(size_t size) { return (size + 7) & ~size_t{7}; }

size_t PoolSize(const StateType& type) { return Aligned(type.Size * (type.IsSingleton ? 1 : MaxEntities)); }

}  // namespace

EntityStore::EntityStore(const SimModel& model) : model(model) {
    for (const StateType& type : model.Globals) globalsSize += Aligned(type.Size);
    size_t size = globalsSize;
    for (const StateType& type : model.Components) size += PoolSize(type);
    // Left uninitialised: only the globals are constructed below, so a component's place means
    // nothing until its bit is set.
    memory = std::make_unique_for_overwrite<std::byte[]>(size);

    std::byte* next = memory.get();
    for (size_t type = 0; type < model.Globals.size(); ++type) {
        // Takes the current position and moves `next` past it, in the same order and sizes as were
        // summed above.
        globals[type] = std::exchange(next, next + Aligned(model.Globals[type].Size));
        model.Globals[type].Construct(globals[type]);
    }
    for (size_t type = 0; type < model.Components.size(); ++type) {
        components[type] = std::exchange(next, next + PoolSize(model.Components[type]));
    }
}

EntityHandle EntityStore::Create() {
    const auto group = std::ranges::find_if(groups, [](const Group& candidate) { return ~candidate.Alive != 0; });
    if (group == groups.end()) return {};
    // The lowest clear bit: with `Alive` 1011 in binary it is 2, which in group 1 gives index 66.
    const int bit = std::countr_one(group->Alive);
    const int index = static_cast<int>(group - groups.begin()) * 64 + bit;
    group->Alive |= uint64_t{1} << bit;
    // Runs from 1 to `INT32_MAX` and then back to 1, never 0, so the handle of index 0 cannot be
    // mistaken for none.
    versions[index] = versions[index] % INT32_MAX + 1;
    usedIndexes = std::max(usedIndexes, index + 1);
    return HandleAt(index);
}

void EntityStore::Release(EntityHandle entity) {
    // The version stays until `Create` reuses the index; meanwhile the cleared bit alone makes
    // `Exists` false.
    groups[entity.Index / 64].Alive &= ~(uint64_t{1} << entity.Index % 64);
}

std::byte* EntityStore::Place(int type, int index) const {
    const StateType& description = model.Components[type];
    return components[type] + (description.IsSingleton ? 0 : index * description.Size);
}

// `Write` and `Read` both rely on this order to match component data to its place.
template <class Visitor>
void EntityStore::ForEachComponent(Visitor visit) const {
    const int typeCount = static_cast<int>(model.Components.size());
    for (int group = 0; group < UsedGroups(); ++group) {
        for (int type = 0; type < typeCount; ++type) {
            for (uint64_t left = groups[group].Present[type]; left; left &= left - 1) {
                visit(type, group * 64 + std::countr_zero(left));
            }
        }
    }
}

void EntityStore::CopyFrom(const EntityStore& other) {
    // The notes in `moved` describe the old contents, so the next `TakeMoved` must report that it
    // cannot tell.
    everyMoved = true;
    // Taking the larger of the two extents also wipes what only this store had.
    usedIndexes = std::max(usedIndexes, other.usedIndexes);
    // If this store used 130 indexes and the other 70, three groups are copied, the third all
    // zero. Versions are wiped likewise, so both stores go on to create the same handles.
    std::copy_n(other.groups.begin(), UsedGroups(), groups.begin());
    std::copy_n(other.versions.begin(), usedIndexes, versions.begin());
    usedIndexes = other.usedIndexes;
    std::memcpy(memory.get(), other.memory.get(), globalsSize);

    const int typeCount = static_cast<int>(model.Components.size());
    for (int group = 0; group < UsedGroups(); ++group) {
        for (int type = 0; type < typeCount; ++type) {
            const uint64_t present = groups[group].Present[type];
            if (!present) continue;
            const int first = std::countr_zero(present);
            // One span from the first to the last component present, gaps included: bits 3 and 10
            // copy 8 places. A singleton has one bit at most, so just its single place is copied.
            const size_t size = (std::bit_width(present) - first) * model.Components[type].Size;
            std::memcpy(Place(type, group * 64 + first), other.Place(type, group * 64 + first), size);
        }
    }
}

void EntityStore::Write(FrameWriter& writer) const {
    for (size_t type = 0; type < model.Globals.size(); ++type) model.Globals[type].Write(writer, globals[type]);

    writer.Write(usedIndexes);
    for (int index = 0; index < usedIndexes; ++index) writer.Write(versions[index]);
    for (int group = 0; group < UsedGroups(); ++group) {
        writer.Write(groups[group].Alive);
        // The bits go before the components, since `Read` needs them to know which components
        // follow.
        writer.WriteBytes(groups[group].Present.data(), model.Components.size() * sizeof(uint64_t));
    }
    ForEachComponent([&](int type, int index) { model.Components[type].Write(writer, Place(type, index)); });
}

void EntityStore::Read(FrameReader& reader) {
    everyMoved = true;
    for (size_t type = 0; type < model.Globals.size(); ++type) model.Globals[type].Read(reader, globals[type]);

    const auto claimed = reader.Read<int32_t>();
    reader.Require(claimed >= 0 && claimed <= MaxEntities);
    // Stops before a bad count can become `usedIndexes` and drive the loops past the arrays. After
    // any failure the store may be partly filled.
    if (!reader.Ok()) return;
    usedIndexes = claimed;
    for (int index = 0; index < usedIndexes; ++index) {
        reader.Read(versions[index]);
        reader.Require(versions[index] > 0);
    }

    std::array<int, MaxComponentTypes> counts{};
    for (int index = 0; index < usedIndexes; index += 64) {
        Group& group = groups[index / 64];
        reader.Read(group.Alive);
        // No entity may live beyond the count: with 70 indexes, the group from 64 may use bits 0
        // to 5.
        reader.Require(index + static_cast<int>(std::bit_width(group.Alive)) <= usedIndexes);
        for (size_t type = 0; type < model.Components.size(); ++type) {
            reader.Read(group.Present[type]);
            counts[type] += std::popcount(group.Present[type]);
            reader.Require((group.Present[type] & ~group.Alive) == 0);
            // Counted across all groups, because two entities holding a singleton would share one
            // place.
            reader.Require(!model.Components[type].IsSingleton || counts[type] <= 1);
        }
    }
    ForEachComponent([&](int type, int index) {
        if (reader.Ok()) model.Components[type].Read(reader, Place(type, index));
    });
}

void EntityStore::Print(const FrameHeap& heap, Json& out) const {
    for (size_t type = 0; type < model.Globals.size(); ++type) {
        out.Set(model.Globals[type].Name, model.Globals[type].Print(heap, globals[type]));
    }
    ForEachComponent([&](int type, int index) {
        const StateType& description = model.Components[type];
        // Index and version lead the key, as in `5.2` and then the type's name, which tells apart
        // components of the same type.
        out.Members().push_back({fmt::format("{}.{} {}", index, versions[index], description.Name),
                                 description.Print(heap, Place(type, index))});
    });
}

}  // namespace romp
