/*
 * Turns the name, region and version chosen in the menu into relay connections, and keeps those
 * choices in the preferences for the next launch. A new connection adjusts a copy of the app's
 * relay settings and gives it to a freshly made client, which replaces the shared one in UIMain,
 * before UIConnecting takes over. Reconnecting uses the client that UIMain still holds, or else
 * the stored ReconnectInformation, and goes on to UIReconnecting.
 */
#include "client/front_end/connection/ui_connect.h"

#include <algorithm>
#include <utility>

#include "client/front_end/connection/reconnect_information.h"
#include "client/front_end/connection/room_protocol.h"
#include "client/front_end/connection/ui_connecting.h"
#include "client/front_end/connection/ui_reconnecting.h"
#include "client/front_end/screens/ui_dialog.h"
#include "meta/customisation/character_skin_saver.h"
#include "meta/services/first_login.h"
#include "platform/base/log.h"
#include "platform/engine/scene/random_source.h"
#include "platform/engine/storage/preference_store.h"
#include "platform/services/network_access.h"

namespace romp {
namespace {

constexpr std::string_view NoFootballKey = "IsPlayerPlayFootball";
constexpr std::string_view UsernameKey = "LastUsername";
constexpr std::string_view RegionKey = "LastSelectedRegion";
constexpr std::string_view AppVersionKey = "LastSelectedAppVersion";

// The first name is drawn once and kept, so that the player is not renamed at every launch before the first match.
std::string LastUsername() {
    if (!Preferences().Has(UsernameKey)) {
        Preferences().SetString(UsernameKey, fmt::format("Player#{}", RandomNumbers().Integer(100, 10'000)));
    }
    return Preferences().GetString(UsernameKey);
}

// Until ApplyRegion has stored a choice, this is the region of the app settings. The stored value
// may also be the word "best" instead of a region's token.
std::string LastRegion() { return Preferences().GetString(RegionKey, AppNetwork().Settings.FixedRegion); }

// An empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

void ShowDialog(std::string_view headlineTerm, std::string_view textTerm) {
    UIDialog::Show(Translations().Translate(headlineTerm), Translations().Translate(textTerm));
}

// Player id and properties belong to the client, so callers set them on the returned one, after
// this call.
MatchmakingClient& ReplaceClient() {
    UIMain::Client() = std::make_shared<MatchmakingClient>(AppNetwork().Net, AppNetwork().Key);
    return *UIMain::Client();
}

// Where rejoining is allowed, one call covers both steps. Otherwise the client only gets as far as
// the master server, and UIReconnecting then joins the room by its name.
bool Reconnect(MatchmakingClient& client) {
    const bool rejoin = AppNetwork().Settings.CanRejoin();
    if (!(rejoin ? client.ReconnectAndRejoin() : client.ReconnectToMaster())) return false;
    Log::Info("{}", rejoin ? "Reconnecting and rejoining" : "Reconnecting to master server");
    return true;
}

// Serves when no client is held any more. The record's region and version replace the configured
// ones, and the user id is set before connecting, so that the new client presents itself as the
// lost one did.
bool ReconnectAfterRestart(const ReconnectInformation& record) {
    if (!record.IsValid()) return false;
    RelaySettings settings = AppNetwork().Settings;
    settings.FixedRegion = record.Region;
    settings.AppVersion = record.AppVersion;

    MatchmakingClient& client = ReplaceClient();
    client.SetUserId(record.UserId);
    if (!client.Connect(settings, LastUsername())) return false;
    Log::Info("Reconnecting to nameserver using reconnect info {}", record.ToString());
    return true;
}

}  // namespace

bool UIConnect::IsPlayerFirstLogin() { return IsFirstLogin(); }
void UIConnect::SetPlayerFirstLogin(bool isFirst) { Preferences().SetInt(FirstLoginKey, isFirst); }
// A missing key counts as not having played yet, hence the default of 1.
bool UIConnect::IsPlayerNoPlayFootball() { return Preferences().GetInt(NoFootballKey, 1) == 1; }
void UIConnect::SetPlayerNoPlayFootball(bool hasNotPlayed) { Preferences().SetInt(NoFootballKey, hasNotPlayed); }

void UIConnect::OnCreate() {
    UIScreen::OnCreate();
    Username->Text = LastUsername();
    // The options have to be filled before a value is set, and filling them also yields the index
    // of the remembered region.
    RegionDropdown->SetValue(FillDropdowns());
    // With a server address of its own the app uses no region, so the dropdown goes together with
    // its parent object.
    RegionDropdown->Object().Parent()->SetActive(AppNetwork().Settings.Server.empty());
    AppVersionDropdown->SetValue(Preferences().GetInt(AppVersionKey));
    // The returned region index is dropped here, so a change of language does not put the
    // remembered region over the current selection.
    Listen(Translations().OnLanguageChanged, [this] { FillDropdowns(); });
}

void UIConnect::Update() {
    const bool editing = Username->IsEditing();
    // The exchange stores the new state and yields the old one, so this holds only in the update
    // in which editing ends. A blank name leaves the saved one as it was.
    if (std::exchange(wasEditingName, editing) && !editing && !IsBlank(Username->Text))
        Preferences().SetString(UsernameKey, Username->Text);
    // Hiding the button also clears the deadline, so this runs once for each lapse.
    if (rejoinableUntil && *rejoinableUntil < DeviceCalendar().LocalNow()) ShowReconnectButton(false);
}

void UIConnect::ShowReconnectButton(bool shown) {
    ReconnectButton->Object().SetActive(shown);
    // Cleared first, so that a hidden button never keeps a deadline for Update to act on.
    rejoinableUntil.reset();
    if (shown) rejoinableUntil = ReconnectInformation::Instance().Timeout();
}

int UIConnect::FillDropdowns() {
    const RelaySettings& settings = AppNetwork().Settings;
    // Stays 0, the option for the best region, unless the call below sets it to another.
    int lastRegionOption = 0;
    RegionDropdown->Options =
        RelayRegions::CreateDefaultDropdownOptions(lastRegionOption, LastRegion(), settings, SelectableRegions.Get());
    AppVersionDropdown->Options = RelayAppVersions::CreateDefaultDropdownOptions(settings, SelectableAppVersion.Get());
    return lastRegionOption;
}

void UIConnect::OnShowScreen(bool /*first*/) { ShowReconnectButton(ReconnectInformation::Instance().IsValid()); }

void UIConnect::OnConnectClicked(bool isAuto) {
    const std::string& name = Username->Text;
    if (IsBlank(name)) return ShowDialog("connect.error", "connect.no_user_name");
    Preferences().SetString(UsernameKey, name);
    Log::Info("Using user name '{}'", name);

    MatchmakingClient& client = ReplaceClient();
    // Set before connecting, so that the skin and the kind of start are in place before any room
    // is entered.
    client.SetLocalPlayerProperties(
        {{PlayerProperty::SavedCharacter, CharacterSkinSaver::LoadJson()}, {PlayerProperty::IsAuto, isAuto}});

    RelaySettings settings = AppNetwork().Settings;
    if (!settings.Server.empty()) {
        // A region would have no meaning for a fixed server, and such a server needs no app id
        // either.
        settings.FixedRegion.clear();
    } else if (IsBlank(settings.AppId)) {
        return ShowDialog("connect.error", "connect.no_app_id");
    } else {
        ApplyRegion(settings);
    }
    ApplyAppVersion(settings);

    if (!client.Connect(settings, name))
        return Log::Error("Failed to connect with app settings: '{}'", settings.ToString());
    HideScreen();
    UIConnecting::ShowScreen();
}

void UIConnect::ApplyRegion(RelaySettings& settings) {
    const int option = RegionDropdown->Value;
    if (option == 0) {
        // No fixed region is passed on, while "best" is stored so that LastRegion does not fall
        // back to the configured one.
        settings.FixedRegion.clear();
        Preferences().SetString(RegionKey, "best");
    } else if (SelectableRegions && option <= std::ssize(SelectableRegions->Regions)) {
        // Option 0 is taken by "best", so the regions are shifted by one: option 3 reads
        // Regions[2], and an option equal to the number of regions is still valid.
        settings.FixedRegion = SelectableRegions->Regions[option - 1].Token;
        Preferences().SetString(RegionKey, settings.FixedRegion);
    }
    Log::Info("Using region '{}'", LastRegion());
}

void UIConnect::ApplyAppVersion(RelaySettings& settings) {
    const int option = AppVersionDropdown->Value;
    // The suffix is appended to the caller's copy, so repeated connects do not pile suffixes onto
    // the app's own settings.
    settings.AppVersion +=
        RelayAppVersions::AppendAppVersion(RelayAppVersions::Type{option}, SelectableAppVersion.Get());
    Preferences().SetInt(AppVersionKey, option);
    Log::Info("Using app version '{}'", settings.AppVersion);
}

void UIConnect::OnReconnectClicked() {
    // The two ways are alternatives: when a held client cannot reconnect, the record is not tried
    // after it.
    if (UIMain::Client() ? Reconnect(*UIMain::Client()) : ReconnectAfterRestart(ReconnectInformation::Instance())) {
        HideScreen();
        UIReconnecting::ShowScreen();
    } else {
        Log::Error("Cannot reconnect");
        // The record goes as well as the button, or OnShowScreen could offer the same failed way
        // back again.
        ReconnectInformation::Reset();
        ShowReconnectButton(false);
        ShowDialog("connect.reconnecting_failed", "connect.rejoin_unavailable");
    }
}

void UIConnect::OnAppVersionHelpButtonClicked() { ShowDialog("connect.version_help_title", "connect.version_help"); }

}  // namespace romp
