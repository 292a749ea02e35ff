#pragma once

#include <string>

#include "platform/base/json_write.h"
#include "platform/engine/scene/component.h"

namespace romp {

struct AdRevenue;

/// Builds the parameters of an event, in order: `EventParameters{}.Add("mesh", name).Add("price", 300).Text()`.
class EventParameters {
public:
    template <class Value>
    EventParameters& Add(std::string_view key, const Value& value) {
        object.Set(key, WriteJson(value));
        return *this;
    }

    std::string Text() const { return object.Dump(); }

private:
    Json object = Json::Object();
};

/// What the whole app reports through. Events also go to the attribution service.
class AnalyticsManager {
public:
    static void ReportEvent(std::string_view eventName);
    static void ReportEvent(std::string_view eventName, std::string_view jsonValue);
    static void ReportAdRevenue(const AdRevenue& record);
    static void ReportError(std::string_view identifier, std::string_view message, std::string_view exception = {});
};

/// The start-up hook of the analytics service.
class AnalyticsActivator {
public:
    static void Activate();

private:
    /// True once in the life of an installation.
    static bool IsFirstLaunch();
};

/// Reports one event whenever a control calls it.
class AnalyticsReportEvent final : public Component {
public:
    void ReportEvent() const { AnalyticsManager::ReportEvent(eventName); }

    ROMP_FIELDS(eventName)

private:
    std::string eventName;
};

}  // namespace romp
