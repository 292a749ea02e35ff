/*
 * Tests each triangle against each volume by its distance from the volume's surface, and closes
 * the gaps in the index list in place. Vertices stay, even when no triangle uses them any more.
 */
#include "platform/engine/render/mesh/buried_faces.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace romp {

void DropBuriedFaces(Geometry& geometry, std::span<const FilledVolume> volumes, float depth) {
    for (const FilledVolume& volume : volumes) {
        const Matrix4& toMesh = volume.ToMesh;
        const Matrix4 toVolume = glm::affineInverse(toMesh);
        const Bounds extent = Bounds{-volume.HalfSize, volume.HalfSize}.Transformed(toMesh);
        // Dividing by the shortest axis gives the largest local depth, so a stretched volume drops
        // too few faces rather than too many.
        const float localDepth =
            depth / std::min({glm::length(toMesh[0]), glm::length(toMesh[1]), glm::length(toMesh[2])});
        const auto isBuried = [&](std::uint32_t index) {
            const MeshVertex& vertex = geometry.Vertices[index];
            if (vertex.Bone != volume.Bone || !extent.Contains(vertex.Position)) return false;
            // A rounded box is a core grown by Rounding. With a half size of 1 and a Rounding of
            // 0.2 the core ends at 0.8, so toCore is -0.8 at the centre and 0.2 on the surface.
            const Vector3 pastCore =
                glm::abs(Vector3{toVolume * Vector4{vertex.Position, 1}}) - volume.HalfSize + volume.Rounding;
            const float toCore =
                glm::length(glm::max(pastCore, 0.f)) + std::min(std::max({pastCore.x, pastCore.y, pastCore.z}), 0.f);
            return toCore < volume.Rounding - localDepth;
        };

        auto kept = geometry.Indices.begin();
        for (auto triangle = kept; triangle != geometry.Indices.end(); triangle += 3) {
            // The volume is convex, so three buried corners mean that the whole triangle is
            // buried.
            if (std::all_of(triangle, triangle + 3, isBuried)) continue;
            for (int corner = 0; corner < 3; ++corner) *kept++ = triangle[corner];
        }
        geometry.Indices.erase(kept, geometry.Indices.end());
    }
}

}  // namespace romp
