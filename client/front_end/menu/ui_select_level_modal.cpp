/*
 * Builds the level cards for the current mode and turns a press on one into a selection and a
 * route into the level. Changing either flag rebuilds the whole list. The title and the
 * fast-connect button are refreshed only in OnEnable, which is why ShowWindow sets both flags
 * before it activates the panel.
 */
#include "client/front_end/menu/ui_select_level_modal.h"

#include "client/front_end/levels/level_save.h"
#include "client/front_end/levels/select_level_view.h"

namespace romp {

void UISelectLevelModal::SetFriendsMode(bool friends) {
    isFriends = friends;
    DisplayLevels();
}

void UISelectLevelModal::SetConnectionMode(bool onlineMode) {
    isOnline = onlineMode;
    DisplayLevels();
}

void UISelectLevelModal::OnEnable() {
    fastConnectButton->SetActive(!isFriends);
    title->SetTerm({isFriends ? "menu.friends_title" : isOnline ? "menu.online_title" : "menu.offline_title"});
}

void UISelectLevelModal::DisplayLevels() {
    // The old subscriptions go before the cards they belong to, and do not pile up from one
    // rebuild to the next.
    cardPresses.clear();
    levelContainer->DestroyChildren();
    for (const LevelAssetMapping& mapping : LevelSelection::GetLevelAssetMappings()) {
        // Develop levels are left out in both modes; friends mode filters by isOnline like the
        // rest.
        if (mapping.IsDevelop() || !(isOnline ? mapping.IsAvailableOnline() : mapping.IsAvailableOffline())) continue;

        const Ref<SelectLevelView> card = cardTemplate->Instantiate(levelContainer.Get()).Find<SelectLevelView>();
        card->Initialize(mapping);
        cardPresses.push_back(card->OnContinuePressed.Subscribe(this, &UISelectLevelModal::OnLevelContinue));
        cardPresses.push_back(card->OnNewGamePressed.Subscribe(this, &UISelectLevelModal::OnNewGame));
    }
}

void UISelectLevelModal::OnLevelContinue(const LevelAssetMapping& mapping) {
    LevelSelection::SelectedMapping() = mapping;
    selectLevelModal->SetActive(false);
    // A game with friends goes online whatever the level allows. Otherwise a level that can be
    // played offline starts offline, even when it was picked from the online list.
    if (isFriends || (isOnline && !mapping.IsAvailableOffline())) {
        levelManager->ConnectToOnline(!isFriends);
    } else {
        levelManager->ConnectToOffline(mapping);
    }
}

void UISelectLevelModal::OnNewGame(const LevelAssetMapping& mapping) {
    // The card reads its save under the same scene name. The reset has to come before the level
    // opens, or LevelSaveProvider would load the old progress.
    LevelSaver::Reset(mapping.Level.sceneName);
    OnLevelContinue(mapping);
}

void ConnectionModeUIController::ShowWindow(bool online, bool friends) {
    uiSelectLevelModal->SetFriendsMode(friends);
    uiSelectLevelModal->SetConnectionMode(online);
    selectLevelModalPanel->SetActive(true);
}

}  // namespace romp
