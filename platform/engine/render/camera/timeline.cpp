/*
 * Moves the object along one spline while turning it towards a second, both read at the same eased
 * progress. Play and LateUpdate place it, and each change of the playing state goes through
 * SetPlaying, which switches a FollowCamera on the same object the opposite way.
 */
#include "platform/engine/render/camera/timeline.h"

#include <glm/common.hpp>

#include "platform/engine/render/camera/follow_camera.h"
#include "platform/engine/render/spline.h"

namespace romp {

void Timeline::Play() {
    if (time >= Duration) time = 0;
    SetPlaying(true);
    Place();
}

void Timeline::Validate(const Json& json) const {
    if (Path.empty() || LookAt.empty()) json.Fail("needs at least one point in each of Path and LookAt");
    if (Duration <= 0) json.Fail("Duration must be above zero");
}

void Timeline::LateUpdate() {
    if (!playing) return;
    time += FrameTime().Delta;
    Place();
    // By now smoothstep has clamped any overshoot to 1, so the object stands at the path's end
    // before the follower is enabled.
    if (time < Duration) return;
    SetPlaying(false);
    OnFinished.Raise();
}

void Timeline::SetPlaying(bool on) {
    playing = on;
    if (FollowCamera* follower = Object().Find<FollowCamera>()) follower->SetEnabled(!on);
}

void Timeline::Place() {
    const float progress = glm::smoothstep(0.f, Duration, time);
    GetTransform().SetPosition(SplineAt(Path, progress));
    GetTransform().LookAt(SplineAt(LookAt, progress));
}

}  // namespace romp
