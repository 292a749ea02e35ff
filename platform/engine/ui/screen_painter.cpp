/*
 * Gathers the canvases into a draw list and renders it to the framebuffer, acting in the
 * DrawOverlay phase alone; camera pictures are fetched from the world painter on request.
 */
#include "platform/engine/ui/screen_painter.h"

#include "platform/engine/engine.h"
#include "platform/engine/ui/canvas_system.h"

namespace romp {

ScreenPainter::ScreenPainter(WorldPainter& world, GLuint framebuffer)
    : framebuffer(framebuffer), renderer([&world](const RenderTexture& texture) { return world.TextureOf(texture); }) {}

void ScreenPainter::Run(FramePhase phase) {
    if (phase != FramePhase::DrawOverlay) return;
    Canvases().Paint(list);
    renderer.Draw(list, SharedGlyphs(), framebuffer, glm::ivec2{AppDisplay().Size});
}

}  // namespace romp
