/*
 * Drives an engine frame by frame in virtual time and turns test actions into input events. `Send`
 * is the path for all input: it posts one event and steps one frame, so a gesture is a series of
 * frames. The waiting methods go through the virtual `Step`, so a derived class can move other
 * things along with the engine.
 */
#include "tests/support/test_engine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/scene/guarded.h"

namespace romp {

TestEngine::TestEngine(std::string preferencesPath, std::uint64_t randomSeed)
    : engine({Files, Date, std::move(preferencesPath), randomSeed}) {
    watchingForExceptions = Log::OnMessage().Subscribe([this](LogLevel, std::string_view message) {
        // The flag is read at each message, so a test can expect exceptions for just part of its
        // run.
        if (!ExpectsExceptions && message.starts_with(ExceptionLogPrefix)) ADD_FAILURE() << message;
    });
}

void TestEngine::AddScene(const std::string& name, std::string_view objects) {
    Files.Add("scenes/" + name + ".json", fmt::format("{{\"objects\": {}}}", objects));
}

void TestEngine::Open(std::string_view objects, const std::string& name) {
    AddScene(name, objects);
    engine.Start(name);
    Step();
}

SceneObject& TestEngine::Object(std::string_view name) {
    engine.MakeCurrent();
    SceneObject* found =
        Scenes().FirstWhere(Search::IncludeInactive, [name](const SceneObject& object) { return object.Name == name; });
    if (!found) throw std::runtime_error(fmt::format("no object is named \"{}\"", name));
    return *found;
}

void TestEngine::Step(int frames) {
    engine.MakeCurrent();
    for (int frame = 0; frame < frames; ++frame) {
        // Whole milliseconds, handed out so that sixty frames make a second.
        const std::int64_t done = FrameTime().Frame;
        // The difference of two rounded-down totals: the first three frames add 16, 17 and 17
        // milliseconds, and sixty add exactly 1000.
        Date.Now += std::chrono::milliseconds{(done + 1) * 1000 / 60 - done * 1000 / 60};
        engine.Step(FrameSeconds);
    }
}

// Rounded to the nearest frame, so half a second is 30 frames.
void TestEngine::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }

bool TestEngine::RunUntil(const std::function<bool()>& condition, double seconds) {
    engine.MakeCurrent();
    // The condition is tested before the first step, so one that already holds costs no frame, and
    // again after the last step before giving up.
    for (const double end = FrameTime().Now + seconds; !condition(); Step()) {
        if (FrameTime().Now >= end) return false;
    }
    return true;
}

void TestEngine::Send(InputEvent event) {
    engine.MakeCurrent();
    UserInput().Post(std::move(event));
    Step();
}

void TestEngine::Press(Key key) {
    Hold(key);
    Release(key);
}

void TestEngine::MoveMouse(Vector2 position) {
    engine.MakeCurrent();
    // The movement is worked out from the position before this event, so it must be read before
    // the event is posted.
    Send(MouseMoveEvent{position, position - UserInput().MousePosition()});
}

void TestEngine::Click(Vector2 position) {
    MoveMouse(position);
    Press(Key::MouseLeft);
}

void TestEngine::Tap(Vector2 position, int finger) {
    TouchDown(position, finger);
    TouchUp(position, finger);
}

void TestEngine::Swipe(Vector2 from, Vector2 to, int frames, int finger) {
    TouchDown(from, finger);
    // The last move lands exactly on `to`. Ten frames of movement take twelve in all, with one
    // each for touching and letting go.
    for (int frame = 1; frame <= frames; ++frame)
        TouchMove(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames), finger);
    TouchUp(to, finger);
}

}  // namespace romp
