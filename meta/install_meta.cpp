/*
 * Wires the meta-game into an engine: local services first, then the component types by area, then
 * the start-up hooks. Nothing here creates a component; the registry only learns the types. A new
 * component type needs an Add in the function of its area, or in RegisterMetaScreens if it belongs
 * to a screen.
 */
#include "meta/install_meta.h"

#include "meta/ad_box/ads_box_behaviour.h"
#include "meta/customisation/animation_provider.h"
#include "meta/customisation/random_free_skin_selector.h"
#include "meta/customisation/skin_appliers.h"
#include "meta/economy/currency_manager.h"
#include "meta/economy/shop_manager.h"
#include "meta/meta_screens.h"
#include "meta/progression/battle_pass_manager.h"
#include "meta/progression/daily_bonus_manager.h"
#include "meta/services/ads/ads.h"
#include "meta/services/analytics/analytics_manager.h"
#include "meta/services/analytics/attribution_controller.h"
#include "meta/services/notifications_manager.h"
#include "meta/services/sound/audio_controller.h"
#include "meta/services/sound/button_sound_player.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/component_registry.h"
#include "platform/services/local_services.h"

namespace romp {
namespace {

void RegisterCustomisation(ComponentRegistry& registry) {
    registry.Add<AvatarSkinApplier>();
    registry.Add<MainMenuSkinProvider>();
    registry.Add<MenuSkinApplier>();
    registry.Add<RandomFreeSkinSelector>();
    // Operation pairs a name with a member function. The name is a separate string, so renaming
    // the method in C++ does not change it, and whatever refers to it by that string depends on
    // the two staying paired.
    registry.Add<AnimationProvider>().Operation("InvokeFootstep", &AnimationProvider::InvokeFootstep);
}

// These types lean on one another: ShopManager and BattlePassManager pay out through
// CurrencyManager, and ShopManager sells the premium pass through BattlePassManager.
void RegisterRewards(ComponentRegistry& registry) {
    registry.Add<CurrencyManager>();
    registry.Add<ShopManager>();
    registry.Add<BattlePassManager>();
    registry.Add<DailyBonusManager>();
    registry.Add<AdsBoxBehaviour>().Operation("GetAdsBox", &AdsBoxBehaviour::GetAdsBox);
}

void RegisterServices(ComponentRegistry& registry) {
    registry.Add<AudioController>();
    registry.Add<ButtonSoundPlayer>();
    registry.Add<Ads>();
    registry.Add<AdMediationController>();
    registry.Add<AnalyticsReportEvent>().Operation("ReportEvent", &AnalyticsReportEvent::ReportEvent);
    registry.Add<AttributionController>();
    registry.Add<NotificationsManager>();
}

}  // namespace

void InstallMeta(Engine& engine, const std::string& dataFolder) {
    // The one step that uses dataFolder.
    InstallLocalServices(engine, dataFolder);
    RegisterCustomisation(engine.Components());
    RegisterRewards(engine.Components());
    RegisterServices(engine.Components());
    RegisterMetaScreens(engine.Components());

    // The functions are handed over here, not called.
    engine.AddStartUpHook(AnalyticsActivator::Activate);
    engine.AddStartUpHook(AttributionInitializer::Initialize);
    engine.AddStartUpHook(AudioSystem::Initialize);
}

}  // namespace romp
