#include "platform/sim/assets/asset_database.h"

#include <fmt/core.h>

#include <algorithm>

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
    if (const Json* own = level.Find("Assets")) catalogues.push_back(*own);

    auto database = std::make_shared<AssetDatabase>();
    AssetReader reader{model, *database};
    reader.ReadCatalogues(catalogues);
    database->map = std::make_shared<SimMap>(ReadMap(name, level, reader));
    database->mapHandle = map;
    model.FinishLevel(*database, level);
    return database;
}

std::vector<std::string> AssetDatabase::LevelNames(const AssetSource& source) {
    std::vector<std::string> names;
    for (const std::string& path : source.List(LevelFolder)) {
        if (!path.ends_with(Extension)) continue;
        const size_t start = LevelFolder.size() + 1;
        names.push_back(path.substr(start, path.size() - start - Extension.size()));
    }
    return names;
}

std::string AssetDatabase::LevelName(const AssetSource& source, AssetRef<SimMap> map) {
    for (const std::string& name : LevelNames(source)) {
        if (AssetHandle::FromName(name) == map) return name;
    }
    throw JsonError(fmt::format("assets/{}: no level has the id {:016x}", LevelFolder, map.Id));
}

const AssetDatabase::Entry* AssetDatabase::FindEntry(AssetHandle handle) const {
    if (entries.empty()) return nullptr;
    // Rules look assets up all the time, and ids are random: this bisection has no branch to mispredict.
    const Entry* first = entries.data();
    for (size_t count = entries.size(); count > 1; count -= count / 2) {
        first += first[count / 2].Handle.Id <= handle.Id ? count / 2 : 0;
    }
    return first->Handle == handle ? first : nullptr;
}

void AssetDatabase::ThrowMissing(std::string_view className) {
    throw std::logic_error(fmt::format("A reference names no {}", className));
}

}  // namespace romp
