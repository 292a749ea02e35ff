/*
 * Checks in which frames routines and timers run and what ends them. Ticker notes the number of
 * each frame it ticks in, and the tests compare the whole list, so an early, late or extra beat
 * fails.
 */
#include <gmock/gmock.h>

#include "tests/support/test_engine.h"

namespace romp {
namespace {

using testing::ElementsAre;

struct Ticker : Component {
    std::vector<std::int64_t> Frames;

    void Tick() { Frames.push_back(FrameTime().Frame); }

    Routine TickThrice() {
        Tick();
        co_await NextFrame();
        Tick();
        co_await Seconds(0.5);
        Tick();
    }

    Routine HoldForever([[maybe_unused]] std::shared_ptr<int> held) {
        for (;;) co_await NextFrame();
    }
};

class Routines : public testing::Test {
protected:
    TestEngine app;
    Ticker& ticker = Scenes().CreateObject("Ticker").Add<Ticker>();
};

// The first tick comes inside StartRoutine, hence frame 0. Half a second is 30 frames, so the wait
// begun in frame 1 ends in frame 31.
TEST_F(Routines, RunAtOnceAndGoOnWhileTheirOwnerIsHidden) {
    const RoutineHandle routine = ticker.StartRoutine(ticker.TickThrice());
    ticker.Object().SetActive(false);
    EXPECT_TRUE(routine.IsRunning());

    app.RunFor(1);

    EXPECT_THAT(ticker.Frames, ElementsAre(0, 1, 31));
    EXPECT_FALSE(routine.IsRunning());
}

// Beats fall due every 7.5 frames from frame 1, at 8.5, 16, 23.5 and 31, and run in the first
// frame that reaches them. Counting anew from each late beat would give 1, 9, 17, 25, 33.
TEST_F(Routines, ATimerKeepsItsBeatAndCanStopItself) {
    RoutineHandle timer = ticker.Every(0.125, [&] {
        ticker.Tick();
        if (ticker.Frames.size() == 5) timer.Stop();
    });
    ticker.After(0.2, [&] { ticker.Tick(); }).Stop();

    app.RunFor(2);

    EXPECT_THAT(ticker.Frames, ElementsAre(1, 9, 16, 24, 31));
}

TEST_F(Routines, EndWithTheirOwnerAndLetGoOfWhatTheyHeld) {
    const auto held = std::make_shared<int>();
    ticker.StartRoutine(ticker.HoldForever(held));
    ticker.After(0, [] { ADD_FAILURE() << "ran after its owner was destroyed"; });

    ticker.Destroy();
    app.Step();

    // The suspended routine owned a copy of the pointer, so a count of 1 shows that it was
    // destroyed with its owner.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
    app.ExpectsExceptions = true;
    ticker.Every(0, [] { throw std::runtime_error("spilt"); });
    app.Step(5);
    EXPECT_THAT(app.Logged.Errors, ElementsAre("Exception: spilt"));
}

}  // namespace
}  // namespace romp
