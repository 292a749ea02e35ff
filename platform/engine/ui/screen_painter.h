#pragma once

#include "platform/engine/render/gl/world_painter.h"
#include "platform/engine/ui/draw/ui_renderer.h"

namespace romp {

/// Draws the canvases over the world in every frame. An engine without this service runs the same, with no GL.
class ScreenPainter final : public EngineService {
public:
    /// Shows what the cameras of `world` draw, so that must outlive it, and takes the same framebuffer.
    explicit ScreenPainter(WorldPainter& world, GLuint framebuffer = 0);

    void Run(FramePhase phase) override;

private:
    GLuint framebuffer;
    UiRenderer renderer;
    UiDrawList list;
};

}  // namespace romp
