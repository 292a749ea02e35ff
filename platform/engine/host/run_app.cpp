/*
 * Builds the window, the engine and the sound mixer, lets the app set itself up, and then loops
 * until the window closes. Each turn of the loop drains the SDL events into the engine, steps it
 * by the time that really passed, presents the picture and sleeps until the next frame is due. An
 * exception that leaves any of this ends in one printed line and exit code 1.
 */
#include "platform/engine/host/run_app.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <random>
#include <thread>

#include "platform/engine/audio/openal_device.h"
#include "platform/engine/audio/sound_mixer.h"
#include "platform/engine/engine.h"
#include "platform/engine/host/app_window.h"
#include "platform/engine/host/data_folder.h"
#include "platform/engine/host/sdl_input.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/calendar.h"

namespace romp {
namespace {

/// Feeds a window's events to an engine and steps it in real time.
class FrameLoop {
public:
    FrameLoop(AppWindow& window, Engine& engine) : window(window), engine(engine) {}

    void Run() {
        for (ReadEvents(); !closed; ReadEvents()) {
            RunFrame();
            WaitForNextFrame();
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    /// Returns when there are no more events and the app is not paused.
    void ReadEvents() {
        // The choice between waiting and polling is made anew for each event. A paused app sleeps
        // in SDL_WaitEvent, and the event that resumes it switches the loop back to polling.
        SDL_Event event;
        while (!closed && (engine.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) Handle(event);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: closed = true; break;
            case SDL_APP_WILLENTERBACKGROUND: engine.SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: engine.SetPaused(false); break;
            case SDL_WINDOWEVENT: Handle(event.window); break;
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // SDL reports a removed controller by instance id but an added one by device
                // index, hence the lookup here and not above.
                SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
                break;
            default:
                if (std::optional<InputEvent> translated = input.Translate(event))
                    UserInput().Post(std::move(*translated));
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocused(false); break;
            // A minimised window counts as paused, so no frames run until it is restored or
            // maximised.
            case SDL_WINDOWEVENT_MINIMIZED: engine.SetPaused(true); break;
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: engine.SetPaused(false); break;
            default: break;
        }
    }

    void RunFrame() {
        const Clock::time_point now = Clock::now();
        AppDisplay().Size = window.SizeInPixels();
        // After a pause this covers the whole time away; the engine's clock caps what the game
        // sees of it.
        engine.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        window.Present();

        // Applied after the step, so that wishes the game changed in this frame take effect at
        // once. Without focus the pointer is let go even if the game still wants it locked.
        window.SetPointerLocked(UserInput().IsPointerLocked() && engine.IsFocused());
        window.SetEnteringText(UserInput().IsEnteringText());
        window.SetKeepAwake(AppDisplay().KeepAwake);
    }

    void WaitForNextFrame() {
        // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
        const Clock::duration period =
            Clock::duration{std::chrono::seconds{1}} / std::max(AppDisplay().TargetFrameRate, 1);
        // With a period of 16 ms and the last frame due at 100, a frame done at 110 waits until
        // 116. One done at 130 moves the schedule to 130 and does not wait.
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }

    AppWindow& window;
    Engine& engine;
    SdlInput input{window};
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    bool closed = false;
};

}  // namespace

int RunApp(const AppDescription& app) {
    try {
        // Declared before the engine so that it is destroyed after it: the GL context must still
        // exist while services and assets go. The calendar is borrowed by the engine and needs the
        // same order.
        AppWindow window{app.Title, Display{}.Size};
        const SystemCalendar calendar;
        Engine engine{{ShippedAssets(), calendar, DataFolder() + "/preferences.db", std::random_device{}()}};
        // Set before SetUp and Start, which would otherwise see the default size.
        AppDisplay().Size = window.SizeInPixels();
        engine.AddService(std::make_unique<SoundMixer>(OpenSystemSoundDevice()));

        app.SetUp(engine);
        engine.Start(app.FirstScene);
        FrameLoop{window, engine}.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot run: {}\n", app.Title, error.what());
        return 1;
    }
}

}  // namespace romp
