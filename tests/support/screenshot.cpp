/*
 * Steps the app once, then paints the world and the overlay into one offscreen framebuffer, in
 * that order, and reads back its pixels.
 */
#include "tests/support/screenshot.h"

#include "platform/engine/ui/screen_painter.h"
#include "tests/support/test_gl_context.h"

namespace romp {

Bitmap Screenshot(TestEngine& app) {
    app.Step();
    const TestGlContext context;
    const GlFramebuffer film{glm::ivec2{AppDisplay().Size}};
    WorldPainter world{film.Name(), RenderQuality{}};
    world.Run(FramePhase::Draw);
    ScreenPainter{world, film.Name()}.Run(FramePhase::DrawOverlay);
    return ReadPixels(film.Name(), film.Texture().Size());
}

}  // namespace romp
