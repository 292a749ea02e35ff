/*
 * Runs the whole application in a child process and judges it by its exit code, its error output
 * and the preferences it leaves behind. RunAndExit prepares the child's environment and starts
 * RunApp with a scene holding a Visitor, which sends input, records what the engine made of it and
 * asks to quit. The child's memory is lost when it exits, so the preferences file is the only way
 * its observations reach the parent.
 */
#include "platform/engine/host/run_app.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "tests/support/temporary_folder.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

using testing::ExitedWithCode;

/// Sends itself input through SDL, saves what it saw, and closes the window.
struct Visitor : Component {
    void Start() override { StartRoutine(Visit()); }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    Routine Visit() {
        Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_W}}});
        // The id does not fit in 32 bits, yet the touch is looked up as 0 below: the engine gives
        // fingers small numbers of its own.
        Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.5f, .y = 0.25f}});
        while (UserInput().Touches().empty()) co_await NextFrame();
        Preferences().SetFloat("Forward", UserInput().Axis("Vertical"));
        // SDL measures y down from the top and the engine up from the bottom, so 0.25 is saved as
        // 0.75.
        Preferences().SetFloat("Height", UserInput().FindTouch(0)->Position.y / AppDisplay().Size.y);
        Preferences().SetFloat("WindowWidth", AppDisplay().Size.x);
        Preferences().SetFloat("WindowHeight", AppDisplay().Size.y);

        // No key-up is ever sent for W. The wait below ends only if losing focus releases the key;
        // otherwise the alarm ends the process.
        Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
        while (UserInput().IsHeld(Key::W)) co_await NextFrame();
        Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
        // Quitting comes last so that the pause is delivered first. OnDestroy then writes "Left",
        // which proves that the scene was torn down and saved after it.
        Push({.type = SDL_QUIT});
    }

    void OnPause(bool paused) override { Preferences().SetInt("Paused", paused); }
    void OnDestroy() override { Preferences().SetInt("Left", 1); }
};

// The suffix makes these run first, before any test has started a thread that a fork would lose.
class AppHostDeathTest : public testing::Test {
protected:
    /// For a child process.
    [[noreturn]] void RunAndExit(const char* videoDriver, const std::string& scene, const char* soundDriver = "null") {
        constexpr int SecondsBeforeGivingUp = 120;
        // The signal kills a child that hangs, which then counts as a failure because it did not
        // exit with a code.
        alarm(SecondsBeforeGivingUp);
        // Removes what would lead SDL to the desktop of whoever runs the tests. A null videoDriver
        // leaves SDL to find a display by itself, and there is none.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        if (videoDriver) setenv("SDL_VIDEODRIVER", videoDriver, 1);
        setenv("ALSOFT_DRIVERS", soundDriver, 1);
        setenv("ROMP_DATA_DIR", folder.File("data").c_str(), 1);

        const auto setUp = [](Engine& engine) {
            engine.Components().Add<Visitor>();
            Scenes().AddSource([](const std::string& name) {
                // Other names give nothing, so "Lost" is looked for elsewhere and ends in the
                // error tested below.
                return name == "Visit" ? std::optional{Json::Parse(R"({"objects": [{"Visitor": {}}]})", name)}
                                       : std::nullopt;
            });
        };
        // Ends the child without the exit handlers and static destructors that it inherited from
        // the test program. Anything to be kept must be on disk by the time RunApp returns.
        std::_Exit(RunApp({"Romp", scene, setUp}));
    }

    TemporaryFolder folder;
};

TEST_F(AppHostDeathTest, PassesOnInputFocusAndPauseAndSavesOnExit) {
    EXPECT_EXIT(RunAndExit("offscreen", "Visit"), ExitedWithCode(0), "");

    const PreferenceStore saved{folder.File("data/preferences.db")};
    EXPECT_EQ(saved.GetFloat("Forward"), 1);
    EXPECT_EQ(saved.GetFloat("Height"), 0.75f);
    EXPECT_TRUE(saved.GetInt("Paused") && saved.GetInt("Left"));
}

// The offscreen driver's one screen is 1024 by 768, narrower than the window that the game asks for.
TEST_F(AppHostDeathTest, OpensWithinTheScreenInTheShapeItAskedFor) {
    EXPECT_EXIT(RunAndExit("offscreen", "Visit"), ExitedWithCode(0), "");

    const PreferenceStore saved{folder.File("data/preferences.db")};
    EXPECT_EQ(saved.GetFloat("WindowWidth"), 1024);
    // The width is cut to the screen's 1024 and the height follows at 16 to 9: 1024 * 9 / 16 =
    // 576, although 768 would fit.
    EXPECT_EQ(saved.GetFloat("WindowHeight"), 576);
}

TEST_F(AppHostDeathTest, PlaysOnWithNoSoundCardAndSaysSoOnlyInItsOwnWords) {
    const auto runWithNoCard = [this] {
        // An empty configuration leaves ALSA with no card to open. It is set inside the lambda,
        // hence only in the child, and does not reach other tests.
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        RunAndExit("offscreen", "Visit", "alsa");
    };
    EXPECT_EXIT(runWithNoCard(), ExitedWithCode(0), testing::Not(testing::HasSubstr("ALSA")));
}

TEST_F(AppHostDeathTest, SaysWhatIsMissingAndFails) {
    // The pattern spans the whole error output, so a second line from a library would fail it.
    EXPECT_EXIT(RunAndExit(nullptr, "Visit"), ExitedWithCode(1), "^Romp cannot run: No display[^\n]*\n$");
    EXPECT_EXIT(RunAndExit("dummy", "Visit"), ExitedWithCode(1), "Romp cannot run: OpenGL ES 3.0 is not available");
    EXPECT_EXIT(RunAndExit("offscreen", "Lost"), ExitedWithCode(1), "Romp cannot run: .*scenes/Lost.json");
}

}  // namespace
}  // namespace romp
