#pragma once

#include <span>

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/gl/glyph_texture.h"
#include "platform/engine/render/gl/scene_program.h"
#include "platform/engine/render/stamp.h"

namespace romp {

/// Draws the decals, sprites and text of a pass. Blending must be on, and depth writing and culling off.
class QuadPainter {
public:
    QuadPainter();

    /// Needs a cleared stencil buffer.
    void DrawDecals(const DrawPass& pass);
    void DrawSprites(const DrawPass& pass);
    void DrawGlyphs(const DrawPass& pass);

private:
    void Upload(std::span<const QuadVertex> corners);
    void Submit() const;

    SceneProgram stampProgram{QuadShader};
    SceneProgram glyphProgram{QuadShader, "#define GLYPHS\n"};
    GlTexture stamps{DrawStampSheet(), true};
    GlyphTexture glyphs;

    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
    std::size_t indexedQuads = 0;
    std::size_t uploadedQuads = 0;
};

}  // namespace romp
