/*
 * Draws batches of instanced meshes, either as depth alone or with their materials. The instances
 * of a whole pass go up in one buffer; each batch then picks a shader variant from its material,
 * sets the uniforms and goes through Submit, which uploads the geometry on first use and points
 * the instance attributes at the batch's share of that buffer.
 */
#include "platform/engine/render/gl/mesh_painter.h"

#include <cstddef>

namespace romp {
namespace {

/// An instance is five vectors of four floats, in the attributes from here on.
constexpr GLuint FirstInstanceAttribute = 5;
constexpr GLuint InstanceAttributes = sizeof(MeshInstance) / sizeof(Vector4);

void SetUniform(GLint location, Color color) { glUniform4f(location, color.R, color.G, color.B, color.A); }

}  // namespace

MeshPainter::GpuGeometry::GpuGeometry(const Geometry& geometry) {
    // The index buffer binding belongs to the bound vertex array, so Layout is bound before
    // Indices.Upload, which thereby attaches the buffer to it.
    Layout.Bind();
    Indices.Upload(geometry.Indices, GL_STATIC_DRAW);
    Vertices.Upload(geometry.Vertices, GL_STATIC_DRAW);
    GlVertexArray::Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Position));
    GlVertexArray::Attribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
    GlVertexArray::Attribute(2, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Grow));
    GlVertexArray::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Albedo));
    GlVertexArray::Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Bone));
    // These attributes advance once per instance instead of once per vertex. Their pointers differ
    // from batch to batch, so Submit sets them.
    for (GLuint index = 0; index < InstanceAttributes; ++index)
        glVertexAttribDivisor(FirstInstanceAttribute + index, 1);
}

std::string MeshPainter::Features::Defines() const {
    std::string defines = "#define MAX_BONES " + std::to_string(MaxBones) + "\n";
    const auto define = [&](bool wanted, const char* name) {
        if (wanted) defines.append("#define ").append(name).append("\n");
    };
    define(Skinned, "SKINNED");
    define(Shiny, "SHINY");
    define(Sides, "SIDES");
    define(Shadowed, "SHADOWED");
    define(Pattern == SurfacePattern::Stripes, "STRIPES");
    define(Pattern == SurfacePattern::Checks, "CHECKS");
    define(Pattern == SurfacePattern::Lava, "LAVA");
    return defines;
}

void MeshPainter::Upload(const DrawPass& pass) {
    meshes.DropExpired();
    instances.Upload(pass.Instances);
}

void MeshPainter::DrawDepth(std::span<const MeshBatch> batches) {
    depthProgram.Use();
    for (const MeshBatch& batch : batches) Submit(batch);
}

void MeshPainter::Draw(const DrawPass& pass, std::span<const MeshBatch> batches, bool shadowed) {
    for (const MeshBatch& batch : batches) {
        const Material& look = *batch.Look;
        // A negative FirstBone marks a batch without a skeleton, and a material with Glow of 1 or
        // more takes no shadows.
        const Features features{look.Pattern, batch.FirstBone >= 0, look.Shiny, look.Sides.A > 0,
                                shadowed && look.Glow < 1};
        // The first argument is the key and the second goes to Variant's constructor. A known
        // combination is found without compiling anything.
        const Variant& variant = variants.try_emplace(features, features).first->second;
        const Vector3 across = DirectionOf(look.StripesAcross);
        variant.Use();
        glUniform4f(variant.Finish, look.Glow, look.Fog, 0.5f / look.PatternSize, 0);
        glUniform3f(variant.StripesAcross, across.x, across.y, across.z);
        SetUniform(variant.PatternColor, look.PatternColor);
        SetUniform(variant.Sides, look.Sides);
        // Reads MaxBones matrices however few the mesh uses, so pass.Bones must reach that far
        // beyond FirstBone.
        if (features.Skinned)
            glUniformMatrix3x4fv(variant.Bones, MaxBones, GL_FALSE, &pass.Bones[batch.FirstBone][0][0]);
        Submit(batch);
    }
}

void MeshPainter::Submit(const MeshBatch& batch) {
    const Geometry& geometry = batch.Shape->Levels[batch.Level];
    std::optional<GpuGeometry>& uploaded = meshes.For(*batch.Shape)[batch.Level];
    // Each level goes up when it is first drawn. Later changes to the geometry are not noticed.
    if (!uploaded) uploaded.emplace(geometry);

    uploaded->Layout.Bind();
    instances.Bind();
    // The draw call has no argument for a first instance, so the offset does that job. With 80
    // bytes to an instance and FirstInstance 10, the vector at index 2 starts at 10 * 80 + 2 * 16
    // = 832.
    for (GLuint index = 0; index < InstanceAttributes; ++index) {
        GlVertexArray::Attribute(FirstInstanceAttribute + index, 4, GL_FLOAT, sizeof(MeshInstance),
                                 batch.FirstInstance * sizeof(MeshInstance) + index * sizeof(Vector4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, 3 * geometry.TriangleCount(), GL_UNSIGNED_INT, nullptr, batch.InstanceCount);
}

}  // namespace romp
