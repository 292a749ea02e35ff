/*
 * Hands the level list and a default selection to LevelSelection on creation, and starts scene
 * loads behind the loading screen.
 */
#include "client/front_end/menu/level_manager.h"

#include <fmt/core.h>

#include <algorithm>

namespace romp {

void LevelManager::Validate(const Json& json) const {
    // FootballIndex is used as a position, so with 3 there must be at least 4 mappings. Mappings
    // are counted rather than list entries, so a listed level without a map does not help.
    if (!levelData || std::ssize(LevelSelection::MappingsOf(*levelData)) <= FootballIndex)
        json.Fail(fmt::format("levelData must list at least {} levels of assets/levels/", FootballIndex + 1));
}

void LevelManager::OnCreate() {
    // The list goes in first, because the default level is looked up in it.
    LevelSelection::SetLevelData(levelData);
    SelectDefaultLevel();
}

void LevelManager::ConnectOnFirstLogin() {
    // After an online match another level is selected, and progress is saved under the selected one.
    SelectDefaultLevel();
    LoadLevel(DefaultLevelSceneName);
}

void LevelManager::SelectDefaultLevel() {
    const std::vector<LevelAssetMapping> mappings = LevelSelection::GetLevelAssetMappings();
    const auto found =
        std::ranges::find(mappings, DefaultLevelSceneName, [](const auto& mapping) { return mapping.MapInfo.Scene; });
    // The name must match exactly, case included. Without a match the selection is cleared, and
    // SelectedSceneName would then throw.
    LevelSelection::SelectedMapping() = found == mappings.end() ? std::nullopt : std::optional{*found};
}

void LevelManager::LoadLevel(const std::string& scene) {
    // Shown before the load starts, so that UILoading is listening by the first progress report.
    uiLoading->Object().SetActive(true);
    sceneLoader->LoadSceneAsync(scene, LoadMode::Single);
}

}  // namespace romp
