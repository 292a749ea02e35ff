#pragma once

#include <memory>
#include <optional>

#include "platform/engine/render/color.h"
#include "platform/engine/render/mesh/bounds.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// Shows what lies along its object's forward axis, on the screen or in a texture.
class Camera final : public Component {
public:
    /// The one that the screen shows: of those without a Target, the last to be enabled. May be none.
    static Camera* Main();

    float FieldOfView = 55;  ///< From top to bottom, in degrees.
    float Near = 0.25f;
    float Far = 400;
    Layer Layers = Layer::Default | Layer::Ground | Layer::Overlay;
    std::optional<Color> Background;  ///< In place of the sky; it may be transparent.
    float ShadowRange = 24;           ///< The radius of the patch ahead in which the sun casts shadows.

    ROMP_FIELDS(FieldOfView, Near, Far, Layers, Background, ShadowRange)

    std::shared_ptr<RenderTexture> Target;
    /// A point of the world that a SeeThrough model must not hide.
    std::optional<Vector3> Subject;

    /// In pixels, of the Target or else of the display.
    Vector2 PictureSize() const;
    Matrix4 ViewProjection() const;

    /// The world point `depth` ahead of the camera that shows at a pixel.
    Vector3 PointAt(Vector2 pixel, float depth) const;
    /// Its direction is a unit vector.
    Ray RayThrough(Vector2 pixel) const;

    void Validate(const Json& json) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace romp
