#pragma once

#include "meta/services/abstract_singleton.h"
#include "platform/services/reporting/attribution_service.h"

namespace romp {

/// Connects the attribution service at start and on every return to the app, and passes what it learns to analytics.
class AttributionController final : public AbstractSingleton<AttributionController> {
public:
    void SendEvent(std::string_view eventName, std::string_view value) { Opened().SendEvent(eventName, value); }
    void SubscribeAdImpressions(AdMediation& manager) { Opened().TrackImpressions(manager); }

    ROMP_FIELDS(sdkKeyAndroid, sdkKeyIos)

private:
    void Initialize() override { Connect(); }
    void OnPause(bool paused) override;

    void Connect();
    AttributionService& Opened();

    std::string sdkKeyAndroid;
    std::string sdkKeyIos;
    AttributionService* service = nullptr;
};

/// The start-up hook that creates the controller from its template, which holds the keys.
class AttributionInitializer {
public:
    static void Initialize();
};

}  // namespace romp
