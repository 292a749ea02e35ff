#pragma once

#include <optional>

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/gl/mesh_painter.h"
#include "platform/engine/render/gl/quad_painter.h"

namespace romp {

/// What a picture may cost.
struct RenderQuality {
    int Samples = 4;           ///< For smooth edges; 0 is none.
    int ShadowMapSize = 2048;  ///< For the sun's shadows; 0 is none.

    /// What the GPU of the current context can afford on a screen of that size.
    static RenderQuality ForThisGpu(glm::ivec2 size);
};

/// Draws draw lists with OpenGL ES 3. A context must be current for as long as it lives.
class SceneRenderer {
public:
    /// With no `quality` it goes by the GPU.
    explicit SceneRenderer(std::optional<RenderQuality> quality = std::nullopt);

    /// Fills a framebuffer (0 is the window) that has an alpha channel and no multisampling. It is left bound, with
    /// depth testing, culling and blending off.
    void Draw(const DrawList& list, GLuint framebuffer, glm::ivec2 size);

    /// What was last drawn into `texture`, multiplied by its alpha and bottom row first.
    GLuint TextureOf(const RenderTexture& texture);

private:
    struct TextureTarget {
        explicit TextureTarget(glm::ivec2 size);

        GlSceneBuffer Scene;
        GlFramebuffer Picture;
    };

    TextureTarget& TargetOf(const RenderTexture& texture);
    void FitScreen(glm::ivec2 size);
    void DrawPassInto(const DrawPass& pass, const GlSceneBuffer& buffer);
    void DrawShadowMap(const DrawPass& pass);
    void DrawSky();

    std::optional<RenderQuality> fixedQuality;
    std::optional<GlSceneBuffer> screen;
    std::optional<GlFramebuffer> shadowMap;
    GpuCache<RenderTexture, TextureTarget> textures;

    GlBuffer passBlock{GL_UNIFORM_BUFFER};
    MeshPainter meshes;
    QuadPainter quads;
    SceneProgram skyProgram{SkyShader};
    GlVertexArray noAttributes;
};

}  // namespace romp
