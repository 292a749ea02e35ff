/*
 * Checks buttons, windows, lists, sliders, dropdowns, text fields and touch controls through the
 * input a player would give. Show opens a canvas from JSON and records the names of clicked
 * buttons. Tests then send raw touches, mouse events and keys through the engine, or let the
 * screen driver press an object by name, and compare the clicks and the state of the controls.
 */
#include <gmock/gmock.h>

#include "platform/engine/ui/controls/dropdown.h"
#include "platform/engine/ui/controls/scroll_list.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/controls/text_input.h"
#include "platform/engine/ui/touch/look_area.h"
#include "platform/engine/ui/touch/touch_controls.h"
#include "tests/support/screen_driver.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Controls : public testing::Test {
protected:
    /// Opens a canvas, and notes the name of each of its buttons that is clicked.
    void Show(std::string_view children) {
        // The doubled braces are literal ones in a format string; the single pair takes the
        // children.
        app.Open(fmt::format(R"([{{"Canvas": {{}}, "Children": [{}]}}])", children));
        // Hidden buttons are included, since tests show some of them later. Buttons created after
        // this point are not recorded.
        for (Button* button : Scenes().FindAll<Button>(Search::IncludeInactive))
            button->Listen(button->OnClick, [this, button] { clicks.push_back(button->Object().Name); });
    }

    void ShowListOfTen() {
        std::string items;
        for (int item = 0; item < 10; ++item)
            items += fmt::format(R"({}{{"Name": "Item{}", "Template": "ui/Button"}})", item ? "," : "", item);
        // The column shows a height of 300, too little for ten buttons, so the list has something
        // to scroll.
        Show(R"({"Template": "ui/ScrollColumn", "Widget": {"Size": 300}, "With": {"Items": [)" + items + "]}}");
    }

    TestEngine app;
    ScreenDriver screen{app};
    std::vector<std::string> clicks;
};

TEST_F(Controls, AClickIsAPressAndAReleaseOnTheSameUsableButton) {
    Show(R"({"Name": "Buy", "Template": "ui/Button"})");
    const Vector2 on = screen.PointOf("Buy"), off{10, 10};
    int sounds = 0;
    const Subscription listening = Button::OnAnyClick().Subscribe([&](Button&) { ++sounds; });

    // Five attempts that must not click: leaving the button, arriving from outside, losing focus
    // while pressed, a locked pointer, and a button that is not interactable. One of them still
    // raises OnAnyClick.
    app.Swipe(on, off);
    app.Swipe(off, on);
    app.TouchDown(on);
    app.Get().SetFocused(false);
    app.Step();
    app.Get().SetFocused(true);
    UserInput().SetPointerLocked(true);
    app.Click(on);
    UserInput().SetPointerLocked(false);
    app.The<Button>().Interactable = false;
    app.Tap(on);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(sounds, 1);

    app.The<Button>().Interactable = true;
    app.Click(on);
    // Two fingers on one button make a single click. With the mouse click before, that gives two.
    app.TouchDown(on, 0);
    app.Tap(on, 1);
    app.TouchUp(on, 0);
    EXPECT_THAT(clicks, ElementsAre("Buy", "Buy"));
}

TEST_F(Controls, AWindowTakesThePressesAndTheEscapeKeyFromWhatItCovers) {
    Show(
        R"json({"Name": "Shop", "Active": false, "Template": "ui/Window", "With": {"OnClose": "Shop:SetActive(false)"}},
                {"Name": "Open", "Template": "ui/Button", "With": {"OnClick": "Shop:SetActive(true)"}, "Button": {"Shortcuts": ["Escape"]}},
                {"Name": "Lost", "Template": "ui/Button", "Widget": {"Offset": [900, 0]}})json");
    screen.Press("Open");
    // Open is still on the screen but under the window, so the driver names the cover, and the
    // plain tap below goes to the window without a click.
    EXPECT_THAT(screen.CanPress("Open").message(), HasSubstr("is covered by"));
    EXPECT_THROW(screen.Press("Lost"), std::runtime_error);
    app.Tap(screen.PointOf("Open"));

    // The first Escape goes to the window's close button. Only when the window has gone does the
    // second reach the shortcut of Open.
    app.Press(Key::Escape);
    app.Press(Key::Escape);
    EXPECT_THAT(clicks, ElementsAre("Open", "CloseButton", "Open"));
}

