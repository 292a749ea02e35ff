#pragma once

#include "client/front_end/connection/relay_options.h"
#include "client/front_end/screens/ui_screen.h"
#include "platform/engine/scene/calendar.h"
#include "platform/engine/ui/controls/dropdown.h"
#include "platform/engine/ui/controls/text_input.h"

namespace romp {

/// The menu's main panel. It holds the player's name, region and version, and makes the connections.
class UIConnect final : public UIScreen<UIConnect> {
public:
    Asset<RelayRegions> SelectableRegions;
    Asset<RelayAppVersions> SelectableAppVersion;
    Ref<Dropdown> RegionDropdown;
    Ref<Dropdown> AppVersionDropdown;
    Ref<TextInput> Username;
    Ref<Button> ReconnectButton;

    ROMP_DERIVED_FIELDS(UIScreenBase, SelectableRegions, SelectableAppVersion, RegionDropdown, AppVersionDropdown,
                        Username, ReconnectButton)

    /// Until the tutorial has been opened for the player.
    static bool IsPlayerFirstLogin();
    static void SetPlayerFirstLogin(bool isFirst);
    /// Until the play button has picked the player's first match.
    static bool IsPlayerNoPlayFootball();
    static void SetPlayerNoPlayFootball(bool hasNotPlayed);

    /// Looks for a room of the selected level. `isAuto` is false for a match with friends, who get longer to arrive.
    void OnConnectClicked(bool isAuto);
    void OnReconnectClicked();
    void OnAppVersionHelpButtonClicked();

    void OnShowScreen(bool first) override;

private:
    void OnCreate() override;
    /// Keeps the name as soon as the player has finished writing it, so that it outlives a quit before any match, and
    /// takes the way back into the last match away as soon as it has lapsed.
    void Update() override;
    /// Returns the option of the last selected region.
    int FillDropdowns();
    void ApplyRegion(RelaySettings& settings);
    void ApplyAppVersion(RelaySettings& settings);
    /// It is shown only while the reconnect record is valid.
    void ShowReconnectButton(bool shown);

    bool wasEditingName = false;
    std::optional<LocalTime> rejoinableUntil;  ///< While the reconnect button is shown.
};

}  // namespace romp
