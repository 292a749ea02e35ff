#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/gl/gpu_cache.h"
#include "platform/engine/render/gl/scene_program.h"

namespace romp {

/// Draws the mesh batches of a pass, and keeps the meshes and shader variants that they need.
class MeshPainter {
public:
    /// Comes before drawing any batch of `pass`.
    void Upload(const DrawPass& pass);

    void DrawDepth(std::span<const MeshBatch> batches);
    /// When `shadowed`, the shadow map must be on texture unit 0.
    void Draw(const DrawPass& pass, std::span<const MeshBatch> batches, bool shadowed);

private:
    struct GpuGeometry {
        explicit GpuGeometry(const Geometry& geometry);

        GlVertexArray Layout;
        GlBuffer Vertices;
        GlBuffer Indices{GL_ELEMENT_ARRAY_BUFFER};
    };
    using GpuMesh = std::array<std::optional<GpuGeometry>, Mesh::LevelCount>;

    struct Features {
        SurfacePattern Pattern;
        bool Skinned, Shiny, Sides, Shadowed;

        auto operator<=>(const Features&) const = default;
        std::string Defines() const;
    };

    struct Variant : SceneProgram {
        explicit Variant(Features features) : SceneProgram(MeshShader, features.Defines()) {}

        GLint Bones = Uniform("bones");
        GLint Finish = Uniform("finish");
        GLint StripesAcross = Uniform("stripesAcross");
        GLint PatternColor = Uniform("patternColor");
        GLint Sides = Uniform("sides");
    };

    void Submit(const MeshBatch& batch);

    GpuCache<Mesh, GpuMesh> meshes;
    std::map<Features, Variant> variants;
    SceneProgram depthProgram{ShadowCasterShader};
    GlBuffer instances;
};

}  // namespace romp
