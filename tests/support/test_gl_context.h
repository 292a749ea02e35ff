#pragma once

#include "platform/engine/render/gl/offscreen_context.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace romp {

/// An offscreen GL context for a test. What is allocated while it lives is not checked for leaks: the driver is
/// unloaded without freeing its globals, and then has no name to suppress them by.
class TestGlContext {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler driverLeaks;
#endif
    OffscreenContext context;
};

}  // namespace romp
