#include "client/front_end/room/ui_game.h"

#include <algorithm>
#include <cmath>

#include "client/front_end/room/started_room.h"
#include "platform/base/log.h"
#include "platform/engine/input/input_state.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/character_mover.h"
#include "platform/views/sim_host.h"
#include "simulation/model/character_components.h"
#include "simulation/model/runtime_player.h"

namespace romp {
namespace {

constexpr double SnapshotSeconds = 20;

/// A line for each player's character, highest first.
std::vector<std::string> StandingsOf(const SimFrame& frame) {
    std::vector<std::pair<Fixed, PlayerSlot>> heights;
    for (auto [entity, mover, transform, link] : frame.Each<CharacterMover, SimTransform, PlayerLink>())
        heights.emplace_back(transform.Position.Y, link.Player);
    std::ranges::stable_sort(heights, std::greater{}, [](const auto& entry) { return entry.first; });

    std::vector<std::string> lines;
    for (const auto& [height, slot] : heights) {
        const RuntimePlayer player = frame.GetPlayerData<RuntimePlayer>(slot).value_or(RuntimePlayer{});
        lines.push_back(fmt::format("{} {}", HighlightedName(player.PlayerName.value_or("")), FloorToInt(height)));
    }
    return lines;
}

}  // namespace

void UIGame::OnCreate() {
    RelayScreen::OnCreate();
    Every(1, [this] { RefreshStandings(); });
}

void UIGame::RefreshStandings() {
    const SimFrame* frame = DefaultRunner().Verified();
    rows.Show(frame ? StandingsOf(*frame) : std::vector<std::string>{}, *PlayerTemplate, *PlayerGrid);
}

void UIGame::Update() {
    // Once the player has closed this dialog, it must not open again while the connection is closing.
    if (DefaultRunner().HasGameStartTimedOut() && UIMain::ConnectedClient())
        ShowErrorAndDisconnect("connect.error", Translations().Translate("room.start_timed_out"));
}

void UIGame::OnShowScreen(bool first) {
    // No screen listens while the level loads, so the connection may have ended unheard.
    if (!UIMain::ConnectedClient()) return EndMatch();

    RelayScreen::OnShowScreen(first);
    MarkRoomStarted(Client());
    snapshot = {};
    ShowMenu(false);
    RefreshStandings();
    pluginDisconnect = DefaultRunner().OnPluginDisconnect.Subscribe(
        [](const std::string& reason) { ShowErrorAndDisconnect("room.plugin_disconnect", reason); });
    OnScreenVisibilityChanged().Raise(true);
}

void UIGame::OnHideScreen(bool first) {
    pluginDisconnect.Reset();
    RelayScreen::OnHideScreen(first);
    ShowMenu(true);
    OnScreenVisibilityChanged().Raise(false);
}

void UIGame::ShowMenu(bool shown) {
    UICamera->SetActive(shown);
    if (RoomCamera) RoomCamera->SetActive(shown);
    for (const Ref<SceneObject>& object : MenuObjects) object->SetActive(shown);
}

// The old master may have gone between raising the start event and hearing it.
void UIGame::OnMasterClientSwitched(const RoomPlayer& /*master*/) { MarkRoomStarted(Client()); }

void UIGame::OnDisconnected(DisconnectCause cause) {
    const SimFrame* frame = DefaultRunner().Verified();
    if (frame && cause != DisconnectCause::DisconnectByClientLogic) {
        snapshot = {frame->Serialize(), frame->Number(), FrameTime().RealNow + SnapshotSeconds};
        Log::Info("Created frame snapshot at tick {}", snapshot.Number);
    }
    // The menu's own panel, and the offers that open with it, wait until the player has read why the match ended.
    LeaveMatch();
    ExplainDisconnect("room.disconnected", cause, [] { UIConnect::ShowScreen(); });
}

void UIGame::EndMatch() {
    LeaveMatch();
    UIConnect::ShowScreen();
}

void UIGame::LeaveMatch() {
    SimHost::Current().Shutdown();
    UserInput().SetPointerLocked(false);
    HideScreen();
}

bool UIGame::HasSnapshot() const { return snapshot.Timeout > std::nearbyint(FrameTime().RealNow); }

}  // namespace romp
