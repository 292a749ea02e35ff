/*
 * Implements the analytics and attribution interfaces on top of a Journal that each object owns,
 * at the path it is given. Calls add entries to that journal, Run writes them out once a frame,
 * and the journal's destructor writes whatever is left.
 */
#pragma once

#include <set>

#include "platform/engine/scene/calendar.h"
#include "platform/services/reporting/attribution_service.h"
#include "platform/services/reporting/journal.h"

namespace romp {

/// Analytics that go no further than a journal on this machine.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(std::string path) : journal(std::move(path), DeviceCalendar()) {}

    void Activate(const AnalyticsConfiguration& configuration) override;
    void SetDataSendingEnabled(bool enabled) override;
    void ReportEvent(std::string_view name, std::string_view parameters) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;
    void ReportError(std::string_view identifier, std::string_view message, std::string_view exception) override;
    void ReportExternalAttribution(const AttributionData& data) override;
    void SendEventsBuffer() override { journal.Flush(); }

    void Run(FramePhase phase) override;
    void OnPause(bool paused) override;

private:
    void Record(std::string_view type, const Json& details = Json::Object());

    Journal journal;
    // The defaults have no key and sending off, so nothing is recorded before Activate. Activate
    // replaces them all, including an earlier SetDataSendingEnabled.
    AnalyticsConfiguration options;
    // Set on a pause and compared with the time of return.
    UniversalTime pausedAt;
};

/// Attribution that goes no further than a journal on this machine. Every installation is organic.
class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(std::string path) : journal(std::move(path), DeviceCalendar()) {}

    // Only whether a key was given is kept; the key itself does not reach the journal.
    void Open(std::string_view key) override { hasKey = !key.empty(); }
    void OptIn(std::string_view parameter) override { optedIn.emplace(parameter); }
    void Connect() override;
    void RequestAttribution(std::function<void(const AttributionData&)> onAnswer) override;
    void SendEvent(std::string_view name, std::string_view value) override;
    void TrackImpressions(AdMediation& ads) override;

    void Run(FramePhase phase) override;

private:
    Journal journal;
    bool hasKey = false;
    // Naming a parameter twice keeps it once. Connect writes the set, so later additions are not
    // in that entry.
    std::set<std::string> optedIn;
    // Declared after `journal` and so destroyed before it: the callback is gone by the time the
    // journal is.
    Subscription impressions;
};

}  // namespace romp
