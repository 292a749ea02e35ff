#pragma once

#include <optional>

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/gl/mesh_painter.h"
#include "platform/engine/render/gl/quad_painter.h"
#include "platform/engine/render/quality_governor.h"

namespace romp {

/// Whether the current context draws on the CPU.
bool IsSoftwareRasteriser();

/// Draws draw lists with OpenGL ES 3. A context must be current for as long as it lives.
class SceneRenderer {
public:
    SceneRenderer();

    /// Fills a framebuffer (0 is the window) that has an alpha channel and no multisampling. It is left bound, with
    /// depth testing, culling and blending off.
    void Draw(const DrawList& list, GLuint framebuffer, glm::ivec2 size, RenderQuality wanted);

    /// What was last drawn into `texture`, multiplied by its alpha and bottom row first.
    GLuint TextureOf(const RenderTexture& texture);

private:
    struct TextureTarget {
        TextureTarget(glm::ivec2 size, int samples);

        GlSceneBuffer Scene;
        GlFramebuffer Picture;
    };

    TextureTarget& TargetOf(const RenderTexture& texture);
    void FitBuffers(glm::ivec2 size, RenderQuality wanted);
    void DrawPassInto(const DrawPass& pass, const GlSceneBuffer& buffer);
    void DrawShadowMap(const DrawPass& pass);
    void Present(GLuint framebuffer);
    void CoverViewport(const GlProgram& program) const;

    RenderQuality quality;
    std::optional<GlSceneBuffer> screen;
    std::optional<GlFramebuffer> unfiltered;
    std::optional<GlFramebuffer> shadowMap;
    GpuCache<RenderTexture, TextureTarget> textures;

    GlBuffer passBlock{GL_UNIFORM_BUFFER};
    MeshPainter meshes;
    QuadPainter quads;
    SceneProgram skyProgram{SkyShader};
    GlProgram edgeFilter{EdgeFilterShader.Vertex, EdgeFilterShader.Fragment};
    GlVertexArray noAttributes;
};

}  // namespace romp
