#pragma once

#include <functional>

#include "platform/services/reporting/analytics_service.h"

namespace romp {

/// Tells which campaign brought the player, and takes the events by which campaigns are judged.
class AttributionService : public EngineService {
public:
    virtual void Open(std::string_view key) = 0;
    /// Allows one fact about the device to be sent along.
    virtual void OptIn(std::string_view parameter) = 0;
    virtual void Connect() = 0;

    /// The answer may come at once, later or never.
    virtual void RequestAttribution(std::function<void(const AttributionData&)> onAnswer) = 0;

    /// An empty `value` sends the name alone.
    virtual void SendEvent(std::string_view name, std::string_view value) = 0;
    /// From now on reports each impression by itself.
    virtual void TrackImpressions(AdMediation& ads) = 0;
};

}  // namespace romp
