/*
 * Holds one tick's whole simulation state: the engine's own record, the entities, the heap behind
 * their collections and the players' data. The context is given at construction and is not part of
 * a copy or snapshot. Copying, serialising and checksums cover the same state, and the last two
 * share WriteTo, so its byte order also fixes what Deserialize must read. Component types are
 * handled by number, through the functions stored in the model.
 */
#include "platform/sim/frame/sim_frame.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "platform/base/log.h"
#include "platform/sim/assets/entity_template.h"
#include "platform/sim/frame/frame_serializer.h"

namespace romp {
namespace {

/// Leaves room for any match to run on from a snapshot without its tick number overflowing.
constexpr int32_t LastRestorableTick = INT32_MAX / 2;

}  // namespace

SimFrame::SimFrame(const FrameContext& context, int32_t seed)
    : context(context), state{.Map = context.Assets.MapHandle(), .Random = SimRandom{seed}}, entities(context.Model) {
    // Every slot starts as absent until input says otherwise.
    state.PlayerFlags.fill(InputFlags::PlayerNotPresent);
}

EntityHandle SimFrame::Create() {
    const EntityHandle entity = entities.Create();
    if (!entity) Log::Warning("The frame is full ({} entities); nothing was created", MaxEntities);
    return entity;
}

EntityHandle SimFrame::Create(AssetRef<EntityTemplate> entityTemplate) {
    // Looked up before an entity is made, so an unknown id leaves the frame unchanged.
    const EntityTemplate* description = Assets().Find(entityTemplate);
    if (!description) {
        Log::Warning("There is no entity template with the id {:016x}; nothing was created", entityTemplate.Id);
        return {};
    }
    const EntityHandle entity = Create();
    if (!entity) return {};
    description->AddComponents(*this, entity, {});
    if (!description->View.IsNull()) Add(entity, SimView{.Template = entityTemplate});
    return entity;
}

void SimFrame::Destroy(EntityHandle entity) {
    if (!Exists(entity)) return;
    for (size_t type = 0; type < context.Model.Components.size(); ++type) {
        if (entities.Has(static_cast<int>(type), entity.Index)) context.Model.Components[type].Remove(*this, entity);
    }
    // Released last, because each Remove above is still given the handle of a living entity.
    entities.Release(entity);
}

void SimFrame::ThrowMissing(int type, EntityHandle entity) const {
    throw std::logic_error(fmt::format("Entity {} has no {}", entity.Index, context.Model.Components[type].Name));
}

void SimFrame::WarnSecondSingleton(int type) const {
    Log::Warning("The frame already has a {}; the second was refused", context.Model.Components[type].Name);
}

int SimFrame::PlaceOf(const std::type_info& system) const {
    for (size_t place = 0; place < context.Systems.size(); ++place) {
        const SimSystem& candidate = *context.Systems[place];
        // Compares the exact dynamic type, so a class derived from the requested system does not
        // match.
        if (typeid(candidate) == system) return static_cast<int>(place);
    }
    throw std::logic_error(fmt::format("{} is not in the system list", system.name()));
}

void SimFrame::SetSystemEnabled(int place, bool enabled) {
    if (IsSystemEnabled(place) == enabled) return;
    if (enabled) {
        // The bit changes before the callback, so the system already sees its new state there. The
        // early return above keeps a repeated call from running the callback twice.
        state.DisabledSystems.Clear(place);
        context.Systems[place]->OnEnabled(*this);
    } else {
        state.DisabledSystems.Set(place);
        context.Systems[place]->OnDisabled(*this);
    }
}

void SimFrame::SetPlayerConnected(PlayerSlot player, bool connected) {
    if (connected) {
        state.ConnectedPlayers.Set(player.Index());
    } else {
        state.ConnectedPlayers.Clear(player.Index());
    }
}

bool SimFrame::SetPlayerData(PlayerSlot player, ByteView record) {
    // The slot is tested first because the index of no player is -1, which must not reach the
    // array below.
    if (!player || record.empty() || record.size() > MaxRecordBytes || !context.Model.IsPlayerData(record)) {
        Log::Warning("The data of player {} is malformed or too large, and was refused", player.Index());
        return false;
    }
    // A new record replaces the pointer and the old bytes are not edited, so frames that share
    // them through CopyFrom keep their own data.
    playerData[player.Index()] = std::make_shared<const Bytes>(record.begin(), record.end());
    return true;
}

void SimFrame::CopyFrom(const SimFrame& other) {
    if (&other == this) return;
    state = other.state;
    entities.CopyFrom(other.entities);
    // Handles inside the copied components stay valid because the heap is copied with the same
    // blocks and offsets.
    heap = other.heap;
    playerData = other.playerData;
}

ByteView SimFrame::WriteTo(Bytes& buffer) const {
    FrameWriter writer{heap, buffer};
    writer.Write(state);
    for (const auto& record : playerData) {
        // A missing record is written as length 0, which cannot be confused with a real one
        // because SetPlayerData refuses empty records.
        writer.Write(static_cast<uint32_t>(record ? record->size() : 0));
        if (record) writer.WriteBytes(record->data(), record->size());
    }
    entities.Write(writer);
    return writer.Written();
}

Bytes SimFrame::Serialize() const {
    Bytes bytes;
    // The writer leaves spare room at the end of the buffer, and this trims it to the bytes
    // written.
    bytes.resize(WriteTo(bytes).size());
    return bytes;
}

bool SimFrame::Deserialize(ByteView bytes) {
    // Everything is read into a separate frame, so input that fails at any point leaves this one
    // untouched.
    const auto read = std::make_unique<SimFrame>(context, 0);
    FrameReader reader{read->heap, Assets(), bytes};
    reader.Read(read->state);
    // The snapshot must be of the map this frame already uses.
    reader.Require(read->state.Map == state.Map && read->Number() >= 0 && read->Number() <= LastRestorableTick);
    for (int slot = 0; slot < MaxPlayers; ++slot) {
        // After a failure the length reads as 0 and the record is empty, so the loop runs on
        // without effect until the check below.
        const ByteView record = reader.ReadBytes(reader.Read<uint32_t>());
        reader.Require(record.empty() || read->SetPlayerData(PlayerSlot::FromIndex(slot), record));
    }
    read->entities.Read(reader);
    // Bytes left over after the entities count as a failure too.
    if (!reader.ReadEverything()) return false;
    CopyFrom(*read);
    return true;
}

uint64_t SimFrame::Checksum() const {
    thread_local Bytes scratch;
    // The scratch buffer keeps its memory between calls on a thread, so only the returned view is
    // hashed, not stale bytes behind it. Handles are not written, so frames with equal content but
    // different heap layouts get the same checksum.
    const ByteView bytes = WriteTo(scratch);
    return XXH3_64bits(bytes.data(), bytes.size());
}

std::string SimFrame::Print() const {
    Json all = Json::Object();
    // Prints one line per top-level member, which makes two frames easy to compare as text. Player
    // records are not passed on here, though they do count in the checksum.
    all.Set("Engine", PrintState(heap, state));
    entities.Print(heap, all);
    std::string text;
    for (const auto& [name, value] : all.Members()) text += fmt::format("{}: {}\n", name, value.Dump());
    return text;
}

}  // namespace romp
