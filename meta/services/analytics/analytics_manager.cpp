/*
 * Forwards the app's reports to the engine's analytics service. Events go to analytics, then to
 * the log and last to the attribution controller, so analytics already has an event when the relay
 * throws. Revenue and errors go to analytics alone.
 */
#include "meta/services/analytics/analytics_manager.h"

#include "meta/services/analytics/attribution_controller.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/storage/preference_store.h"
#include "platform/services/local_services.h"

namespace romp {
namespace {

constexpr std::string_view FirstLaunchKey = "FirstLaunch";

AnalyticsService& Analytics() { return Engine::Current().Service<AnalyticsService>(); }

void RelayToAttribution(std::string_view eventName, std::string_view jsonValue) {
    try {
        // Instance finds or creates the controller, so the first event may also be what connects
        // the attribution service.
        AttributionController::Instance().SendEvent(eventName, jsonValue);
    } catch (const std::exception&) {
        Log::Info("Reporting to the attribution service failed");
        // Thrown on after the log line, so the failure still reaches whoever reported the event.
        throw;
    }
}

}  // namespace

void AnalyticsManager::ReportEvent(std::string_view eventName) {
    Analytics().ReportEvent(eventName, {});
    Log::Info("AnalyticsManager.ReportEvent : {}", eventName);
    RelayToAttribution(eventName, {});
}

void AnalyticsManager::ReportEvent(std::string_view eventName, std::string_view jsonValue) {
    Analytics().ReportEvent(eventName, jsonValue);
    Log::Info("AnalyticsManager.ReportEvent : {}, json: {}", eventName, jsonValue);
    RelayToAttribution(eventName, jsonValue);
}

void AnalyticsManager::ReportAdRevenue(const AdRevenue& record) {
    Analytics().ReportAdRevenue(record);
    // Sends the buffer straight away, so that a revenue record does not wait in it.
    Analytics().SendEventsBuffer();
}

void AnalyticsManager::ReportError(std::string_view identifier, std::string_view message, std::string_view exception) {
    Analytics().ReportError(identifier, message, exception);
}

void AnalyticsActivator::Activate() {
    Analytics().Activate({
        .ApiKey = ServiceSettings::Current().AnalyticsApiKey,
        .FirstActivationAsUpdate = !IsFirstLaunch(),
        .SessionTimeout = 10,
        .Logs = false,
        .DataSendingEnabled = true,
        .AppOpenTrackingEnabled = true,
        .CrashReporting = true,
        .SessionsAutoTrackingEnabled = true,
    });
    Analytics().SetDataSendingEnabled(true);
}

bool AnalyticsActivator::IsFirstLaunch() {
    // Only the presence of the key counts, not its text. The first call writes it and returns
    // true, which makes FirstActivationAsUpdate false; later calls return false. Another caller
    // ahead of Activate would use up the one true answer.
    if (Preferences().Has(FirstLaunchKey)) return false;
    Preferences().SetString(FirstLaunchKey, "false");
    return true;
}

}  // namespace romp
