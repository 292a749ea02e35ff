/*
 * Maps event ids to type names and to parent ids.
 */
#include "simulation/model/events.h"

namespace romp {

std::optional<std::string_view> GetEventType(int id) {
    if (id < 0 || id > EventOnVisitNewRespawnPoint::Id) return std::nullopt;
    // An id in range that no listed event has, such as 11, keeps this name.
    std::string_view name = "Reserved";
    GameEvents::ForEach([&]<class Event> {
        if (Event::Id == id) name = TypeName<Event>();
    });
    return name;
}

int GetParentEventID(int id) { return id >= 16 && id <= 21 ? 15 : -1; }

}  // namespace romp
