/*
 * Checks how queued device events turn into the state that a game sees frame by frame. Post only
 * adds to the queue and a step of the engine takes events from it, so the tests post several
 * events at once and then look at the state after each step. What matters is which events may
 * share a frame: moves are merged, while a press and its release are kept apart.
 */
#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace romp {
namespace {

class DeviceInput : public testing::Test {
protected:
    TestEngine app;
    // Has to follow app, whose engine owns the input that this refers to.
    InputState& input = UserInput();
};

TEST_F(DeviceInput, AClickWithinOneFrameIsSeenWholeAndWhereItHappened) {
    input.Post(MouseMoveEvent{{10, 10}, {}});
    input.Post(KeyEvent{Key::MouseLeft, true});
    input.Post(KeyEvent{Key::MouseLeft, false});
    // The first frame takes the move and the press. The release waits for the second, since a key
    // changes once a frame, and this later move waits behind it, so the pointer is still at 10, 10
    // when the click ends.
    input.Post(MouseMoveEvent{{500, 500}, {}});

    app.Step();
    EXPECT_TRUE(input.WasPressed(Key::MouseLeft) && input.IsHeld(Key::MouseLeft));
    app.Step();
    EXPECT_TRUE(input.WasReleased(Key::MouseLeft) && !input.IsHeld(Key::MouseLeft));
    EXPECT_EQ(input.MousePosition(), Vector2(10, 10));
    app.Step();
    EXPECT_EQ(input.MousePosition(), Vector2(500, 500));
}

TEST_F(DeviceInput, KeyRepeatsDoNotPileUpBehindSlowFrames) {
    app.Hold(Key::W);
    // If a repeat took a frame as a real press does, the release would come 30 frames late.
    for (int repeat = 0; repeat < 30; ++repeat) input.Post(KeyEvent{Key::W, true});
    app.Release(Key::W);
    EXPECT_FALSE(input.IsHeld(Key::W));
}

TEST_F(DeviceInput, FingersAreFollowedApart) {
    app.TouchDown({100, 100}, 0);
    input.Post(TouchEvent{0, TouchPhase::Moved, {110, 100}});
    input.Post(TouchEvent{0, TouchPhase::Moved, {130, 90}});
    input.Post(TouchEvent{1, TouchPhase::Began, {900, 100}});
    input.Post(TouchEvent{1, TouchPhase::Ended, {900, 100}});

    app.Step();
    // The two moves share a frame and their deltas add up: (10, 0) and (20, -10). Finger 1 begins
    // and ends in the same batch, so its end is put off by a frame, and it is gone in the one
    // after.
    EXPECT_EQ(input.FindTouch(0)->Delta, Vector2(30, -10));
    EXPECT_EQ(input.FindTouch(1)->Phase, TouchPhase::Began);
    app.Step();
    EXPECT_EQ(input.FindTouch(0)->Phase, TouchPhase::Stationary);
    EXPECT_EQ(input.FindTouch(1)->Phase, TouchPhase::Ended);
    app.Step();
    EXPECT_EQ(input.Touches().size(), 1u);
}

TEST_F(DeviceInput, AxesFollowKeysAndStickAndAreFedForOneFrame) {
    app.Send(PadAxisEvent{PadAxis::LeftX, 0.15f});
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    app.Send(PadAxisEvent{PadAxis::LeftX, 0.6f});
    // A small tilt of 0.15 counts as none, and the rest of the range is stretched to start from 0:
    // with a dead zone of 0.2, (0.6 - 0.2) / 0.8 = 0.5.
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0.5f);
    app.Hold(Key::Right);
    // Key and stick do not add up to 1.5.
    EXPECT_EQ(input.Axis("Horizontal"), 1);

    input.FeedAxis("Mouse X", 2);
    input.FeedAxis("Mouse X", 3);
    // Fed amounts do add up and may exceed 1, but last only until the next step.
    EXPECT_EQ(input.Axis("Mouse X"), 5);
    app.Step();
    EXPECT_EQ(input.Axis("Mouse X"), 0);
}

TEST_F(DeviceInput, LosingFocusReleasesEveryKeyTouchAndStick) {
    app.Hold(Key::W);
    app.TouchDown({100, 100});
    app.Send(PadAxisEvent{PadAxis::RightY, 1});
    // Still in the queue when focus is lost, so it must not turn into a held key afterwards.
    input.Post(KeyEvent{Key::Space, true});

    app.Get().SetFocused(false);
    app.Step();
    EXPECT_TRUE(input.WasInterrupted() && input.WasReleased(Key::W));
    EXPECT_EQ(input.FindTouch(0)->Phase, TouchPhase::Canceled);

    // A move of a cancelled finger does not bring it back; that takes a new touch.
    app.TouchMove({120, 100});
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_FALSE(input.IsHeld(Key::Space));
    EXPECT_EQ(input.Axis("Vertical"), 0);
    EXPECT_EQ(input.RightStick(), Vector2(0));
}

}  // namespace
}  // namespace romp
