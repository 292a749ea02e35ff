#pragma once

#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/scene_event.h"

namespace romp {

/// A fly-over: carries its object along a smooth path, easing in and out. A FollowCamera on the same object rests while
/// it plays.
class Timeline final : public Component {
public:
    std::vector<Vector3> Path;    ///< World points, reached at even intervals.
    std::vector<Vector3> LookAt;  ///< Likewise; their number need not be the same.
    float Duration = 5;
    SceneEvent<> OnFinished;

    ROMP_FIELDS(Path, LookAt, Duration, OnFinished)

    /// Goes on from a pause, or else from the beginning.
    void Play();
    void Pause() { SetPlaying(false); }
    bool IsPlaying() const { return playing; }

    void Validate(const Json& json) const;

private:
    void LateUpdate() override;
    void SetPlaying(bool on);
    void Place();

    float time = 0;
    bool playing = false;
};

}  // namespace romp
