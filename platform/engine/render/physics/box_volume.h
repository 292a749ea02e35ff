#pragma once

#include <limits>
#include <optional>

#include "platform/engine/render/mesh/bounds.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// An unseen box on an object, for menus and hints: something to tap, to stand on or to be inside. The simulation knows
/// nothing of it.
class BoxVolume final : public Component {
public:
    Vector3 Center{0};
    Vector3 Size{1};
    bool IsZone = false;  ///< Rays and bodies pass through it.

    ROMP_FIELDS(Center, Size, IsZone)

    Bounds LocalBounds() const { return {Center - Size / 2.f, Center + Size / 2.f}; }
    Bounds WorldBounds() const { return LocalBounds().Transformed(GetTransform().WorldMatrix()); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct VolumeHit {
    BoxVolume* Volume = nullptr;
    float Distance = 0;
};

/// The nearest running box on one of `layers` that the ray enters, and that is not on `ignored` or below it. A ray that
/// starts on a box's surface hits it; one that starts inside does not.
std::optional<VolumeHit> CastAtVolumes(const Ray& ray, float reach = std::numeric_limits<float>::max(),
                                       Layer layers = Layer::All, const SceneObject* ignored = nullptr);

}  // namespace romp
