#pragma once

#include <optional>

#include "client/front_end/levels/level_data.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/per_engine.h"
#include "platform/sim/frame/asset_handle.h"

namespace romp {

struct SimMap;

/// One of the simulation's maps.
struct MapInfo {
    std::string Scene;
    AssetRef<SimMap> Guid;
};

/// A map, and what the level list says of it.
struct LevelAssetMapping {
    romp::MapInfo MapInfo;
    LevelData::Level Level;

    bool IsAvailableOnline() const { return Level.isAvailableOnline; }
    bool IsAvailableOffline() const { return Level.isAvailableOffline; }
    bool IsDevelop() const { return Level.isDevelop; }
    bool HideSessionAfterStart() const { return Level.hideSessionAfterStart; }
};

/// The levels that there are, and the one to play. It lasts across scenes.
class LevelSelection {
public:
    static inline PerEngine<Asset<romp::LevelData>> LevelData;
    static inline PerEngine<std::optional<LevelAssetMapping>> SelectedMapping;

    static void SetLevelData(Asset<romp::LevelData> levelData) { LevelData() = std::move(levelData); }

    // These throw when no mapping is selected.
    static AssetRef<SimMap> SelectedGUID() { return SelectedMapping().value().MapInfo.Guid; }
    static const std::string& SelectedSceneName() { return SelectedMapping().value().Level.sceneName; }

    /// Sorted by scene.
    static std::vector<MapInfo> GetMapInfos();
    /// In the same order, without the maps that have no level. Empty, with an error, when there is no level list.
    static std::vector<LevelAssetMapping> GetLevelAssetMappings();
    static std::vector<LevelAssetMapping> MappingsOf(const romp::LevelData& levelData);

    static std::optional<LevelAssetMapping> FindMapping(AssetRef<SimMap> map);
};

}  // namespace romp
