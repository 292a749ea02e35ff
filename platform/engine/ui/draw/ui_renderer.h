#pragma once

#include <functional>
#include <map>

#include "platform/engine/render/gl/gl_objects.h"
#include "platform/engine/render/gl/glyph_texture.h"
#include "platform/engine/ui/draw/ui_draw_list.h"

namespace romp {

/// Draws a UiDrawList with OpenGL, over what a framebuffer holds. It needs its context to be current throughout.
class UiRenderer {
public:
    /// The GL texture that a camera has drawn: alpha multiplied in, bottom row first.
    using TextureLookup = std::function<GLuint(const RenderTexture&)>;

    explicit UiRenderer(TextureLookup cameraTextures);

    /// `framebuffer` 0 is the window.
    void Draw(const UiDrawList& list, GlyphAtlas& atlas, GLuint framebuffer, glm::ivec2 size);

private:
    struct Shader {
        explicit Shader(std::string_view colorExpression);

        GlProgram Program;
        GLint ScreenSize;
        GLint UvMapping;
    };

    void Use(const UiMaterial& material, Vector2 screenSize);
    const GlTexture& TextureOf(const UiMaterial& material);

    TextureLookup cameraTextures;
    std::array<Shader, 3> shaders;  ///< By UiShading.
    GlVertexArray vertexArray;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<std::uint32_t> indices;
    GlyphTexture glyphCopy;
    const GlTexture* glyphs = nullptr;  ///< Of the frame being drawn.
    std::map<std::pair<std::shared_ptr<const PictureFile>, int>, GlTexture> pictures;
};

}  // namespace romp
