#pragma once

#include <optional>
#include <vector>

#include "platform/engine/render/pass_builder.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// Clouds scattered round the camera, wherever it goes. Pairs of numbers are the least and the most.
struct CloudBank {
    Asset<romp::Mesh> Mesh;
    Asset<romp::Material> Material;
    std::optional<Color> Paint;
    int Count = 12;
    float Distance = 200;  ///< How far out they reach.
    Vector2 Height{0, 40};
    Vector2 Scale{1, 2};
    bool OnHorizon = false;  ///< A ring that is never reached, rather than a layer that is flown over.
    float Drift = 0.6f;      ///< Units a second.

    ROMP_FIELDS(Mesh, Material, Paint, Count, Distance, Height, Scale, OnHorizon, Drift)

    void Validate(const Json& json) const;
};

/// The sky, light and clouds of a scene.
class Atmosphere final : public Component {
public:
    Lighting Light;
    std::vector<CloudBank> Clouds;

    ROMP_FIELDS(Light, Clouds)

    void SubmitClouds(PassBuilder& pass) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace romp
