/*
 * Supplies an engine with services that work on this machine alone, and checks the settings for
 * the outside ones. InstallLocalServices registers the house ad components and then adds each
 * service under its interface, so callers need not know the local class.
 */
#include "platform/services/local_services.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/engine.h"
#include "platform/engine/scene/component_registry.h"
#include "platform/services/ads/house_ads.h"
#include "platform/services/notification_service.h"
#include "platform/services/remote_config.h"
#include "platform/services/reporting/local_reporting.h"
#include "platform/services/review_service.h"

namespace romp {

const ServiceSettings& ServiceSettings::Current() { return *Assets().Load<ServiceSettings>("services"); }

void ServiceSettings::Validate(const Json& json) const {
    constexpr std::string_view Pattern = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // Takes an unsigned char because std::isxdigit is undefined for negative values.
    const auto fits = [](unsigned char given, char wanted) {
        return wanted == 'x' ? std::isxdigit(given) != 0 : given == '-';
    };
    // The lengths must match too, so an empty or cut-off key fails. Hex digits of either case
    // pass.
    if (!std::ranges::equal(AnalyticsApiKey, Pattern, fits)) json.Fail("AnalyticsApiKey must be a UUID");
}

void InstallLocalServices(Engine& engine, const std::string& dataFolder) {
    // Comes first, so that anything below that asks for the current engine gets this one.
    engine.MakeCurrent();
    // Close ends the ad as not watched, so closing a rewarded ad early earns nothing.
    engine.Components().Add<HouseAdScreen>().Operation("Close", &HouseAdScreen::Close);
    engine.Components().Add<HouseAdBanner>();

    engine.AddService<AdMediation>(std::make_unique<HouseAds>());
    // The file names are joined with a slash, so "data" gives "data/analytics.jsonl".
    engine.AddService<AnalyticsService>(std::make_unique<LocalAnalytics>(dataFolder + "/analytics.jsonl"));
    engine.AddService<AttributionService>(std::make_unique<LocalAttribution>(dataFolder + "/attribution.jsonl"));
    engine.AddService<NotificationService>(std::make_unique<LocalNotifications>(dataFolder + "/notifications.json"));
    engine.AddService<ReviewService>(std::make_unique<NoStoreReview>());
    engine.AddService<RemoteConfig>(std::make_unique<LocalRemoteConfig>());
}

}  // namespace romp
