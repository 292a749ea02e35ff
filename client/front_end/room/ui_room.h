/*
 * Holds the waiting room's controls and the little state behind them: the timer, the selectable
 * levels and the rejoining flag. Button handlers send requests or events to the relay, and the
 * overridden callbacks bring the results back, mostly by way of UpdateUI.
 */
#pragma once

#include "client/front_end/connection/client_id_provider.h"
#include "client/front_end/connection/relay_screen.h"
#include "client/front_end/levels/level_selection.h"
#include "client/front_end/loading/ui_loading_tutorial.h"
#include "client/front_end/room/player_rows.h"
#include "client/front_end/room/runtime_config_container.h"
#include "platform/engine/ui/controls/toggle.h"

namespace romp {

/// The waiting room. Its master counts down, chooses the level and the player limit, and starts the match for all.
class UIRoom final : public RelayScreen<UIRoom> {
public:
    Ref<Label> RoomName;
    Ref<Label> Region;
    Ref<Label> ClientCountText;
    // Players and limit, as in "3/4", refreshed by each tick; ClientCountText has the number of
    // players alone.
    Ref<Label> CountPlayers;
    Ref<Label> Timer;
    Ref<Label> TimerWaitPlayers;
    Ref<Label> SelectedMapTitle;
    Ref<Picture> SelectedMapImage;
    Ref<SceneObject> WaitingMessage;
    Ref<SceneObject> StartButton;
    Ref<SceneObject> AutoPanel;  ///< Covers the master's controls when the start was automatic.
    Ref<Dropdown> MapSelectDropdown;
    // Option i stands for a limit of i + 1 players.
    Ref<Dropdown> ClientCountDropdown;
    Ref<Toggle> HideRoomOnStartToggle;
    Ref<SceneObject> PlayerGrid;
    Asset<ObjectTemplate> PlayerTemplate;
    ClientIdProvider::Type IdProvider{};
    Ref<romp::RuntimeConfigContainer> RuntimeConfigContainer;  ///< May be none.
    // Read when the match starts: the simulation then runs in spectating mode with no local
    // player.
    bool Spectate = false;

    ROMP_DERIVED_FIELDS(UIScreenBase, RoomName, Region, ClientCountText, CountPlayers, Timer, TimerWaitPlayers,
                        SelectedMapTitle, SelectedMapImage, WaitingMessage, StartButton, AutoPanel, MapSelectDropdown,
                        ClientCountDropdown, HideRoomOnStartToggle, PlayerGrid, PlayerTemplate, IdProvider,
                        RuntimeConfigContainer, Spectate, loadingTutorialPanel)

    /// From a reconnect's joining until the screen is next hidden: the start then resumes from UIGame's snapshot.
    bool IsRejoining = false;
    // The master lowers it; on the other peers it is the last number received.
    int CurrentTimer = FriendsSeconds;  ///< Seconds left.

    void OnStartClicked();
    void OnDisconnectClicked();
    void OnMapSelectionChanged(int index);
    void OnPlayerCountChanged(int index);
    void OnHideRoomOnStartChanged(bool value);

    void OnShowScreen(bool first) override;
    void OnHideScreen(bool first) override;

private:
    static constexpr int AutoSeconds = 20;
    // Also the upper bound for any timer value, so it must not be less than AutoSeconds.
    static constexpr int FriendsSeconds = 60;

    void OnPlayerEnteredRoom(const RoomPlayer& player) override;
    void OnPlayerLeftRoom(const RoomPlayer&) override { UpdateUI(); }
    // Frees the controls for the new master, whose own tick then takes over the countdown.
    void OnMasterClientSwitched(const RoomPlayer&) override { UpdateUI(); }
    void OnRoomPropertiesUpdate(const Properties& changed) override;
    void OnPlayerPropertiesUpdate(const RoomPlayer& player, const Properties& changed) override;
    void OnEvent(const RoomEvent& event) override;
    void OnDisconnected(DisconnectCause cause) override;

    void Tick();
    void SetTimer(int seconds);

    // True when the room was already started; the caller must then do nothing more with this
    // screen.
    bool TryEnterRunningMatch();
    void EnterMatch();
    void StartSimulation(AssetRef<SimMap> map);
    void OnMapLoading(const LevelData::Level& level);

    void FillDropdowns();
    void UpdateUI();
    void ShowMap(const std::optional<LevelAssetMapping>& mapping);
    void ShowPlayers(const RoomState& room);

    // Activated after this screen's Panel has been hidden, so it would stay invisible if it lay
    // below that Panel.
    Ref<UILoadingTutorial> loadingTutorialPanel;
    std::vector<LevelAssetMapping> selectableLevels;  ///< The options of MapSelectDropdown.
    PlayerRows rows;
    // Runs on every peer while the screen is shown, not just on the master.
    RoutineHandle countdown;
};

}  // namespace romp
