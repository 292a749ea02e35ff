/*
 * Builds the database for one level and answers lookups by handle. Load gathers the shared
 * catalogues and the level's own, has an AssetReader fill the database from them, then reads the
 * map against it. Entries stay sorted by handle, and a table of slots beside them, rebuilt on each
 * insertion, spares lookups a binary search.
 */
#include "platform/sim/assets/asset_database.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "platform/base/json_templates.h"
#include "platform/sim/assets/asset_reader.h"
#include "platform/sim/assets/map_reader.h"

namespace romp {
namespace {

constexpr std::string_view LevelFolder = "levels";
constexpr std::string_view SharedFolders[] = {"settings/simulation", "bots"};
constexpr std::string_view Extension = ".json";

}  // namespace

std::shared_ptr<const AssetDatabase> AssetDatabase::Load(const SimModel& model, const AssetSource& source,
                                                         AssetRef<SimMap> map) {
    JsonTemplates templates{source};
    const std::string name = LevelName(source, map);
    const Json level = templates.Expand(source.ReadJson(fmt::format("{}/{}{}", LevelFolder, name, Extension)));

    std::vector<Json> catalogues;
    for (const std::string_view folder : SharedFolders) {
        for (const std::string& path : source.List(folder))
            catalogues.push_back(templates.Expand(source.ReadJson(path)));
    }
    // The level's own assets are read together with the shared ones, so either may refer to the
    // other, and a name used in both is refused.
    if (const Json* own = level.Find("Assets")) catalogues.push_back(*own);

    auto database = std::make_shared<AssetDatabase>();
    AssetReader reader{model, *database};
    reader.ReadCatalogues(catalogues);
    // The map comes after the catalogues because its references are checked against the database,
    // and FinishLevel comes last, when the map is in place.
    database->map = std::make_shared<SimMap>(ReadMap(name, level, reader));
    database->mapHandle = map;
    model.FinishLevel(*database, level);
    return database;
}

std::vector<std::string> AssetDatabase::LevelNames(const AssetSource& source) {
    std::vector<std::string> names;
    for (const std::string& path : source.List(LevelFolder)) {
        if (!path.ends_with(Extension)) continue;
        // For "levels/arena.json" the start is 7 and the length 17 - 7 - 5 = 5, which gives
        // "arena".
        const size_t start = LevelFolder.size() + 1;
        names.push_back(path.substr(start, path.size() - start - Extension.size()));
    }
    return names;
}

std::string AssetDatabase::LevelName(const AssetSource& source, AssetRef<SimMap> map) {
    // A handle cannot be turned back into a name, so each level's name is made into a handle until
    // one matches.
    for (const std::string& name : LevelNames(source)) {
        if (AssetHandle::FromName(name) == map) return name;
    }
    throw JsonError(fmt::format("assets/{}: no level has the id {:016x}", LevelFolder, map.Id));
}

const AssetDatabase::Entry* AssetDatabase::FindEntry(AssetHandle handle) const {
    // Rules look assets up all the time, several for each character in every tick.
    if (slots.empty()) return nullptr;
    const size_t mask = slots.size() - 1;
    for (size_t slot = handle.Id & mask;; slot = (slot + 1) & mask) {
        const int32_t index = slots[slot];
        // A free slot ends the search, since Insert would have put the handle there. At least half
        // the slots are free, so the loop always ends.
        if (index < 0) return nullptr;
        if (entries[index].Handle == handle) return &entries[index];
    }
}

// The handle must not be present yet; callers check with FindEntry. Pointers to entries are
// invalid afterwards, but the assets they own stay where they are.
void AssetDatabase::Insert(Entry entry) {
    entries.insert(std::ranges::lower_bound(entries, entry.Handle, {}, &Entry::Handle), std::move(entry));
    // The sorted insertion moves the later entries, so the slots are laid out afresh; assets are only added on loading.
    slots.assign(std::bit_ceil(2 * entries.size()), -1);
    // The number of slots is a power of two, so masking replaces a modulo: 3 entries get 8 slots
    // and the mask 7. If two ids both end in 7, the second wraps round to slot 0.
    const size_t mask = slots.size() - 1;
    for (size_t index = 0; index < entries.size(); ++index) {
        size_t slot = entries[index].Handle.Id & mask;
        while (slots[slot] >= 0) slot = (slot + 1) & mask;
        slots[slot] = static_cast<int32_t>(index);
    }
}

void AssetDatabase::ThrowMissing(std::string_view className) {
    throw std::logic_error(fmt::format("A reference names no {}", className));
}

}  // namespace romp