TEST_F(Controls, AButtonMayDestroyItsScreenUnderAnotherFinger) {
    Show(R"({"Name": "Page", "Template": "ui/Row", "Children": [
              {"Name": "Quit", "Template": "ui/Button", "With": {"OnClick": "Page:Destroy"}}, {"Name": "Other", "Template": "ui/Button"}]})");
    // The point is taken now, because Other will no longer exist when the finger is lifted.
    const Vector2 other = screen.PointOf("Other");
    app.TouchDown(other, 1);
    // Destroys the page while finger 1 still holds a button on it. The move and release that
    // follow must find nothing to click.
    screen.Press("Quit");
    app.TouchMove(other + 30.0f, 1);
    app.TouchUp(other, 1);
    EXPECT_THAT(clicks, ElementsAre("Quit"));
}

TEST_F(Controls, DraggingAListScrollsItInsteadOfClickingAndItsMaskHidesTheRest) {
    ShowListOfTen();
    ScrollList& list = app.The<ScrollList>();
    // Item3 lies outside the visible part, so a tap at its place must not reach it.
    app.Tap(screen.PointOf("Item3"));
    app.Swipe(screen.PointOf("Item2"), screen.PointOf("Item0"));
    const float atRelease = list.Position();
    app.RunFor(2);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_GT(atRelease, 150);
    // The list keeps gliding after the finger is lifted, at least 50 further.
    EXPECT_GT(list.Position(), atRelease + 50);

    screen.Press("Item9");
    screen.Press("Item0");
    EXPECT_THAT(clicks, ElementsAre("Item9", "Item0"));
}

TEST_F(Controls, AListStopsAtItsEndsAndCanGlideToAnItem) {
    ShowListOfTen();
    const Vector2 middle = AppDisplay().Size / 2.0f;
    app.MoveMouse(middle);
    app.Send(WheelEvent{{0, -50}});
    app.RunFor(2);
    // The wheel asks for far more than there is, so the list stops at its end. The lower edge of
    // the list is 150 below the middle, and the last item ends 14 above that.
    EXPECT_NEAR(screen.PointOf("Item9", {0, 0}).y, middle.y - 150 + 14, 0.1);

    app.The<ScrollList>().CentreOn(screen.Shown("Item4"), 1);
    app.RunFor(0.5);
    // Halfway through a glide of one second the item is still well above the middle. After 1.1
    // seconds it has arrived.
    EXPECT_GT(screen.PointOf("Item4").y, middle.y + 100);
    app.RunFor(0.6);
    EXPECT_NEAR(screen.PointOf("Item4").y, middle.y, 0.1);
}

TEST_F(Controls, SlidersAndSwitchesReportWhatThePlayerChanges) {
    Show(R"({"Template": "ui/Column", "Children": [
              {"Name": "Volume", "Template": "ui/Slider", "Slider": {"Min": 1, "Max": 3, "Value": 1}}, {"Name": "Fps", "Template": "ui/Switch"}]})");
    std::vector<float> values;
    const Subscription sliding =
        app.The<Slider>().OnValueChanged.Subscribe([&](float value) { values.push_back(value); });
    const Subscription switching = app.The<Toggle>().OnValueChanged.Subscribe([&](bool on) { values.push_back(on); });

    // Half of the range from 1 to 3 is 2. Sliding to 1.5 times the length stops at 3.
    screen.Slide("Volume", 0.5f);
    EXPECT_NEAR(screen.PointOf("Handle").x, 640, 0.1);
    screen.Slide("Volume", 1.5f);
    screen.Press("Fps");
    screen.Press("Fps");
    // The switch adds its on and off as 1 and 0 to the same list.
    EXPECT_THAT(values, ElementsAre(2, 3, 1, 0));
}

TEST_F(Controls, ADropdownOpensOnTheScreenAndClosesOnAChoiceOrAPressBesideIt) {
    Show(
        R"({"Name": "Region", "Template": "ui/Dropdown", "With": {"Options": ["A", "B", "C", "D", "E", "F"], "Size": [300, 88]},
             "Widget": {"Anchor": "Bottom"}}, {"Name": "Other", "Template": "ui/Button", "Widget": {"Anchor": "TopLeft"}})");
    screen.Press("Region");
    // The dropdown sits at the bottom edge, so its last option can be pressed only if the list
    // opens where there is room.
    screen.Press("Option5");
    EXPECT_EQ(screen.TextOf("Region"), "F");

    screen.Press("Region");
    // The press that closes the list is used up by doing so: Other gets no click, and the choice
    // stays at index 5.
    app.Tap(screen.PointOf("Other"));
    EXPECT_FALSE(screen.IsShown("Option0"));
    EXPECT_EQ(app.The<Dropdown>().Value, 5);
    EXPECT_THAT(clicks, testing::Not(testing::Contains("Other")));
}

