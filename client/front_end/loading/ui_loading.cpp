/*
 * Moves the bar a little each frame towards the last reported progress, so that widely spaced
 * reports do not make it jump.
 */
#include "client/front_end/loading/ui_loading.h"

#include "platform/base/log.h"

namespace romp {

void UILoading::OnEnable() {
    progressbar->Min = 0;
    progressbar->Max = 1;
    if (!sceneLoader) return;
    ListenWhileEnabled(sceneLoader->OnProgressUpdated, [this](float progress) { targetProgress = progress; });
    ListenWhileEnabled(sceneLoader->OnSceneLoaded, [] { Log::Info("Scene Loaded"); });
}

void UILoading::Update() {
    // At a smoothSpeed of 0.3, a frame of 0.1 seconds moves the bar by 0.03 at most.
    progressbar->Value = Approach(progressbar->Value, targetProgress, FrameTime().Delta * smoothSpeed);
}

}  // namespace romp
