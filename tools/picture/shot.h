#pragma once

#include <string>

#include "tools/picture/studio.h"

namespace romp {

/// How a picture is taken, whatever it is of.
struct ShotOptions {
    std::string Out;
    glm::ivec2 Size{1280, 720};
    int TimedFrames = 0;
};

/// Draws a frame, saves it, and prints what it cost.
void TakeShot(Studio& studio, const ShotOptions& shot);

}  // namespace romp
