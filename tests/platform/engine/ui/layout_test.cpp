/*
 * Opens small scenes on a screen of known size and checks where their objects land, in pixels from
 * the bottom left, and what is said of scenes that cannot work. The fixture wraps a test's JSON in
 * one canvas, opens it in a TestEngine and finds the objects by name through a ScreenDriver. A
 * test calls Show before it reads a place or a label, and may then change the display, the text or
 * the language and read again. The expected numbers fit a canvas of 1280x720, scaled by the
 * smaller of the two ratios of the screen to it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/engine/ui/canvas_system.h"
#include "platform/engine/ui/graphics/label.h"
#include "tests/support/json_errors.h"
#include "tests/support/screen_driver.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

class ScreenLayout : public testing::Test {
protected:
    // `children` is one JSON object, or several with commas between, as it goes straight into the
    // Children array. The doubled braces of the format stand for single ones in fmt; those in
    // `children` stay single, being an argument.
    void Show(std::string_view children) {
        app.Open(fmt::format(R"([{{"Name": "Hud", "Canvas": {{}}, "Children": [{}]}}])", children));
    }

    /// Left, bottom, right and top, in pixels.
    void ExpectAt(std::string_view name, std::array<float, 4> expected) {
        // Tests change the display and then call this without a step of the app, so the place read
        // here has to fit the screen as it is now.
        const Rect rect = Widget::Of(screen.Shown(name)).Placed().ScreenRect();
        EXPECT_THAT((std::array{rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y}), Pointwise(FloatNear(0.1f), expected))
            << name;
    }

    // The object must be shown and have a Label, since the result of the search is dereferenced as
    // it is.
    Label& LabelOf(std::string_view name) { return *screen.Shown(name).Find<Label>(); }

    // Declared before `screen`, which is built from it.
    TestEngine app;
    ScreenDriver screen{app};
};

TEST_F(ScreenLayout, AnchorsHoldOnEveryShapeOfScreenAndAboveTheBanner) {
    Show(R"({"Name": "Play", "Widget": {"Anchor": "BottomRight", "Size": [200, 100], "Margin": 20}},
            {"Name": "Bar", "Widget": {"Anchor": "Top", "Size": [0, 80], "Margin": [40, 0]}})");
    ExpectAt("Play", {1060, 20, 1260, 120});

    // The scale is 1080/720 = 1.5 and not 2560/1280 = 2, so Play becomes 300 by 150 with a margin
    // of 30.
    AppDisplay().Size = {2560, 1080};
    ExpectAt("Play", {2230, 30, 2530, 180});
    ExpectAt("Bar", {60, 960, 2500, 1080});

    // Now the width is the tighter side: 1024/1280 = 0.8 makes Bar 64 high, from 704 to 768, with
    // 32 free at both ends.
    AppDisplay().Size = {1024, 768};
    ExpectAt("Bar", {32, 704, 992, 768});

    AppDisplay().Size = {1280, 800};
    // A tenth of 800 is 80 pixels, and the margin of 20 counts from there, which puts the lower
    // edge of Play at 100.
    Canvases().ReservedStrip = 0.1f;
    ExpectAt("Play", {1060, 100, 1260, 200});
}

TEST_F(ScreenLayout, ARowSharesWhatIsLeftAndPassesOverHiddenAndFloatingChildren) {
    Show(
        R"({"Widget": {"Anchor": "BottomLeft", "Size": [440, 100], "Padding": 10}, "Layout": {"Spacing": 10}, "Children": [
              {"Name": "Fixed", "Widget": {"Size": [100, 40]}}, {"Active": false, "Widget": {"Size": 50}},
              {"Name": "One", "Widget": {"Grow": 1}}, {"Widget": {"Size": 50, "Floating": true}},
              {"Name": "Two", "Widget": {"Grow": 2}}]})");
    // The padding leaves 420 by 80. Less the 100 of Fixed and two gaps of 10, 300 remain, shared 1
    // to 2 as 100 and 200. The inactive and the floating child take neither room nor a gap. Fixed
    // keeps its height of 40 and stands in the middle, 20 above the padding.
    ExpectAt("Fixed", {10, 30, 110, 70});
    ExpectAt("One", {120, 10, 220, 90});
    ExpectAt("Two", {230, 10, 430, 90});
}

TEST_F(ScreenLayout, AGridWrapsAndItsParentGrowsToHoldIt) {
    Show(R"({"Name": "Grid", "Widget": {"Anchor": "BottomLeft", "Size": [250, 0], "Fit": "Height"},
             "Layout": {"Kind": "Grid", "CellSize": [100, 50], "Spacing": 10}, "Children": [{"Name": "First"}, {}, {"Name": "Last"}]})");
    // Two cells and a gap take 210 of the 250 and a third would need 320, so Last wraps. Two rows
    // and their gap make 110. Rows are centred: the first starts at (250 - 210) / 2 = 20, the lone
    // cell at (250 - 100) / 2 = 75.
    ExpectAt("Grid", {0, 0, 250, 110});
    ExpectAt("First", {20, 60, 120, 110});
    ExpectAt("Last", {75, 0, 175, 50});
}

TEST_F(ScreenLayout, TextWrapsThenShrinksThenIsCutShort) {
    Show(
        R"({"Name": "Note", "Widget": {"Size": [300, 0], "Fit": "Height", "MaxSize": [0, 80]}, "Label": {"Wrap": true}})");
    Label& note = LabelOf("Note");
    const auto heightWith = [&](int words) {
        note.SetText(fmt::format("{}", fmt::join(std::vector<std::string>(words, "jump"), " ")));
        // The layout takes in the new text with this step, before the height is read.
        app.Step();
        return note.Placed().Area.Size().y;
    };

    const float oneLine = heightWith(1);
    EXPECT_FLOAT_EQ(heightWith(6), 2 * oneLine);
    EXPECT_EQ(note.FittedSize(), note.Size);

    // The height has reached its MaxSize, so the words now fit by smaller type instead of further
    // lines at full size.
    EXPECT_EQ(heightWith(14), 80);
    EXPECT_LT(note.FittedSize(), note.Size);
    EXPECT_FALSE(note.IsCutShort());

    // Called for the text that it sets; the height is of no interest here.
    heightWith(200);
    EXPECT_TRUE(note.IsCutShort());
}

TEST_F(ScreenLayout, ALabelFollowsTheLanguageAndGivesWayInATightRow) {
    Show(
        R"({"Name": "Decline", "Template": "ui/IconButton", "With": {"Icon": "close", "Term": "common.no_thanks", "Size": [220, 88]}})");
    const float english = LabelOf("Label").ContentWidth();
    EXPECT_NEAR(screen.PointOf("Label", {1, 0}).x, screen.PointOf("Decline", {1, 0}).x - 20, 0.1);

    Translations().SetLanguage("Spanish");
    EXPECT_EQ(screen.TextOf("Decline"), "No, gracias");
    EXPECT_NE(LabelOf("Label").ContentWidth(), english);
}

TEST_F(ScreenLayout, TheDriverFindsWhatAPlayerWouldComplainOf) {
    Show(R"({"Name": "A", "Widget": {"Size": 100}, "Button": {}},
            {"Name": "B", "Widget": {"Size": 70, "Offset": [60, 0]}, "Button": {}},
            {"Name": "C", "Widget": {"Size": [60, 40], "Offset": [630, 0]}, "Label": {"Term": "common.no_thanks"}})");
    // Offsets count from the middle of the screen. A spans -50 to 50 and B 25 to 95, and their
    // overlap is reported from both sides. At 1024x768 B shrinks to 70 * 0.8 = 56, while A passes
    // with 80. C reaches 660 where the screen ends at 640. ElementsAre fixes the order of the
    // faults too.
    EXPECT_THAT(
        screen.LayoutFaults(),
        ElementsAre(HasSubstr("A overlaps B"), HasSubstr("B is too small to touch (English, 1024x768)"),
                    HasSubstr("B overlaps A"), HasSubstr("C is cut short"), HasSubstr("C sticks out of the screen")));
}

TEST_F(ScreenLayout, AMisspeltAssetIsRefusedWithItsPath) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Panel": {"Tint": "Primry"}})", "Panel.Tint: the theme has no colour named \"Primry\""},
        {R"({"Panel": {"Tint": "Ink/200"}})", "must be 0 to 100"},
        {R"({"Picture": {"Sprite": "cion"}})", "Picture.Sprite: no picture named \"cion\""},
        {R"({"Layout": {"Kind": "Grid"}})", "a grid needs a CellSize"},
    };
    for (const auto& [child, error] : cases)
        EXPECT_THAT(JsonErrorOf([&, child = child] { Show(child); }), HasSubstr(error));
}

}  // namespace
}  // namespace romp
