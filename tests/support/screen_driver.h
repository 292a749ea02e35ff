#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_engine.h"

namespace romp {

/// Operates the screens of an app as a player would: by looking at what is shown, and through real touches.
/// Objects are named as for a Ref ("BuyButton", "Shop/CloseButton"); only active ones count. What cannot be
/// done throws, saying why, which fails the test.
class ScreenDriver {
public:
    explicit ScreenDriver(TestEngine& app) : app(app) {}

    bool IsShown(std::string_view name);
    SceneObject& Shown(std::string_view name);

    /// The markup of the first label on or below the object.
    std::string TextOf(std::string_view name);

    /// Whether it is on the screen, uncovered and interactable.
    testing::AssertionResult CanPress(std::string_view name);

    /// Every button that could be pressed now.
    std::vector<SceneObject*> PressableButtons();

    /// Taps its centre, after swiping it into view if it is in a scroll list. Of several of that name, the first that
    /// is not covered. A control that is not interactable is tapped all the same.
    void Press(std::string_view name);
    void Press(SceneObject& object);

    /// Drags the slider on or below the object to a share of its range, from 0 to 1.
    void Slide(std::string_view name, float share);

    /// The screen position of a point of its widget: (0, 0) is the bottom left corner and (1, 1) the top right.
    Vector2 PointOf(std::string_view name, Vector2 fraction = Vector2{0.5f});

    /// What a picky player would complain of in what is shown now, tried in every language and on screens from 4:3
    /// to 21:9: text that is cut short, anything off the screen, and controls that are too small or that overlap.
    std::vector<std::string> LayoutFaults();

private:
    std::vector<SceneObject*> AllShown(std::string_view name);
    void ScrollIntoView(SceneObject& object);

    TestEngine& app;
};

}  // namespace romp
