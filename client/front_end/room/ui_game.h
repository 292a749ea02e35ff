#pragma once

#include "client/front_end/connection/relay_screen.h"
#include "client/front_end/room/player_rows.h"

namespace romp {

/// The menu's part in an online match: it stands the menu aside, lists the players by height, and ends the run when
/// the connection ends.
class UIGame final : public RelayScreen<UIGame> {
public:
    static inline PerEngine<ObserverList<bool>> OnScreenVisibilityChanged;

    // Hidden for as long as the overlay is shown.
    Ref<SceneObject> UICamera;
    Ref<SceneObject> RoomCamera;  ///< May be none.
    std::vector<Ref<SceneObject>> MenuObjects;

    Ref<SceneObject> PlayerGrid;
    Asset<ObjectTemplate> PlayerTemplate;

    ROMP_DERIVED_FIELDS(UIScreenBase, UICamera, RoomCamera, MenuObjects, PlayerGrid, PlayerTemplate)

    /// The last verified frame, for a short while after the connection was lost; otherwise empty and 0.
    Bytes FrameSnapshot() const { return HasSnapshot() ? snapshot.Frame : Bytes{}; }
    int FrameSnapshotNumber() const { return HasSnapshot() ? snapshot.Number : 0; }

    void OnLeaveClicked() { UIMain::Disconnect(); }

    /// From the match's start: the connection may end while the level loads, before the overlay is shown.
    void AwaitLevel() { Listen(); }

    void OnShowScreen(bool first) override;
    void OnHideScreen(bool first) override;

private:
    struct Snapshot {
        Bytes Frame;
        int Number = 0;
        double Timeout = 0;  ///< Seconds of app time.
    };

    void OnCreate() override;
    void Update() override;
    void OnMasterClientSwitched(const RoomPlayer& master) override;
    void OnDisconnected(DisconnectCause cause) override;

    /// Back to the menu's main panel.
    void EndMatch();
    /// Back to the menu's scenery, with the level and the overlay gone.
    void LeaveMatch();
    void ShowMenu(bool shown);
    void RefreshStandings();
    bool HasSnapshot() const;

    PlayerRows rows;
    Snapshot snapshot;
    Subscription pluginDisconnect;
};

/// Shows the overlay when its level starts. Offline the menu is closed by then, and nothing happens.
class UIGameController final : public Component {
    void Start() override { UIGame::ShowScreen(); }
};

}  // namespace romp
