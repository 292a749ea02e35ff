#pragma once

#include <map>

#include "platform/base/observer_list.h"
#include "platform/sim/frame/frame_events.h"

namespace romp {

/// Every event is reported as Raised once, and then once as either Confirmed or Cancelled. For an event of a verified
/// tick, as all are offline, Confirmed follows at once.
///
/// A rollback can move an event to another tick, which makes it another event: the new one may then be raised before
/// the old one is cancelled. On a cancellation, read what is true now from the predicted frame.
enum class EventStage { Raised, Confirmed, Cancelled };

/// Hands simulation events to the subscribers of their type.
class EventDispatcher {
public:
    template <class Event>
    Subscription Subscribe(std::function<void(const Event&)> callback, EventStage stage = EventStage::Raised) {
        return subscribers[{Event::Id, stage}].Subscribe(
            [callback = std::move(callback)](const SimEvent& event) { callback(event.As<Event>()); });
    }

    /// `Subscribe(this, &PlayerView::OnCharacterDeath)`
    template <class Listener, class Class, class Event>
    Subscription Subscribe(Listener* listener, void (Class::*method)(const Event&),
                           EventStage stage = EventStage::Raised) {
        return Subscribe<Event>([listener, method](const Event& event) { (listener->*method)(event); }, stage);
    }

    void Dispatch(const SimEvent& event, EventStage stage) const {
        const auto found = subscribers.find({event.Id, stage});
        if (found != subscribers.end()) found->second.Raise(event);
    }

private:
    std::map<std::pair<int, EventStage>, ObserverList<const SimEvent&>> subscribers;
};

}  // namespace romp
