/*
 * Enters the front end's component types into a registry, together with the methods that can be
 * called on them by name. The work is split into one function for each area of the interface, and
 * the public function at the end runs them all on the same registry. Ordinary components go
 * through the registry's Add, while the connection screens, the room and the game screen use their
 * own static Register. Both return something that operations can be chained onto.
 */
#include "client/front_end/front_end_components.h"

#include "client/front_end/connection/ui_connecting.h"
#include "client/front_end/connection/ui_reconnecting.h"
#include "client/front_end/extras/rate_us_manager.h"
#include "client/front_end/extras/ui_currency.h"
#include "client/front_end/extras/ui_thanks_for_installing.h"
#include "client/front_end/levels/select_level_view.h"
#include "client/front_end/menu/application_manager.h"
#include "client/front_end/menu/play_auto.h"
#include "client/front_end/menu/ui_select_level_modal.h"
#include "client/front_end/menu/world_cover.h"
#include "client/front_end/room/level_roulette.h"
#include "client/front_end/room/ui_game.h"
#include "client/front_end/room/ui_room.h"
#include "client/front_end/room/weak_connection_notice.h"
#include "client/front_end/screens/screen_components.h"
#include "client/front_end/settings/language_buttons.h"
#include "client/front_end/settings/ui_menu_settings.h"

namespace romp {
namespace {

// An operation's name is a plain string that the compiler does not compare with the method beside
// it, so renaming a method leaves its name here unchanged.
void RegisterMenu(ComponentRegistry& registry) {
    registry.Add<ApplicationManager>();
    registry.Add<UIMain>();
    registry.Add<PlayAuto>().Operation("PlayAutoClick", &PlayAuto::PlayAutoClick);
    registry.Add<LevelManager>()
        .Operation("ConnectToOnline", &LevelManager::ConnectToOnline)
        .Operation("ConnectOnFirstLogin", &LevelManager::ConnectOnFirstLogin);
    // The online, friends and offline buttons have a method each, so none of them needs an
    // argument.
    registry.Add<ConnectionModeUIController>()
        .Operation("ShowOnlineLevelsWindow", &ConnectionModeUIController::ShowOnlineLevelsWindow)
        .Operation("ShowOnlineFriendsLevelsWindow", &ConnectionModeUIController::ShowOnlineFriendsLevelsWindow)
        .Operation("ShowOfflineLevelsWindow", &ConnectionModeUIController::ShowOfflineLevelsWindow);
    registry.Add<UISelectLevelModal>();
    registry.Add<SelectLevelView>();
    registry.Add<TextView>();
}

// These components have no operations, so none of their methods can be called by name through this
// registration.
void RegisterLoading(ComponentRegistry& registry) {
    registry.Add<SceneLoader>();
    registry.Add<UILoading>();
    registry.Add<UILoadingTutorial>();
}

void RegisterConnection(ComponentRegistry& registry) {
    // Operations may take an argument: OnConnectClicked expects the flag that tells a start by the
    // game from one with friends.
    UIConnect::Register(registry)
        .Operation("OnConnectClicked", &UIConnect::OnConnectClicked)
        .Operation("OnReconnectClicked", &UIConnect::OnReconnectClicked)
        .Operation("OnAppVersionHelpButtonClicked", &UIConnect::OnAppVersionHelpButtonClicked);
    // Both waiting screens use the same operation name, which does not clash because each is bound
    // to its own type.
    UIConnecting::Register(registry).Operation("OnDisconnectClicked", &UIConnecting::OnDisconnectClicked);
    UIReconnecting::Register(registry).Operation("OnDisconnectClicked", &UIReconnecting::OnDisconnectClicked);
}

void RegisterRoom(ComponentRegistry& registry) {
    UIRoom::Register(registry)
        .Operation("OnStartClicked", &UIRoom::OnStartClicked)
        .Operation("OnDisconnectClicked", &UIRoom::OnDisconnectClicked)
        .Operation("OnMapSelectionChanged", &UIRoom::OnMapSelectionChanged)
        .Operation("OnPlayerCountChanged", &UIRoom::OnPlayerCountChanged)
        .Operation("OnHideRoomOnStartChanged", &UIRoom::OnHideRoomOnStartChanged);
    UIGame::Register(registry).Operation("OnLeaveClicked", &UIGame::OnLeaveClicked);
    registry.Add<UIGameController>();
    registry.Add<WeakConnectionNotice>();
    registry.Add<UIRoomPlayer>();
    registry.Add<RuntimeConfigContainer>();
    registry.Add<LevelRoulette>().Operation("OnClickHide", &LevelRoulette::OnClickHide);
}

void RegisterSettings(ComponentRegistry& registry) {
    registry.Add<UIMenuSettings>();
    registry.Add<StatsController>();
    registry.Add<UISettings_ButtonLanguage>();
    registry.Add<UIButton_LanguageItem>();
}

void RegisterExtras(ComponentRegistry& registry) {
    registry.Add<WorldCover>();
    registry.Add<UICurrency>();
    // The operation takes the skin's name as text, which AddFreeSkin compares with the gift's.
    registry.Add<UIThanksForInstalling>().Operation("AddFreeSkin", &UIThanksForInstalling::AddFreeSkin);
    registry.Add<RateUsManager>();
}

}  // namespace

// A new front-end component has to be added to one of these groups, or to the screen components,
// to be registered by this call.
void RegisterFrontEndComponents(ComponentRegistry& registry) {
    RegisterScreenComponents(registry);
    RegisterMenu(registry);
    RegisterLoading(registry);
    RegisterConnection(registry);
    RegisterRoom(registry);
    RegisterSettings(registry);
    RegisterExtras(registry);
}

}  // namespace romp
