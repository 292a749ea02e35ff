#pragma once

#include "client/front_end/menu/level_manager.h"
#include "platform/engine/scene/object_template.h"
#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// The level list: a card for each level that can be played online, with friends, or offline.
class UISelectLevelModal final : public Component {
public:
    void SetFriendsMode(bool friends);
    void SetConnectionMode(bool onlineMode);

    void OnLevelContinue(const LevelAssetMapping& mapping);
    void OnNewGame(const LevelAssetMapping& mapping);

    ROMP_FIELDS(levelManager, cardTemplate, levelContainer, selectLevelModal, fastConnectButton, title, isOnline,
                isFriends)

private:
    void OnEnable() override;
    void DisplayLevels();

    Ref<LevelManager> levelManager;
    Asset<ObjectTemplate> cardTemplate;  ///< A SelectLevelView.
    Ref<SceneObject> levelContainer;
    Ref<SceneObject> selectLevelModal;
    Ref<SceneObject> fastConnectButton;
    Ref<Label> title;
    bool isOnline = false;
    bool isFriends = false;
    std::vector<Subscription> cardPresses;
};

/// Opens the level list in each of its modes.
class ConnectionModeUIController final : public Component {
public:
    void ShowOnlineLevelsWindow() { ShowWindow(true, false); }
    void ShowOnlineFriendsLevelsWindow() { ShowWindow(true, true); }
    void ShowOfflineLevelsWindow() { ShowWindow(false, false); }

    ROMP_FIELDS(uiSelectLevelModal, selectLevelModalPanel)

private:
    void ShowWindow(bool online, bool friends);

    Ref<UISelectLevelModal> uiSelectLevelModal;
    Ref<SceneObject> selectLevelModalPanel;
};

}  // namespace romp
