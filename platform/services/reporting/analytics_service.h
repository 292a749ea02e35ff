#pragma once

#include <map>
#include <string>

#include "platform/services/ads/ad_mediation.h"

namespace romp {

/// What the analytics service is started with.
struct AnalyticsConfiguration {
    std::string ApiKey;  ///< Not among the listed fields, so that it is never written out with them.
    bool FirstActivationAsUpdate = false;
    int SessionTimeout = 0;  ///< Seconds away from the app after which a new session begins.
    bool Logs = false;
    bool DataSendingEnabled = false;
    bool AppOpenTrackingEnabled = false;
    bool CrashReporting = false;
    bool SessionsAutoTrackingEnabled = false;

    ROMP_FIELDS(FirstActivationAsUpdate, SessionTimeout, Logs, DataSendingEnabled, AppOpenTrackingEnabled,
                CrashReporting, SessionsAutoTrackingEnabled)
};

/// What one ad impression earned.
struct AdRevenue {
    double Amount = 0;
    std::string Currency;
    std::string AdNetwork;
    std::string AdPlacementId;
    std::string AdUnitName;
    AdKind AdType = AdKind::Interstitial;

    ROMP_FIELDS(Amount, Currency, AdNetwork, AdPlacementId, AdUnitName, AdType)
};

/// What is known of how the player came to install the app.
using AttributionData = std::map<std::string, std::string>;

/// Takes reports on how the app is used. Nothing is taken before it is activated, or while data sending is off.
class AnalyticsService : public EngineService {
public:
    virtual void Activate(const AnalyticsConfiguration& configuration) = 0;
    virtual void SetDataSendingEnabled(bool enabled) = 0;

    /// `parameters` is a JSON object as text, or empty.
    virtual void ReportEvent(std::string_view name, std::string_view parameters) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    virtual void ReportError(std::string_view identifier, std::string_view message, std::string_view exception) = 0;
    virtual void ReportExternalAttribution(const AttributionData& data) = 0;

    virtual void SendEventsBuffer() = 0;
};

}  // namespace romp
