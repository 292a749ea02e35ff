#pragma once

#include <array>
#include <cstring>
#include <span>
#include <vector>

#include "platform/base/enums.h"
#include "platform/sim/frame/bit_set.h"
#include "platform/sim/frame/player_slot.h"

namespace romp {

enum class EventFlags : uint8_t {
    Synced = 1,  ///< Raised only by verified ticks, so it is never taken back.
    Server = 2,
    Client = 4,
};
ROMP_FLAGS(EventFlags, Synced, Server, Client)

/// The base of an event type, which adds its fields and their list. One that is meant for a single player's client
/// also has `PlayerSlot Recipient() const`.
template <int EventId, EventFlags Delivery>
struct EventType {
    static constexpr int Id = EventId;
    static constexpr EventFlags Flags = Delivery;
};

template <int Id>
using PredictedEvent = EventType<Id, EventFlags::Server | EventFlags::Client>;
template <int Id>
using SyncedEvent = EventType<Id, EventFlags::Synced | EventFlags::Server | EventFlags::Client>;

/// An event of any type. A tick that is simulated again raises events with the same tick, id and hash.
struct SimEvent {
    int32_t Tick = 0;
    int32_t Id = 0;
    EventFlags Flags{};
    uint64_t Hash = 0;
    std::array<std::byte, 48> Payload{};

    /// `Event::Id` must equal `Id`.
    template <class Event>
    Event As() const {
        Event event;
        std::memcpy(static_cast<void*>(&event), Payload.data(), sizeof event);
        return event;
    }
};

/// Combines every field of a value into a hash code that is the same on all peers.
template <class T>
constexpr uint64_t HashFields(const T& value, uint64_t hash) {
    if constexpr (HasFields<const T>) {
        ForEachField(value, [&](std::string_view, const auto& field) { hash = HashFields(field, hash); });
        return hash;
    } else {
        hash = (hash + static_cast<uint64_t>(value) + 1) * 0x9E3779B97F4A7C15;
        return hash ^ hash >> 29;
    }
}

/// The messages that one tick sends out of the simulation. They are not frame state, and no rule can read them back.
class FrameEvents {
public:
    void BeginTick(int32_t number, bool isVerified, BitSet<MaxPlayers> local) {
        events.clear();
        tick = number;
        verified = isVerified;
        localPlayers = local;
    }

    /// Does nothing when the event is for another peer's player, or is synced and the tick is only predicted.
    template <class Event>
    void Raise(const Event& event) {
        static_assert(std::is_trivially_copyable_v<Event> && sizeof(Event) <= sizeof(SimEvent::Payload));
        if constexpr (requires { event.Recipient(); }) {
            if (!event.Recipient() || !localPlayers.IsSet(event.Recipient().Index())) return;
        }
        if (IsFlagSet(Event::Flags, EventFlags::Synced) && !verified) return;

        SimEvent& raised = events.emplace_back(SimEvent{tick, Event::Id, Event::Flags, HashFields(event, Event::Id)});
        if constexpr (!std::is_empty_v<Event>) std::memcpy(raised.Payload.data(), &event, sizeof event);
    }

    std::span<const SimEvent> Raised() const { return events; }

private:
    std::vector<SimEvent> events;
    int32_t tick = 0;
    bool verified = true;
    BitSet<MaxPlayers> localPlayers;
};

}  // namespace romp
