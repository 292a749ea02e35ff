/*
 * Runs coroutines across frames on behalf of components. Start resumes a routine at once,
 * ResumeDue continues those whose wait is over, and Sweep frees the dead ones. The scheduler owns
 * the shared records and handles only watch them, so a handle to a freed routine reports that it
 * is not running.
 */
#include "platform/engine/scene/routine.h"

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/frame_clock.h"
#include "platform/engine/scene/guarded.h"

namespace romp {

struct RunningRoutine {
    Routine Body;
    Ref<Component> Owner;
    double DueTime = 0;
    std::int64_t LastFrame = 0;
    bool Ended = false;

    bool IsLive() const { return !Ended && Owner && !Owner->IsBeingDestroyed(); }
};

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsLive();
}

void RoutineHandle::Stop() {
    if (const auto running = routine.lock()) running->Ended = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), &owner);
    routines.push_back(running);
    if (running->IsLive()) Resume(*running);
    return RoutineHandle{running};
}

void RoutineScheduler::ResumeDue() {
    // Sums of frame times fall a hair short of round numbers; sixty frames are a second all the same.
    constexpr double Tolerance = 1e-6;
    const FrameClock& time = FrameTime();
    // A resumed routine may start another, which grows the list, hence the index. The newcomer has
    // already run in this frame, so LastFrame holds it back until the next.
    for (std::size_t index = 0; index < routines.size(); ++index) {
        RunningRoutine& running = *routines[index];
        if (running.LastFrame < time.Frame && running.DueTime <= time.Now + Tolerance && running.IsLive())
            Resume(running);
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(routines, [](const auto& running) { return !running->IsLive(); });
}

void RoutineScheduler::Resume(RunningRoutine& running) {
    const auto body = running.Body.body;
    running.LastFrame = FrameTime().Frame;
    body.resume();
    // Seconds(2) asked for at time 10 is due at 12.
    running.DueTime = FrameTime().Now + body.promise().Wait;
    if (body.done()) running.Ended = true;
    // An exception also finishes the coroutine, so the routine is already marked as ended here.
    if (const std::exception_ptr failure = body.promise().Failure) Guarded([&] { std::rethrow_exception(failure); });
}

}  // namespace romp
