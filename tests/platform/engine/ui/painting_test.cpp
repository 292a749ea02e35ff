/*
 * Checks what gets drawn: the colours of single pixels in a screenshot, the content of the shipped
 * icons, the number of draw calls and the text of the statistics readout. The tests of drawing
 * open a small canvas in a TestEngine, then take a Screenshot or paint into a UiDrawList. Icons
 * and templates that a canvas names are added before it is opened.
 */
#include <gmock/gmock.h>

#include "platform/engine/ui/canvas_system.h"
#include "platform/engine/ui/draw/ui_draw_list.h"
#include "platform/engine/ui/stats_overlay.h"
#include "tests/support/screen_driver.h"
#include "tests/support/screenshot.h"

namespace romp {
namespace {

TEST(ScreenPainting, ShapesIconsAndTextLandWhereTheyAreLaidOut) {
    TestEngine app;
    // Just the upper half is filled, so an icon drawn upside down would fail. Its name without
    // folder and ending is what the Sprite below refers to.
    app.Files.Add("icons/half.svg", R"(<svg width="8" height="8"><rect width="8" height="4" fill="#00FF00"/></svg>)");
    app.Open(R"([{"Canvas": {}, "Panel": {"Tint": "#000000"}, "Layout": {"Align": "TopLeft"}, "Children": [
        {"Widget": {"Size": 200}, "Panel": {"Tint": "#FF0000", "Radius": 100}},
        {"Widget": {"Size": 200}, "Picture": {"Sprite": "half"}},
        {"Widget": {"Size": 200}, "Mask": {"Inset": [0, 100, 0, 0]}, "FadeGroup": {"Alpha": 0.2}, "Children": [{"Panel": {}}]},
        {"Widget": {"Size": 200}, "FilledImage": {"Shape": "Ring", "Thickness": 40, "FillAmount": 0.3}},
        {"Widget": {"Size": 200}, "Label": {"Text": "<#0000FF>I", "Size": 170, "Outline": 0.12, "OutlineColor": "#FF0000"}}]}])");
    const Bitmap picture = Screenshot(app);

    // The five children stand side by side, each 200 wide, so their middles are at x = 100, 300,
    // 500, 700 and 900; y counts from the top. The point 15, 15 is about 120 from the centre of
    // the disc, whose radius is 100. White at an alpha of 0.2 over black gives 51, or 0x33. A fill
    // of 0.3 is 108 degrees, which takes in the right side of the ring and not the left.
    const std::tuple<const char*, int, int, int> cases[] = {
        {"disc", 100, 100, 0xFF0000},
        {"beside the disc", 15, 15, 0},
        {"icon's top", 300, 50, 0x00FF00},
        {"icon's bottom", 300, 150, 0},
        {"masked", 500, 90, 0},
        {"faded", 500, 110, 0x333333},
        {"ring", 780, 100, 0xFFFFFF},
        {"rest of the ring", 620, 100, 0},
        {"letter", 900, 100, 0x0000FF},
        {"its outline", 922, 100, 0xFF0000},
        {"beside the letter", 940, 100, 0},
    };
    for (const auto& [what, x, y, rgb] : cases) {
        const std::uint8_t* pixel = picture.At(x, y);
        // The first three bytes are red, green and blue, packed here into one number such as
        // 0xFF0000.
        EXPECT_EQ(pixel[0] << 16 | pixel[1] << 8 | pixel[2], rgb) << what;
    }
}

TEST(ScreenPainting, EveryShippedIconDecodesToSomethingVisible) {
    for (const std::string& path : ShippedAssets().List("icons")) {
        const Bitmap icon = PictureFile{path, ShippedAssets().Read(path)}.Decode(32);
        // One byte above zero is enough; an icon that decoded to nothing would have none.
        EXPECT_GT(std::ranges::max(icon.Pixels), 0) << path;
    }
}

TEST(ScreenPainting, ButtonsSideBySideShareDrawCallsButNotWithOneOverThem) {
    TestEngine app;
    app.Files.Add("templates/Buy.json", R"({"Template": "ui/IconButton", "With": {"Icon": "coin", "Text": "300"}})");
    app.Open(
        R"([{"Canvas": {}, "Layout": {}, "Children": [{"Template": "Buy"}, {"Template": "Buy"}, {"Template": "Buy"},
                  {"Name": "Over", "Template": "Buy", "Widget": {"Floating": true}, "Active": false}]}])");
    UiDrawList list;
    Canvases().Paint(list);
    // Like parts of the three buttons are drawn together, so adding buttons to the row need not
    // add batches.
    EXPECT_EQ(list.Batches().size(), 3u);

    app.Object("Over").SetActive(true);
    app.Step();
    Canvases().Paint(list);
    // The floating button covers others, so its parts have to be drawn after theirs and cannot
    // join their batches: 3 + 3 = 6.
    EXPECT_EQ(list.Batches().size(), 6u);
}

TEST(StatsOverlay, ShowsMeasuredFiguresOfTheModulesThatAreOn) {
    TestEngine app;
    ScreenDriver screen{app};
    app.Open(R"([{"Template": "ui/StatsOverlay"}])");
    app.RunFor(1);
    EXPECT_FALSE(screen.IsShown("Readout"));

    app.The<StatsOverlay>().FrameRate = StatsModuleState::Text;
    app.The<StatsOverlay>().Memory = StatsModuleState::Basic;
    // Fifty frames of 0.04 s make two seconds at a steady 1 / 0.04 = 25 FPS, or 40.0 ms a frame.
    // The memory in use varies from run to run, so the pattern asks for a whole number above zero.
    for (int frame = 0; frame < 50; ++frame) app.Get().Step(0.04);
    EXPECT_THAT(screen.TextOf("Readout"), testing::MatchesRegex("25 FPS · 40.0 ms\n[1-9][0-9]* MB"));
}

}  // namespace
}  // namespace romp
