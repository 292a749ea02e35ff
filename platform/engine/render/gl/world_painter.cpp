/*
 * In the Draw phase, rebuilds the draw list from the current stage and renders it, at the fixed
 * quality if there is one and otherwise at the governor's.
 */
#include "platform/engine/render/gl/world_painter.h"

#include "platform/engine/engine.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

void WorldPainter::Run(FramePhase phase) {
    if (phase != FramePhase::Draw) return;
    // Frame times of one scene say little about the next, so measuring starts afresh.
    if (governedScene != Scenes().ActiveSceneName()) {
        governedScene = Scenes().ActiveSceneName();
        governor.Reset();
    }
    governor.CountFrame(FrameTime().RealDelta);

    CurrentStage().Build(list);
    drawCalls = list.DrawCalls();
    triangles = list.Triangles();
    // A display size of 0 is raised to 1, so buffers are never empty.
    renderer.Draw(list, framebuffer, glm::ivec2{glm::max(AppDisplay().Size, 1.f)},
                  fixedQuality.value_or(governor.Quality()));
}

}  // namespace romp
