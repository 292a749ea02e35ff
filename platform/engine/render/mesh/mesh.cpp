/*
 * Builds meshes from JSON recipes, joins them, and answers which level of detail to draw and what
 * a ray hits. Joining keeps the levels apart and renumbers indices and bones, so that both meshes'
 * triangles still find their own. Picking a level relies on the levels running from finest to
 * coarsest.
 */
#include "platform/engine/render/mesh/mesh.h"

#include <algorithm>

#include "platform/engine/render/mesh/mesh_recipe.h"
#include "platform/engine/scene/asset.h"

namespace romp {
namespace {

// Multiples of the mesh's Tolerance. They must rise, because LevelWithin searches down from the
// coarsest.
constexpr std::array<float, Mesh::LevelCount> LevelCoarseness{1, 3, 7, 16, 40};

/// Close enough to the drawn surface for a shadow to lie on it, and a fraction of the triangles.
constexpr int CastLevel = 2;

}  // namespace

void Geometry::Append(const Geometry& other) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    for (const std::uint32_t index : other.Indices) Indices.push_back(first + index);
}

Mesh Mesh::LoadAsset(const std::string& name) {
    return ReadJsonAs<Mesh>(Assets().ReadExpanded("models/" + name + ".json"));
}

// Bones includes the unnamed one at index 0, so the message allows one fewer than MaxBones.
void FromJson(const Json& json, Mesh& mesh) {
    mesh = BuildMesh(ReadJsonAs<MeshRecipe>(json));
    if (mesh.Bones.size() > MaxBones) json.Fail("is bound to more than " + std::to_string(MaxBones - 1) + " bones");
}

int Mesh::BoneIndex(const std::string& bone) {
    // When nothing is found, this is the old size, which is just the index that the new bone gets.
    const auto index = std::ranges::find(Bones, bone) - Bones.begin();
    if (index == std::ssize(Bones)) Bones.push_back(bone);
    return static_cast<int>(index);
}

void Mesh::Append(const Mesh& other) {
    std::vector<std::uint8_t> boneHere;
    for (const std::string& bone : other.Bones) {
        const int index = BoneIndex(bone);
        // Bones past the limit fall back to bone 0, so that the index stays within the shader's
        // array.
        boneHere.push_back(static_cast<std::uint8_t>(index < MaxBones ? index : 0));
    }
    for (int level = 0; level < LevelCount; ++level) {
        Geometry added = other.Levels[level];
        for (MeshVertex& vertex : added.Vertices) vertex.Bone = boneHere[vertex.Bone];
        Levels[level].Append(added);
    }
    // The looser tolerance holds for both meshes.
    Tolerance = std::max(Tolerance, other.Tolerance);
    Pieces.insert(Pieces.end(), other.Pieces.begin(), other.Pieces.end());
    Extent.Include(other.Extent.Min);
    Extent.Include(other.Extent.Max);
}

float Mesh::ToleranceOf(int level) const { return Tolerance * LevelCoarseness[level]; }

// With a Tolerance of 0.002 the levels stray by 0.002, 0.006, 0.014, 0.032 and 0.08, so a
// tolerance of 0.02 gives level 2. When even the finest strays too far, the result is still 0.
int Mesh::LevelWithin(float tolerance) const {
    int level = LevelCount - 1;
    while (level > 0 && ToleranceOf(level) > tolerance) --level;
    // Levels that came out alike count as one, and so share a draw call.
    while (level > 0 && Levels[level - 1].TriangleCount() == Levels[level].TriangleCount()) --level;
    return level;
}

std::optional<SurfaceHit> Mesh::Cast(const Ray& ray, float reach, Vector3 stretch) const {
    // Lets a ray down the very edge between two triangles hit one of them.
    constexpr float Slack = 1e-4f;

    const Geometry& geometry = Levels[CastLevel];
    const auto corner = [&](std::size_t index) {
        const MeshVertex& vertex = geometry.Vertices[geometry.Indices[index]];
        // Bones are not applied, so the ray meets the mesh in its unposed shape.
        return vertex.Position + vertex.Grow * stretch;
    };
    std::optional<SurfaceHit> nearest;
    for (std::size_t first = 0; first < geometry.Indices.size(); first += 3) {
        const Vector3 a = corner(first);
        const Vector3 toB = corner(first + 1) - a;
        const Vector3 toC = corner(first + 2) - a;
        const Vector3 normal = glm::cross(toB, toC);
        const float facing = -glm::dot(normal, ray.Direction);
        // Skips faces seen from behind, and those edge-on, which would divide by zero below.
        if (facing <= 0) continue;

        const Vector3 toOrigin = ray.Origin - a;
        // The normal's length cancels out, so the distance is in lengths of the ray's direction,
        // like `reach`.
        const float distance = glm::dot(toOrigin, normal) / facing;
        if (distance < 0 || distance > reach) continue;

        const Vector3 across = glm::cross(toOrigin, ray.Direction);
        // The hit lies at a + u * toB + v * toC, which is inside the triangle while u and v are
        // not negative and add up to at most 1.
        const float u = glm::dot(toC, across) / facing;
        const float v = -glm::dot(toB, across) / facing;
        if (u < -Slack || v < -Slack || u + v > 1 + Slack) continue;

        // Shrinking the reach means that a later triangle has to be at least as near to replace
        // this one.
        reach = distance;
        nearest = SurfaceHit{distance, glm::normalize(normal)};
    }
    return nearest;
}

}  // namespace romp
