/*
 * Steps an engine, with or without painting the world and then the screens, and waits for the GPU
 * after painting.
 */
#include "tools/picture/studio.h"

namespace romp {

Studio::Studio(const AssetSource& assets, glm::ivec2 size)
    : film(size), engine({.Assets = assets, .Date = calendar}), painter(film.Name()) {
    AppDisplay().Size = size;
}

void Studio::RunFor(double seconds) {
    // Rounds up to whole frames: 0.02 seconds runs two.
    for (; seconds > 0; seconds -= FrameSeconds) engine.Step(FrameSeconds);
}

void Studio::DrawFrame(double seconds) {
    engine.Step(seconds);
    painter.Run(FramePhase::Draw);
    if (ShowsScreens) screens.Run(FramePhase::DrawOverlay);
    glFinish();
}

}  // namespace romp
