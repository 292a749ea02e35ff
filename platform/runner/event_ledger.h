#pragma once

#include <span>
#include <vector>

#include "platform/runner/event_dispatcher.h"

namespace romp {

/// Recognises the events that a tick raises again when it is simulated again, and works out what is news.
class EventLedger {
public:
    struct Report {
        SimEvent Event;
        EventStage Stage;
    };

    void AddPredicted(std::span<const SimEvent> events);
    /// Settles the tick, whose predicted events are each confirmed or cancelled.
    void AddVerified(int tick, std::span<const SimEvent> events);
    /// The news since the last call, in order.
    std::vector<Report> TakeReports() { return std::exchange(reports, {}); }

private:
    std::vector<SimEvent> unsettled;
    std::vector<Report> reports;
};

}  // namespace romp
