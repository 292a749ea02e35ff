#pragma once

#include <functional>
#include <string>

namespace romp {

class Engine;

struct AppDescription {
    std::string Title;
    std::string FirstScene;
    /// Registers the app's components, services and start-up hooks. The GL context is current by then,
    /// and outlives the engine.
    std::function<void(Engine&)> SetUp;
};

/// Runs an app in a window, in real time, on the shipped assets, until the player closes it. Returns the
/// process's exit code: with no display, no OpenGL or a faulty asset, 1 after one line on standard error.
int RunApp(const AppDescription& app);

}  // namespace romp
