/*
 * Joins the simulation's maps with the entries of the level list by scene name. The join is built
 * afresh on every call, so callers get their own copies, and a position in the result follows the
 * order of the maps, not that of the level list.
 */
#include "client/front_end/levels/level_selection.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/text/rich_text.h"
#include "platform/sim/assets/asset_database.h"

namespace romp {

std::vector<MapInfo> LevelSelection::GetMapInfos() {
    std::vector<MapInfo> maps;
    for (const std::string& scene : AssetDatabase::LevelNames(Assets().Files()))
        maps.push_back({scene, AssetRef<SimMap>::FromName(scene)});
    return maps;
}

std::vector<LevelAssetMapping> LevelSelection::GetLevelAssetMappings() {
    if (LevelData()) return MappingsOf(*LevelData());
    Log::Error("Level data is null");
    return {};
}

std::vector<LevelAssetMapping> LevelSelection::MappingsOf(const romp::LevelData& levelData) {
    std::vector<LevelAssetMapping> mappings;
    for (const MapInfo& map : GetMapInfos()) {
        // Case is ignored, so "Arena" finds "ARENA". Of several entries for one scene the first
        // wins. A map without an entry is skipped, which moves the later ones down a place.
        const auto level = std::ranges::find(levelData.levels, UpperCase(map.Scene),
                                             [](const auto& listed) { return UpperCase(listed.sceneName); });
        if (level != levelData.levels.end()) mappings.push_back({map, *level});
    }
    return mappings;
}

std::optional<LevelAssetMapping> LevelSelection::FindMapping(AssetRef<SimMap> map) {
    for (LevelAssetMapping& mapping : GetLevelAssetMappings()) {
        // The vector lives only as long as the loop, so the match can be moved out of it.
        if (mapping.MapInfo.Guid == map) return std::move(mapping);
    }
    return std::nullopt;
}

}  // namespace romp
