/*
 * Draws small scenes with a real WorldPainter into a 64 by 64 framebuffer and reads pixels back.
 * The fixture sets the display size and adds the painter before a scene is opened, and Open runs a
 * first frame, so the picture is there right afterwards. Changes made later need another Step to
 * be drawn.
 */
#include "platform/engine/render/gl/world_painter.h"

#include <gtest/gtest.h>

#include "platform/engine/render/camera/camera.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_gl_context.h"

namespace romp {
namespace {

class WorldPainterTest : public testing::Test {
protected:
    static constexpr int Side = 64;

    WorldPainterTest() {
        AppDisplay().Size = {Side, Side};
        app.Get().AddService(std::make_unique<WorldPainter>(screen.Name(), RenderQuality{.ShadowMapSize = 512}));
    }

    /// Red, green, blue and alpha, counted from the top left.
    static glm::ivec4 Pixel(GLuint framebuffer, int x, int y) {
        const Bitmap picture = ReadPixels(framebuffer, {Side, Side});
        const std::uint8_t* pixel = picture.At(x, y);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    // The order matters: the framebuffer needs a current GL context to be made in. Destruction
    // runs backwards, so the app and its painter go first, then the framebuffer, then the context.
    TestGlContext context;
    GlFramebuffer screen{{Side, Side}};
    TestEngine app;
};

TEST_F(WorldPainterTest, ADecalColoursTheGroundAndStopsAtItsEdge) {
    app.Open(R"([
        {"Position": [0, 5, 0], "Rotation": [90, 0, 0], "Camera": {"Background": "#0000FF"}},
        {"Position": [2, -0.5, 0], "Model": {"Shape": "Box", "Size": [4, 1, 8], "Material": {"Paint": "#00FF00", "Glow": 1}}},
        {"Position": [0.3, 1, 0], "GroundDecal": {"Stamp": "Puff", "Size": 3, "Reach": 900, "Material": {"Paint": "#FF0000"}}}])");

    EXPECT_GT(Pixel(screen.Name(), 38, 32).r, 250);
    EXPECT_EQ(Pixel(screen.Name(), 60, 32), glm::ivec4(0, 255, 0, 255));
    // The decal reaches to x -1.2, but the ground ends at x 0, the middle of the picture. Left of
    // that there is nothing to colour, so the background must show.
    EXPECT_EQ(Pixel(screen.Name(), 29, 32), glm::ivec4(0, 0, 255, 255));
}

TEST_F(WorldPainterTest, APreviewCameraDrawsItsOwnLayerIntoATexture) {
    app.Open(R"([
        {"Camera": {"Background": "#0000FF"}},
        {"Name": "Preview", "Camera": {"Background": "#00000000", "Layers": "Preview"}},
        {"Layer": "Preview", "Position": [0, 1, 4], "Model": {"Shape": "Sphere", "Material": "Glowing", "Paint": "#FF0000"}}])");
    const auto texture = app.Object("Preview").Find<Camera>()->Target = std::make_shared<RenderTexture>(Side, Side);
    app.Step();

    const GLuint drawn = app.Get().Service<WorldPainter>().TextureOf(*texture);
    const GlFramebuffer reader{{Side, Side}};
    // This attaches to whichever framebuffer is bound, so it relies on the reader just made having
    // been left bound.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, drawn, 0);
    EXPECT_EQ(Pixel(reader.Name(), 32, 16), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(reader.Name(), 32, 48), glm::ivec4(0));
    // The main camera looks the same way but must not show the sphere on the Preview layer.
    EXPECT_EQ(Pixel(screen.Name(), 32, 16), glm::ivec4(0, 0, 255, 255));
}

TEST_F(WorldPainterTest, EveryShippedMaterialAndEveryKindOfVisualDrawsWithoutAnError) {
    std::string objects = R"([{"Template": "sky/Day"}, {"Position": [0, 2, -6], "Camera": {}},
        {"Template": "character/Robot", "WorldLabel": {"Text": "Ada"}}, {"Template": "effects/Confetti"})";
    for (const std::string& path : ShippedAssets().List("materials")) {
        // The material's file is pasted in as inline JSON, which gives one box for each shipped
        // material.
        objects += R"(, {"Model": {"Shape": "Box", "Material": )" + ShippedAssets().Read(path) + "}}";
    }
    app.Open(objects + "]");

    EXPECT_GT(app.Get().Service<WorldPainter>().DrawCalls(), 20);
    // GL holds on to an error until it is asked for, so one query at the end covers the drawing
    // before it.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace romp
