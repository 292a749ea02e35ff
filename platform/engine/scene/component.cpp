/*
 * Passes a component's requests on to its object's life cycle, which enables, destroys and runs
 * routines. The timers are routines too, so After and Every end up in StartRoutine.
 */
#include "platform/engine/scene/component.h"

#include <algorithm>

#include "platform/engine/scene/life_cycle.h"

namespace romp {
namespace {

// Parameters are taken by value because the coroutine outlives the call that made it.
Routine RunAfter(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine RunEvery(double seconds, std::function<void()> action) {
    co_await NextFrame();
    // Counting from when each run was due keeps the beat; after a stall the missed runs are dropped.
    for (double due = FrameTime().Now;;) {
        action();
        // With a period of 1, a run due at 11 that happens at 11.2 makes the next due at 12; one
        // that happens at 14.5 makes it due at once.
        due = std::max(due + seconds, FrameTime().Now);
        co_await Seconds(due - FrameTime().Now);
    }
}

}  // namespace

void Component::SetEnabled(bool on) {
    // Setting the same value again does nothing.
    if (std::exchange(enabled, on) != on) object->lifeCycle.Refresh(*this);
}

void Component::Destroy() {
    destroyRequested = true;
    object->lifeCycle.QueueDestruction(*object);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return object->lifeCycle.Routines().Start(*this, std::move(routine));
}

RoutineHandle Component::After(double seconds, std::function<void()> action) {
    return StartRoutine(RunAfter(seconds, std::move(action)));
}

RoutineHandle Component::Every(double seconds, std::function<void()> action) {
    return StartRoutine(RunEvery(seconds, std::move(action)));
}

}  // namespace romp
