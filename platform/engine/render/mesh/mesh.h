#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/mesh/bounds.h"

namespace romp {

/// The most bones that one mesh can be bound to.
constexpr int MaxBones = 16;

/// One vertex, as the GPU reads it.
struct MeshVertex {
    Vector3 Position{0};
    Vector3 Normal{0};
    Vector3 Grow{0};  ///< How it moves when the mesh is stretched, which resizes a shape and keeps its rounding.
    glm::u8vec4 Albedo{255};
    std::uint8_t Bone = 0;  ///< Index into Mesh::Bones.
    std::uint8_t Glow = 0;
    std::uint8_t Gloss = 0;
    std::uint8_t Paint = 0;
};

/// Triangles, which run clockwise when seen from outside.
struct Geometry {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    void Append(const Geometry& other);
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
};

/// A shape to draw, at several levels of detail. Always owned by a shared_ptr, and never changed once it is shared: the
/// renderer keeps a copy for as long as it lives.
struct Mesh : std::enable_shared_from_this<Mesh> {
    static constexpr int LevelCount = 5;

    /// Builds the MeshRecipe in assets/models/.
    static Mesh LoadAsset(const std::string& name);

    Mesh() = default;

    std::array<Geometry, LevelCount> Levels;  ///< Finest first.
    float Tolerance = 0;                      ///< How far the finest level strays from the true shape.
    Bounds Extent;
    /// Of each primitive that it was built from, which tell the parts of it that are in the way from its empty spaces.
    std::vector<Bounds> Pieces;
    std::vector<std::string> Bones{""};  ///< The first never moves.

    /// Adds the bone if it is new.
    int BoneIndex(const std::string& bone);
    /// Adds another mesh's triangles, still bound to their bones.
    void Append(const Mesh& other);

    float ToleranceOf(int level) const;
    /// The coarsest level that strays no further than `tolerance`, or else the finest.
    int LevelWithin(float tolerance) const;
    /// The nearest outward face within `reach`, with the mesh stretched by `stretch`.
    std::optional<SurfaceHit> Cast(const Ray& ray, float reach, Vector3 stretch) const;
};

/// Builds a recipe that is written in place.
void FromJson(const Json& json, Mesh& mesh);

}  // namespace romp
