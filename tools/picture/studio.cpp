#include "tools/picture/studio.h"

namespace romp {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

}  // namespace

Studio::Studio(const AssetSource& assets, glm::ivec2 size, std::optional<RenderQuality> quality)
    : film(size), engine({.Assets = assets, .Date = calendar}), painter(film.Name(), quality) {
    AppDisplay().Size = size;
}

void Studio::RunFor(double seconds) {
    for (; seconds > 0; seconds -= FrameSeconds) engine.Step(FrameSeconds);
}

void Studio::DrawFrame() {
    engine.Step(FrameSeconds);
    painter.Run(FramePhase::Draw);
    screens.Run(FramePhase::DrawOverlay);
    glFinish();
}

}  // namespace romp
