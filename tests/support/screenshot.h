#pragma once

#include "platform/engine/render/bitmap.h"
#include "tests/support/test_engine.h"

namespace romp {

/// Runs one frame and draws it, world and screens, with the real renderer at the size of the app's display.
Bitmap Screenshot(TestEngine& app);

}  // namespace romp
