/*
 * Draws lists of textured quads, four corners to each, for decals, sprites and text. They share
 * one vertex buffer, whose contents each Upload replaces, so a list must be submitted before the
 * next is uploaded. The index pattern is the same for any list, so that buffer is rebuilt only to
 * grow.
 */
#include "platform/engine/render/gl/quad_painter.h"

#include <cstddef>

namespace romp {
namespace {

/// A decal colours the surfaces that lie within this distance of its plane.
constexpr float DecalReach = 0.14f;

}  // namespace

QuadPainter::QuadPainter() {
    layout.Bind();
    vertices.Bind();
    GlVertexArray::Attribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, Position));
    GlVertexArray::Attribute(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, Uv));
    GlVertexArray::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, Tint));
    GlVertexArray::Attribute(3, 1, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, Height));
}

void QuadPainter::DrawDecals(const DrawPass& pass) {
    if (pass.Decals.empty()) return;
    Upload(pass.Decals);
    stampProgram.Use();
    stamps.Bind();
    const GLint lift = stampProgram.Uniform("lift");

    // Ground is wherever a sunken copy is hidden, so a decal never hangs over an edge.
    glEnable(GL_STENCIL_TEST);
    // The first round leaves the colours alone and sets the stencil to 1 where the copy, sunk by
    // 0.14, lies behind what is already drawn.
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_GREATER);
    glUniform1f(lift, -DecalReach);
    Submit();

    // The second round lifts the quads by 0.028 and colours only marked pixels where they are not
    // hidden.
    glStencilFunc(GL_EQUAL, 1, 1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glUniform1f(lift, DecalReach / 5);
    Submit();
    glDisable(GL_STENCIL_TEST);
}

void QuadPainter::DrawSprites(const DrawPass& pass) {
    if (pass.Sprites.empty()) return;
    Upload(pass.Sprites);
    stampProgram.Use();
    stamps.Bind();
    Submit();
}

void QuadPainter::DrawGlyphs(const DrawPass& pass) {
    if (pass.Glyphs.empty()) return;
    Upload(pass.Glyphs);
    glyphProgram.Use();
    glyphs.UpToDateWith(SharedGlyphs()).Bind();
    Submit();
}

void QuadPainter::Upload(std::span<const QuadVertex> corners) {
    // Bound first, because uploading the indices attaches them to the current vertex array, and
    // Submit draws from it.
    layout.Bind();
    vertices.Upload(corners);
    uploadedQuads = corners.size() / 4;
    if (uploadedQuads <= indexedQuads) return;

    // Doubling makes rebuilds rare: 100 quads make room for 200, and the next rebuild comes at
    // 201.
    indexedQuads = 2 * uploadedQuads;
    std::vector<std::uint32_t> list;
    // The second quad, with `first` at 4, becomes the triangles 4 5 6 and 6 5 7.
    for (std::uint32_t first = 0; first < 4 * indexedQuads; first += 4) {
        list.insert(list.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    indices.Upload(list, GL_STATIC_DRAW);
}

void QuadPainter::Submit() const {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * uploadedQuads), GL_UNSIGNED_INT, nullptr);
}

}  // namespace romp
