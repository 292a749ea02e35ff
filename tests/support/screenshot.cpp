#include "tests/support/screenshot.h"

#include "platform/engine/render/gl/offscreen_context.h"
#include "platform/engine/ui/screen_painter.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace romp {

Bitmap Screenshot(TestEngine& app) {
    app.Step();
#ifdef __SANITIZE_ADDRESS__
    // The GL driver is unloaded without freeing its globals, and then has no name to suppress them by.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    const OffscreenContext context;
    const GlFramebuffer film{glm::ivec2{AppDisplay().Size}};
    WorldPainter world{film.Name(), RenderQuality{}};
    world.Run(FramePhase::Draw);
    ScreenPainter{world, film.Name()}.Run(FramePhase::DrawOverlay);
    return ReadPixels(film.Name(), film.Texture().Size());
}

}  // namespace romp
