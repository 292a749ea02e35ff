#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "platform/engine/render/color.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh/mesh.h"
#include "platform/engine/render/render_texture.h"

namespace romp {

/// One copy of a mesh, as the GPU reads it.
struct MeshInstance {
    glm::mat3x4 Rows;  ///< The upper three rows of its matrix.
    Vector3 Stretch;
    float Painted;  ///< 1 when Paint replaces the colour of the mesh's paintable parts, 0 when not.
    Color Paint;
};

/// Copies of one mesh in one material: one draw call.
struct MeshBatch {
    const Mesh* Shape = nullptr;
    int Level = 0;
    const Material* Look = nullptr;
    int FirstInstance = 0;
    int InstanceCount = 0;
    int FirstBone = -1;  ///< Below zero when the mesh is rigid.
};

/// A corner of a textured quad; four in a row make one, in the order of a Z.
struct QuadVertex {
    Vector3 Position;
    Vector2 Uv;
    glm::u8vec4 Tint;  ///< Multiplied by its alpha. With alpha 0 it adds light.
    float Height = 0;  ///< Decals only: how far the camera is above their plane.
};

/// All that one camera sees, sorted and ready to draw. It borrows from the scene, so it holds until the next update.
struct DrawPass {
    const RenderTexture* Target = nullptr;  ///< None is the screen.
    Matrix4 ViewProjection{1};
    Vector3 Eye{0};
    Lighting Light;
    bool DrawsSky = true;
    Color Background;  ///< Where there is no sky.
    float Time = 0;    ///< Seconds, for surfaces that flow.

    Matrix4 SunProjection{1};  ///< From the world to the shadow map.
    std::vector<MeshInstance> Instances;
    std::vector<glm::mat3x4> Bones;  ///< Rows, as in MeshInstance; MaxBones for each skinned batch.
    std::vector<MeshBatch> ShadowCasters;
    std::vector<MeshBatch> Opaque;       ///< Nearest first.
    std::vector<MeshBatch> Transparent;  ///< Farthest first.

    std::vector<QuadVertex> Decals;   ///< Of the stamp sheet.
    std::vector<QuadVertex> Sprites;  ///< Of the stamp sheet.
    std::vector<QuadVertex> Glyphs;   ///< Of SharedGlyphs(), with Uv in texels.
};

/// One frame of the 3D world, with no GL in it. Keep it from frame to frame, so that its memory is reused.
struct DrawList {
    std::vector<DrawPass> Passes;  ///< Those into textures come first.

    int DrawCalls() const;
    int Triangles() const;
};

}  // namespace romp
