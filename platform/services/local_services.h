#pragma once

#include <string>

#include "platform/base/fields.h"

namespace romp {

class Engine;
class Json;

/// assets/settings/services.json: how the app identifies itself to the outside services.
struct ServiceSettings {
    std::string AnalyticsApiKey;  ///< A UUID.
    std::string RemoteConfigClientId;

    ROMP_FIELDS(AnalyticsApiKey, RemoteConfigClientId)

    static const ServiceSettings& Current();
    void Validate(const Json& json) const;
};

/// Adds an AdMediation, AnalyticsService, AttributionService, NotificationService, ReviewService and RemoteConfig
/// that need nothing but this machine. They keep their files in `dataFolder`.
void InstallLocalServices(Engine& engine, const std::string& dataFolder);

}  // namespace romp
