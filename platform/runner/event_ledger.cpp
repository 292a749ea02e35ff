/*
 * Compares the events of predicted ticks with those of verified ones and queues the differences as
 * reports. Predicted events stay in the unsettled list until AddVerified settles their tick, so a
 * tick that is predicted again raises only what is new.
 */
#include "platform/runner/event_ledger.h"

#include <algorithm>

namespace romp {
namespace {

ptrdiff_t CountOf(const SimEvent& event, std::span<const SimEvent> events) {
    return std::ranges::count_if(events, [&](const SimEvent& other) {
        return other.Tick == event.Tick && other.Id == event.Id && other.Hash == event.Hash;
    });
}

/// A tick can raise equal events; the second of them is matched only by a second among the others.
bool IsAmong(std::span<const SimEvent> others, std::span<const SimEvent> events, size_t index) {
    // With two equal events and one match among the others, the first gives 0 < 1 and is found,
    // the second 1 < 1 and is not.
    return CountOf(events[index], events.first(index)) < CountOf(events[index], others);
}

}  // namespace

void EventLedger::AddPredicted(std::span<const SimEvent> events) {
    for (size_t index = 0; index < events.size(); ++index) {
        if (IsAmong(unsettled, events, index)) continue;
        unsettled.push_back(events[index]);
        reports.push_back({events[index], EventStage::Raised});
    }
}

void EventLedger::AddVerified(int tick, std::span<const SimEvent> events) {
    for (size_t index = 0; index < unsettled.size(); ++index) {
        if (unsettled[index].Tick == tick && !IsAmong(events, unsettled, index)) {
            reports.push_back({unsettled[index], EventStage::Cancelled});
        }
    }
    for (size_t index = 0; index < events.size(); ++index) {
        // An event that no prediction foresaw is raised here first, so that Confirmed never comes
        // without Raised.
        if (!IsAmong(unsettled, events, index)) reports.push_back({events[index], EventStage::Raised});
        reports.push_back({events[index], EventStage::Confirmed});
    }
    std::erase_if(unsettled, [tick](const SimEvent& event) { return event.Tick == tick; });
}

}  // namespace romp
