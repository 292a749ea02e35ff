#include "platform/engine/render/gl/world_painter.h"

#include "platform/engine/engine.h"
#include "platform/engine/render/stage.h"

namespace romp {

void WorldPainter::Run(FramePhase phase) {
    if (phase != FramePhase::Draw) return;
    CurrentStage().Build(list);
    drawCalls = list.DrawCalls();
    triangles = list.Triangles();
    renderer.Draw(list, framebuffer, glm::ivec2{glm::max(AppDisplay().Size, 1.f)});
}

}  // namespace romp
