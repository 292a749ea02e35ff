#pragma once

#include "platform/engine/render/gl/scene_renderer.h"
#include "platform/engine/scene/engine_service.h"

namespace romp {

/// Draws the stage in every frame. An engine without this service runs the same, with no GL.
class WorldPainter final : public EngineService {
public:
    /// The framebuffer (0 is the window) must be the size of the display. With no `fixedQuality` it
    /// draws as well as the machine keeps up with.
    explicit WorldPainter(GLuint framebuffer = 0, std::optional<RenderQuality> fixedQuality = std::nullopt)
        : framebuffer(framebuffer), fixedQuality(fixedQuality) {}

    void Run(FramePhase phase) override;

    /// See SceneRenderer::TextureOf.
    GLuint TextureOf(const RenderTexture& texture) { return renderer.TextureOf(texture); }

    /// Of the last frame.
    int DrawCalls() const { return drawCalls; }
    int Triangles() const { return triangles; }

private:
    GLuint framebuffer;
    std::optional<RenderQuality> fixedQuality;
    QualityGovernor governor{IsSoftwareRasteriser()};
    std::string governedScene;
    SceneRenderer renderer;
    DrawList list;
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace romp
