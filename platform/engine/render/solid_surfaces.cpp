/*
 * Finds the nearest model face along a ray, using cached world boxes to avoid testing most meshes
 * in detail. The boxes are as old as the last Refresh, so that must run after models move and
 * before Cast; a newly added model has only a default box until then.
 */
#include "platform/engine/render/solid_surfaces.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/engine/render/model.h"

namespace romp {

void SolidSurfaces::Add(Model& model) { entries.push_back({&model, {}}); }

void SolidSurfaces::Remove(const Model& model) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.Owner == &model; });
}

void SolidSurfaces::Refresh() {
    for (Entry& entry : entries) entry.Extent = entry.Owner->Placed().Extent;
}

std::optional<SurfaceHit> SolidSurfaces::Cast(const Ray& ray, float reach, const SceneObject* ignored) const {
    Bounds swept;
    swept.Include(ray.Origin);
    swept.Include(ray.At(reach));

    std::optional<SurfaceHit> nearest;
    for (const auto& [model, extent] : entries) {
        if (!swept.Overlaps(extent)) continue;
        const std::optional<float> entry = extent.Entry(ray);
        // A negative entry is let through, so a ray that starts inside a model's box still gets
        // tested against its mesh.
        if (!entry || *entry > reach || (ignored && model->Object().IsWithin(*ignored))) continue;

        const PlacedMesh& placed = model->Placed();
        const Matrix4 toLocal = glm::affineInverse(model->GetTransform().WorldMatrix());
        if (const auto hit = placed.Shape->Cast(ray.Transformed(toLocal), reach, placed.Stretch)) {
            // Shortening the reach makes later models count only if they are nearer.
            reach = hit->Distance;
            // Multiplying from the left by the inverse matrix applies its transpose, which keeps
            // normals perpendicular under uneven scaling.
            nearest = SurfaceHit{reach, glm::normalize(hit->Normal * glm::mat3{toLocal})};
        }
    }
    return nearest;
}

}  // namespace romp
