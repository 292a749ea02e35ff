/*
 * Adds the component types of the meta-game's screens to the registry, grouped by feature.
 * InstallMeta calls it after registering the managers that these screens draw on. A new screen
 * component needs its header and an Add here.
 */
#include "meta/meta_screens.h"

#include "meta/customisation/free_skin_manager.h"
#include "meta/customisation/screens/character_customization_ui.h"
#include "meta/customisation/screens/free_skin_screens.h"
#include "meta/customisation/screens/ui_character_interaction.h"
#include "meta/economy/screens/ui_shop.h"
#include "meta/progression/screens/daily_collect_all.h"
#include "meta/progression/screens/season_card.h"
#include "meta/progression/screens/ui_battle_pass.h"
#include "meta/progression/screens/ui_daily_modal.h"
#include "meta/services/ads/ad_button.h"
#include "meta/services/sound/window_sounds.h"
#include "platform/engine/scene/component_registry.h"

namespace romp {

void RegisterMetaScreens(ComponentRegistry& registry) {
    registry.Add<WindowSounds>();
    registry.Add<AdButton>();

    // The character screens and the skin shop.
    registry.Add<UICharacterInteraction>();
    registry.Add<CharacterPressArea>();
    registry.Add<CharacterCustomizationUI>();
    registry.Add<ShopPart>();

    registry.Add<FreeSkinManager>();
    registry.Add<UIFreeSkinButton>();
    registry.Add<UIFreeSkinModal>();
    registry.Add<UIFreeSkinSuccessModal>();

    // UIShop looks for a ShopItemView in every view that it instantiates, so the two types belong
    // together.
    registry.Add<UIShop>();
    registry.Add<ShopItemView>();

    // A screen and the item type that it repeats are separate components, and each needs its own
    // Add.
    registry.Add<UISeasonInfo>();
    registry.Add<SeasonInfoController>();
    registry.Add<UIBattlePass>();
    registry.Add<UIBattlePassItem>();
    registry.Add<UIButtonBattlePass>();

    registry.Add<UIDailyModal>();
    registry.Add<UIDailyModalItem>();
    registry.Add<UIDailyGetAllBonusesProvider>();
    registry.Add<UIDailyRewardGetAllSuccessWindow>();
    registry.Add<UIDailyRewardGetAllItem>();
}

}  // namespace romp
