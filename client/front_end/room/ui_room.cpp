/*
 * Takes a player from the joined room into the match. The master's one-second tick lowers the
 * timer and sends it to the others, who show it when the event arrives. The start also travels as
 * an event, addressed to the master too, so all enter by the same path: look up the room's map,
 * start the simulation, hide this screen, show the loading panel. A room already marked as started
 * is entered at once. Otherwise the controls are redrawn from the room's state, which is the only
 * source for them.
 */
#include "client/front_end/room/ui_room.h"

#include <algorithm>
#include <numeric>

#include "client/front_end/connection/reconnect_information.h"
#include "client/front_end/connection/room_protocol.h"
#include "client/front_end/room/started_room.h"
#include "client/front_end/room/ui_game.h"
#include "client/front_end/screens/ui_dropdowns.h"
#include "client/match/entry/match_parameters.h"
#include "meta/services/analytics/analytics_manager.h"
#include "platform/base/log.h"
#include "platform/engine/text/rich_text.h"
#include "platform/views/sim_host.h"

namespace romp {
namespace {

/// With exactly this many the countdown is cut short.
constexpr int PlayersForEarlyStart = 4;
constexpr std::chrono::minutes ReconnectSpan{1};

/// None when the room names no map, or one that this build does not have.
std::optional<LevelAssetMapping> LevelOf(const RoomState& room) {
    // The property holds the id as a signed number. The casts here and in OnMapSelectionChanged
    // keep the bits, so an id with its top bit set travels as a negative number and comes back
    // unchanged.
    const auto guid = room.CustomProperties.Get<std::int64_t>(RoomProperty::MapGuid);
    return guid ? LevelSelection::FindMapping({{static_cast<std::uint64_t>(*guid)}}) : std::nullopt;
}

bool IsMasterOfOpenRoom(const MatchmakingClient& client) {
    return client.IsMasterClient() && client.CurrentRoom()->IsOpen;
}

}  // namespace

void UIRoom::OnShowScreen(bool first) {
    const bool isAuto = Client().LocalPlayer().CustomProperties.Get<bool>(PlayerProperty::IsAuto).value_or(false);
    SetTimer(isAuto ? AutoSeconds : FriendsSeconds);
    AnalyticsManager::ReportEvent(isAuto ? "timer_20" : "timer_60");

    RelayScreen::OnShowScreen(first);
    // By now EnterMatch has hidden this screen, or is disconnecting for want of a map, so no
    // countdown may be started below.
    if (TryEnterRunningMatch()) return;

    // Before UpdateUI, which looks the room's map up in the list filled here.
    FillDropdowns();
    UpdateUI();
    // This hook also runs when the screen was already shown; a second routine beside the first
    // would count two seconds in one.
    countdown.Stop();
    countdown = Every(1, [this] { Tick(); });
    AutoPanel->SetActive(isAuto);
}

void UIRoom::OnHideScreen(bool first) {
    RelayScreen::OnHideScreen(first);
    // EnterMatch hides the screen only after StartSimulation has read this flag.
    IsRejoining = false;
    countdown.Stop();
    AutoPanel->SetActive(false);
    AnalyticsManager::ReportEvent("room_hide");
}

void UIRoom::Tick() {
    const RoomState* room = Client().CurrentRoom();
    if (!room) return;
    CountPlayers->SetText(fmt::format("{}/{}", room->Players.size(), room->MaxPlayers));
    // The tick runs on the other peers too, though they only refresh the player count. Whoever
    // becomes master therefore counts on from the last number received.
    if (!IsMasterOfOpenRoom(Client())) return;

    SetTimer(CurrentTimer - 1);
    Log::Info("CurrentTimer: {}", CurrentTimer);
    if (!Client().RaiseEvent({RoomEventCode::Countdown, CurrentTimer}, EventReceivers::Others))
        Log::Error("Failed to send tick");

    // With three players at 12 seconds the count goes on; when a fourth is there it starts at
    // once. A fifth would not cut it short.
    if (CurrentTimer > 0 && std::ssize(room->Players) != PlayersForEarlyStart) return;
    OnStartClicked();
    countdown.Stop();
    AnalyticsManager::ReportEvent(CurrentTimer == 0 ? "timer_end" : "room_4_players");
}

// Keeps the count within 0 and 60: 75 becomes 60, and a tick at 0 stays at 0.
void UIRoom::SetTimer(int seconds) {
    // The number may be a peer's.
    CurrentTimer = std::clamp(seconds, 0, FriendsSeconds);
    Timer->SetText(std::to_string(CurrentTimer));
    TimerWaitPlayers->SetText(std::to_string(CurrentTimer));
}

// Serves both the button and the countdown. Nothing is entered here: the master, like the rest,
// enters when the event reaches OnEvent.
void UIRoom::OnStartClicked() {
    if (!IsMasterOfOpenRoom(Client())) return;
    const bool sent = Client().RaiseEvent({RoomEventCode::StartGame}, EventReceivers::All);
    if (!sent) Log::Error("Failed to send start game event");
    AnalyticsManager::ReportEvent(sent ? "start_game" : "start_game_error");
}

void UIRoom::OnDisconnectClicked() {
    AnalyticsManager::ReportEvent("disconnected_clicked");
    UIMain::Disconnect();
    countdown.Stop();
}

// The index counts within selectableLevels, not within all levels, and `at` throws if it is out of
// range.
void UIRoom::OnMapSelectionChanged(int index) {
    const LevelAssetMapping& mapping = selectableLevels.at(index);
    const auto guid = static_cast<std::int64_t>(mapping.MapInfo.Guid.Id);
    if (Client().ChangeRoom({.CustomProperties = {{RoomProperty::MapGuid, guid}}})) ShowMap(mapping);
}

void UIRoom::OnPlayerCountChanged(int index) {
    if (Client().IsMasterClient()) {
        // The list shows the new limit when the relay has accepted it.
        ClientCountDropdown->Value = Client().CurrentRoom()->MaxPlayers - 1;
        // The first option is a limit of one, so index 3 asks for 4 players.
        Client().ChangeRoom({.MaxPlayers = index + 1});
    }
    AnalyticsManager::ReportEvent(fmt::format("player_count_changed_{}", index));
}

void UIRoom::OnHideRoomOnStartChanged(bool value) {
    Client().ChangeRoom({.CustomProperties = {{RoomProperty::HideRoom, value}}});
}

void UIRoom::OnPlayerEnteredRoom(const RoomPlayer& player) {
    if (const auto skin = player.CustomProperties.Get<std::string>(PlayerProperty::SavedCharacter)) {
        Log::Info("Player {} joined with next skin data: {}", player.NickName, *skin);
    } else {
        Log::Warning("Player {} has no skin data", player.NickName);
    }
    UpdateUI();
}

void UIRoom::OnRoomPropertiesUpdate(const Properties& /*changed*/) {
    // Someone who entered just after the start event has only this to go by.
    if (!TryEnterRunningMatch()) UpdateUI();
}

void UIRoom::OnPlayerPropertiesUpdate(const RoomPlayer& player, const Properties& changed) {
    if (const auto skin = changed.Get<std::string>(PlayerProperty::SavedCharacter))
        Log::Info("Player {} changed skin data: {}", player.NickName, *skin);
}

void UIRoom::OnEvent(const RoomEvent& event) {
    if (event.Code == RoomEventCode::Countdown && event.Content) SetTimer(*event.Content);
    if (event.Code == RoomEventCode::StartGame) EnterMatch();
}

void UIRoom::OnDisconnected(DisconnectCause cause) {
    AnalyticsManager::ReportEvent(fmt::format("disconnected_{}", EnumName(cause)));
    ExplainDisconnect("room.disconnected", cause, ReturnToConnectScreen);
}

// The mark counts by being there; its value is not read. True means that entering was attempted,
// even if the room's map was not found, so callers leave the waiting room's controls alone.
bool UIRoom::TryEnterRunningMatch() {
    const RoomState* room = Client().CurrentRoom();
    if (!room || !room->CustomProperties.Find(RoomProperty::Started)) return false;
    Log::Info("Game already running");
    EnterMatch();
    return true;
}

void UIRoom::EnterMatch() {
    const RoomState* room = Client().CurrentRoom();
    const std::optional<LevelAssetMapping> mapping = room ? LevelOf(*room) : std::nullopt;
    // Checked before anything is marked or started, so a peer without the map leaves the room's
    // state as it was.
    if (!mapping) return ShowErrorAndDisconnect("connect.error", Translations().Translate("room.no_map"));

    MarkRoomStarted(Client());

    // The master may have changed the level, and progress is saved under the selected one.
    LevelSelection::SelectedMapping() = mapping;
    // Must come before HideScreen, which clears IsRejoining and with it the resuming from a
    // snapshot.
    StartSimulation(mapping->MapInfo.Guid);
    HideScreen();
    OnMapLoading(mapping->Level);
    if (UIGame* game = UIGame::Instance().Get()) game->AwaitLevel();
}

void UIRoom::StartSimulation(AssetRef<SimMap> map) {
    RuntimeConfig config = RuntimeConfigContainer ? RuntimeConfigContainer->Config() : RuntimeConfig{};
    config.Map = map;

    RunParameters parameters = MatchParameters(config);
    parameters.Mode = Spectate ? RunMode::Spectating : RunMode::Multiplayer;
    // A room may allow more players than the simulation has places for.
    parameters.PlayerCount = std::min<int>(Client().CurrentRoom()->MaxPlayers, MaxPlayers);
    parameters.LocalPlayerCount = Spectate ? 0 : 1;
    parameters.Client = UIMain::Client();
    // UIGame gives out its snapshot for about 20 seconds after the loss. After that these are 0
    // and empty. It is also cleared when the overlay is shown, so it has to be read here.
    if (IsRejoining) {
        parameters.InitialFrame = UIGame::Instance()->FrameSnapshotNumber();
        parameters.FrameData = UIGame::Instance()->FrameSnapshot();
    }

    // Logged before the start, since the parameters are moved away there.
    Log::Info("Starting the match on map {:016x} with {} local players", map.Id, parameters.LocalPlayerCount);
    SimHost::Current().Start(ClientIdProvider::CreateClientId(IdProvider, Client()), std::move(parameters));
    ReconnectInformation::Refresh(Client(), ReconnectSpan);
}

void UIRoom::OnMapLoading(const LevelData::Level& level) {
    loadingTutorialPanel->Object().SetActive(true);
    loadingTutorialPanel->UpdateData({level.levelName.Text(), level.gameMode, level.levelImage});
}

void UIRoom::FillDropdowns() {
    selectableLevels = LevelSelection::GetLevelAssetMappings();
    // Filtered before the options are built, so that an option's index is also its index in
    // selectableLevels.
    std::erase_if(selectableLevels, [](const auto& level) { return level.IsDevelop() || !level.IsAvailableOnline(); });
    MapSelectDropdown->Options.clear();
    for (const LevelAssetMapping& mapping : selectableLevels)
        MapSelectDropdown->Options.push_back(mapping.Level.levelName.Text());

    ClientCountDropdown->Options.clear();
    for (int count = 1; count <= MaxPlayers; ++count) ClientCountDropdown->Options.push_back(std::to_string(count));
}

void UIRoom::UpdateUI() {
    const RoomState* room = Client().CurrentRoom();
    if (!room) return UIMain::Disconnect();

    const bool isMaster = Client().IsMasterClient();
    WaitingMessage->SetActive(!isMaster);
    StartButton->SetActive(isMaster);
    MapSelectDropdown->Interactable = ClientCountDropdown->Interactable = HideRoomOnStartToggle->Interactable =
        isMaster;

    RoomName->SetText(PlainText(room->Name));
    Region->SetText(PlainText(UpperCase(Client().Region())));
    // A room without this property leaves the toggle as it stands.
    if (const auto hide = room->CustomProperties.Get<bool>(RoomProperty::HideRoom)) HideRoomOnStartToggle->IsOn = *hide;
    ShowMap(LevelOf(*room));
    ShowPlayers(*room);
}

// Without a mapping the picture and title are blanked and the dropdown keeps its value. It also
// keeps it when the map is not among the selectable levels.
void UIRoom::ShowMap(const std::optional<LevelAssetMapping>& mapping) {
    SelectedMapImage->Sprite = mapping ? mapping->Level.previewLevelImage : Sprite{};
    SelectedMapTitle->SetTerm(mapping ? mapping->Level.levelName : LocalizedString{});
    for (int option = 0; mapping && option < std::ssize(selectableLevels); ++option) {
        if (selectableLevels[option].MapInfo.Guid == mapping->MapInfo.Guid) MapSelectDropdown->Value = option;
    }
}

void UIRoom::ShowPlayers(const RoomState& room) {
    ClientCountText->SetText(std::to_string(room.Players.size()));
    ClientCountDropdown->Value = std::min<int>(room.MaxPlayers, MaxPlayers) - 1;
    std::vector<int>& tooFew = ClientCountDropdown->Object().FindOrAdd<UIDropdownToggle>().DisabledIndices;
    // Limits below the present number of players are barred: with three in the room, indices 0 and
    // 1 (limits 1 and 2) are disabled and 3 remains possible. The subtraction relies on at least
    // one player, the local one, being listed.
    tooFew.resize(room.Players.size() - 1);
    std::iota(tooFew.begin(), tooFew.end(), 0);

    std::vector<std::string> names;
    for (const RoomPlayer& player : room.Players) {
        // Compared by actor number, since two players may bear the same nickname.
        const bool isLocal = player.ActorNumber == Client().LocalPlayer().ActorNumber;
        names.push_back(isLocal ? HighlightedName(player.NickName) : PlainText(player.NickName));
        if (player.ActorNumber == room.MasterActorNumber) names.back() += Translations().Translate("room.master");
    }
    rows.Show(names, *PlayerTemplate, *PlayerGrid);
}

}  // namespace romp
