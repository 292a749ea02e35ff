/*
 * Draws a frame, saves it as a PNG and prints its drawing costs, with an optional frame rate.
 */
#include "tools/picture/shot.h"

#include <fmt/core.h>

#include <chrono>

namespace romp {
namespace {

double MeasureFrameRate(Studio& studio, int frames) {
    double total = 0;
    double last = Studio::FrameSeconds;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        // Each frame is given the real duration of the one before; the first has none and takes
        // the nominal length.
        studio.DrawFrame(last);
        last = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += last;
    }
    return frames / total;
}

}  // namespace

void TakeShot(Studio& studio, const ShotOptions& shot) {
    studio.DrawFrame();
    SavePng(studio.Photograph(), shot.Out);
    fmt::print("{} draw calls, {} triangles\n", studio.Painter().DrawCalls(), studio.Painter().Triangles());
    // Also keeps the measurement from dividing zero frames by zero seconds.
    if (shot.TimedFrames == 0) return;

    // The first round lets the quality settle.
    MeasureFrameRate(studio, shot.TimedFrames);
    fmt::print("{:.1f} frames a second\n", MeasureFrameRate(studio, shot.TimedFrames));
}

}  // namespace romp
