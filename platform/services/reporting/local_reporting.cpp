/*
 * Turns analytics and attribution calls into journal entries. Analytics reports all pass through
 * Record, which drops them unless sending is on and a key is set, while attribution appends to its
 * journal directly. Entries gather in memory and reach the disk in the Layout phase, and for
 * analytics also on a pause or on request.
 */
#include "platform/services/reporting/local_reporting.h"

#include "platform/base/json_write.h"

namespace romp {
namespace {

/// Long enough for any real message; a journal line has to fit in the journal.
constexpr std::size_t MaxErrorLength = 2000;

// An empty `value` leaves the member out altogether instead of writing an empty string.
Json EventDetails(std::string_view name, std::string_view value) {
    Json details = Json::Object().Set("name", WriteJson(name));
    return value.empty() ? details : details.Set("value", WriteJson(value));
}

}  // namespace

void LocalAnalytics::Activate(const AnalyticsConfiguration& configuration) {
    // The options are stored first because Record consults them: an activation with sending off
    // leaves no entry.
    options = configuration;
    Record("activation", WriteJson(options));
    if (options.SessionsAutoTrackingEnabled) Record("session");
}

void LocalAnalytics::SetDataSendingEnabled(bool enabled) { options.DataSendingEnabled = enabled; }

void LocalAnalytics::ReportEvent(std::string_view name, std::string_view parameters) {
    Record("event", EventDetails(name, parameters));
}

void LocalAnalytics::ReportAdRevenue(const AdRevenue& revenue) { Record("ad_revenue", WriteJson(revenue)); }

void LocalAnalytics::ReportError(std::string_view identifier, std::string_view message, std::string_view exception) {
    // Each part is cut on its own. Append drops a line longer than the journal's limit, so an
    // uncut stack trace could lose the whole error.
    Record("error", EventDetails(identifier.substr(0, MaxErrorLength), message.substr(0, MaxErrorLength))
                        .Set("exception", WriteJson(exception.substr(0, MaxErrorLength))));
}

void LocalAnalytics::ReportExternalAttribution(const AttributionData& data) { Record("attribution", WriteJson(data)); }

void LocalAnalytics::Run(FramePhase phase) {
    if (phase == FramePhase::Layout) journal.Flush();
}

void LocalAnalytics::OnPause(bool paused) {
    const UniversalTime now = DeviceCalendar().UniversalNow();
    if (paused) {
        pausedAt = now;
        // No further frame may come if the system ends a paused app, so the lines are written now.
        journal.Flush();
    } else if (options.SessionsAutoTrackingEnabled && now - pausedAt > std::chrono::seconds{options.SessionTimeout}) {
        // With a timeout of 10, coming back after exactly 10 seconds continues the session; any
        // longer begins a new one.
        Record("session");
    }
}

void LocalAnalytics::Record(std::string_view type, const Json& details) {
    // What is refused here is lost, not kept until sending is turned on.
    if (options.DataSendingEnabled && !options.ApiKey.empty()) journal.Append(type, details);
}

void LocalAttribution::Connect() {
    journal.Append("connect", Json::Object().Set("has_key", Json::Bool(hasKey)).Set("opted_in", WriteJson(optedIn)));
}

void LocalAttribution::RequestAttribution(std::function<void(const AttributionData&)> onAnswer) {
    // The answer comes before this method returns, so the caller must be ready for it when
    // calling.
    onAnswer({{"ad_network", "organic"}});
}

void LocalAttribution::SendEvent(std::string_view name, std::string_view value) {
    journal.Append("event", EventDetails(name, value));
}

void LocalAttribution::TrackImpressions(AdMediation& ads) {
    // The callback uses `this`, so the subscription is held in a member. Tracking again replaces
    // it, and impressions are not recorded twice.
    impressions = ads.OnImpression.Subscribe([this](const AdImpression& impression) {
        journal.Append("impression", EventDetails(EnumName(impression.Kind), impression.CreativeIdentifier));
    });
}

void LocalAttribution::Run(FramePhase phase) {
    if (phase == FramePhase::Layout) journal.Flush();
}

}  // namespace romp
