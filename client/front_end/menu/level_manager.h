#pragma once

#include "client/front_end/connection/ui_connect.h"
#include "client/front_end/levels/level_selection.h"
#include "client/front_end/loading/ui_loading.h"

namespace romp {

/// Hands the level list to LevelSelection, and owns the two roads from the menu into a level.
class LevelManager final : public Component {
public:
    /// The places among the level mappings that the play button addresses. Random picks are from the football level on.
    static constexpr int ParkourIndex = 1;
    static constexpr int FootballIndex = 3;

    /// Into the selected level, through matchmaking.
    void ConnectToOnline(bool isAuto) { uiConnect->OnConnectClicked(isAuto); }
    void ConnectToOffline(const LevelAssetMapping& mapping) { LoadLevel(mapping.MapInfo.Scene); }
    /// Into the default level, which is the tutorial.
    void ConnectOnFirstLogin();

    ROMP_FIELDS(levelData, DefaultLevelSceneName, sceneLoader, uiConnect, uiLoading)

    void Validate(const Json& json) const;

private:
    void OnCreate() override;
    void SelectDefaultLevel();
    void LoadLevel(const std::string& scene);

    Asset<LevelData> levelData;
    std::string DefaultLevelSceneName;
    Ref<SceneLoader> sceneLoader;
    Ref<UIConnect> uiConnect;
    Ref<UILoading> uiLoading;
};

}  // namespace romp