TEST_F(Controls, ALetterTypedInTheSameFrameAsABackspaceIsKept) {
    Show(R"({"Name": "Name", "Template": "ui/TextInput", "TextInput": {"Text": "An"}})");
    screen.Press("Name");
    // Posted without a step, so that the letter arrives in the same frame. The key must remove the
    // n first and leave the new letter alone.
    UserInput().Post(KeyEvent{Key::Backspace, true});
    app.Type("ñ");
    app.Release(Key::Backspace);
    EXPECT_EQ(app.The<TextInput>().Text, "Añ");
}

TEST_F(Controls, TextIsEditedByCharactersUpToItsLimit) {
    Show(
        R"({"Name": "Name", "Template": "ui/TextInput", "With": {"CharacterLimit": 6}, "TextInput": {"Text": "Año"}})");
    screen.Press("Name");
    app.Press(Key::Left);
    // The cursor stands before the o, so this removes the ñ, which is two bytes but one character.
    app.Press(Key::Backspace);
    // Two characters are left and the limit is 6, so four of these five fit and the question mark
    // is dropped.
    app.Type("<é>!?");
    EXPECT_EQ(app.The<TextInput>().Text, "A<é>!o");

    app.Tap({10, 10});
    app.Press(Key::Backspace);
    // The field shows its text escaped, or <é> might be read as a tag. The Backspace after leaving
    // the field changed nothing.
    EXPECT_EQ(screen.TextOf("Name"), PlainText("A<é>!o"));
    EXPECT_FALSE(UserInput().IsEnteringText());
}

TEST_F(Controls, ThreeFingersRunJumpAndLookAtOnceUntilFocusIsLost) {
    Show(R"({"Template": "ui/TouchControls"})");
    const TouchControls& controls = app.The<TouchControls>();
    app.The<LookArea>().Sensitivity = {0.2f, -0.1f};

    // The stick starts wherever the finger lands, so there is no movement until the finger is
    // dragged.
    app.TouchDown({400, 300}, 0);
    EXPECT_EQ(controls.Move(), Vector2(0));
    app.TouchDown(screen.PointOf("JumpButton"), 1);
    app.TouchDown({700, 600}, 2);
    app.TouchMove({400, 700}, 0);
    // Jump stays held although its finger slides off the button.
    app.TouchMove({600, 100}, 1);
    app.TouchMove({750, 620}, 2);
    // A drag of 400 upwards is limited to a length of 1.
    EXPECT_EQ(controls.Move(), Vector2(0, 1));
    EXPECT_TRUE(controls.Jump());
    EXPECT_FALSE(controls.Sprint());
    // The finger moved by (50, 20). Times the sensitivity, that is 50 * 0.2 = 10 and 20 * -0.1 =
    // -2.
    EXPECT_FLOAT_EQ(UserInput().Axis("Mouse X"), 10);
    EXPECT_FLOAT_EQ(UserInput().Axis("Mouse Y"), -2);

    // No release will arrive for these fingers, so losing focus has to let go of them all.
    app.Get().SetFocused(false);
    app.Step();
    EXPECT_EQ(controls.Move(), Vector2(0));
    EXPECT_FALSE(controls.Jump());
}

TEST_F(Controls, KeysAndTheLockedMouseFeedTheTouchControlsThatAreShown) {
    Show(R"({"Template": "ui/TouchControls"})");
    app.Hold(Key::Shift);
    EXPECT_TRUE(app.The<TouchControls>().Sprint());
    // Shift is still held, but a key counts only while its button is shown.
    app.Object("SprintButton").SetActive(false);
    EXPECT_FALSE(app.The<TouchControls>().Sprint());

    app.Send(MouseMoveEvent{{0, 0}, {8, 0}});
    // Without the lock, the mouse is a pointer and does not turn the view. Locked, the same
    // movement of 8 counts in full.
    EXPECT_EQ(UserInput().Axis("Mouse X"), 0);
    UserInput().SetPointerLocked(true);
    app.Send(MouseMoveEvent{{0, 0}, {8, 0}});
    EXPECT_EQ(UserInput().Axis("Mouse X"), 8);
}

}  // namespace
}  // namespace romp
