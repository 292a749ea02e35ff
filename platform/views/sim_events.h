#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/guarded.h"
#include "platform/views/sim_host.h"

// Simulation events for components. For the runner's other callbacks: `Listen(DefaultRunner().OnGameStarted, ...)`.

namespace romp {

/// An exception ends only the handler that threw it.
template <class Event, class Handler>
Subscription SubscribeToEvent(Handler handler, EventStage stage = EventStage::Raised) {
    return DefaultRunner().Events.Subscribe<Event>(
        [handler = std::move(handler)](const Event& event) { Guarded([&] { handler(event); }); }, stage);
}

/// Until the listener is destroyed, and also while it is hidden.
template <class Event, class Handler>
void ListenToEvent(Component& listener, Handler handler, EventStage stage = EventStage::Raised) {
    listener.Keep(SubscribeToEvent<Event>(std::move(handler), stage));
}

/// `ListenToEvent(*this, &PlayerView::OnCharacterDeath)`
template <class Listener, class Class, class Event>
void ListenToEvent(Listener& listener, void (Class::*method)(const Event&), EventStage stage = EventStage::Raised) {
    ListenToEvent<Event>(
        listener, [&listener, method](const Event& event) { (listener.*method)(event); }, stage);
}

}  // namespace romp
