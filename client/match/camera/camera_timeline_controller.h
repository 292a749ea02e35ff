#pragma once

#include "platform/engine/render/camera/timeline.h"

namespace romp {

/// Plays the level's fly-over when the scene starts. A touch, a click, a jump or a move skips it.
class CameraTimelineController final : public Component {
public:
    ObserverList<> OnAnimationStarted;
    ObserverList<> OnAnimationStopped;  ///< It was skipped, and will not end.
    ObserverList<> OnAnimationEnded;    ///< Also at the start, when there is no timeline.

    ROMP_FIELDS(playableDirector)

    void PlayAnimation();
    void StopAnimation();
    void AnimationEnded();

private:
    void Start() override;
    void Update() override;

    Ref<Timeline> playableDirector;
    bool isAnimationPlaying = false;
};

}  // namespace romp
