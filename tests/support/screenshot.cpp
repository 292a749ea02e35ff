#include "tests/support/screenshot.h"

#include "platform/engine/render/gl/offscreen_context.h"
#include "platform/engine/ui/screen_painter.h"

namespace romp {

Bitmap Screenshot(TestEngine& app) {
    app.Step();
    const OffscreenContext context;
    const GlFramebuffer film{glm::ivec2{AppDisplay().Size}};
    WorldPainter world{film.Name(), RenderQuality{}};
    world.Run(FramePhase::Draw);
    ScreenPainter{world, film.Name()}.Run(FramePhase::DrawOverlay);
    return ReadPixels(film.Name(), film.Texture().Size());
}

}  // namespace romp
