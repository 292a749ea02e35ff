#include "platform/engine/render/physics/box_volume.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace romp {
namespace {

/// How deep a start may lie and still count as on the surface, which rounding seldom leaves it on exactly.
constexpr float SurfaceDepth = 1e-3f;

PerEngine<std::vector<BoxVolume*>> RunningVolumes;

}  // namespace

void BoxVolume::OnEnable() { RunningVolumes().push_back(this); }

void BoxVolume::OnDisable() { std::erase(RunningVolumes(), this); }

std::optional<VolumeHit> CastAtVolumes(const Ray& ray, float reach, Layer layers, const SceneObject* ignored) {
    std::optional<VolumeHit> nearest;
    for (BoxVolume* volume : RunningVolumes()) {
        const SceneObject& object = volume->Object();
        if (volume->IsZone || !IsFlagSet(layers, object.Layer) || (ignored && object.IsWithin(*ignored))) continue;

        const Ray local = ray.Transformed(glm::affineInverse(object.GetTransform().WorldMatrix()));
        const std::optional<float> entry = volume->LocalBounds().Entry(local);
        if (entry && *entry >= -SurfaceDepth && *entry <= reach) {
            reach = std::max(*entry, 0.f);
            nearest = VolumeHit{volume, reach};
        }
    }
    return nearest;
}

}  // namespace romp
