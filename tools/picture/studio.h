#pragma once

#include "platform/base/asset_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/gl/offscreen_context.h"
#include "platform/engine/render/gl/world_painter.h"
#include "platform/engine/scene/calendar.h"
#include "platform/engine/ui/screen_painter.h"

namespace romp {

/// An engine with no window, whose world and screens are drawn by the real renderer and can be photographed.
class Studio {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    Studio(const AssetSource& assets, glm::ivec2 size);

    /// Runs frames without drawing them.
    void RunFor(double seconds);
    /// Runs one frame, and returns when it has been drawn.
    void DrawFrame(double seconds = FrameSeconds);

    bool ShowsScreens = true;

    /// The last frame drawn.
    Bitmap Photograph() const { return ReadPixels(film.Name(), film.Texture().Size()); }

    const WorldPainter& Painter() const { return painter; }

private:
    OffscreenContext context;
    GlFramebuffer film;
    SystemCalendar calendar;
    Engine engine;
    WorldPainter painter;
    ScreenPainter screens{painter, film.Name()};
};

}  // namespace romp
