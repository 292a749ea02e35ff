#include "platform/engine/render/effects/ground_decal.h"

#include "platform/engine/render/stage.h"

namespace romp {
namespace {

constexpr Color ShadowColor = Color::Hex(0x2A2070, 0.42f);

/// The search starts this far up, since feet may rest a little inside the ground.
constexpr float HeadStart = 0.4f;

/// Looks to either side as well, so as not to drop through a crack between two tiles.
std::optional<SurfaceHit> FindGround(const Ray& down, float reach, const SceneObject& ignored) {
    std::optional<SurfaceHit> ground;
    for (const Vector3 aside : {Vector3{0}, {0.25f, 0, 0.2f}, {-0.2f, 0, -0.25f}}) {
        // Only what is clearly higher counts, or a decal would hover over every slope.
        const float within = ground ? ground->Distance - HeadStart : reach;
        if (within < HeadStart) break;
        if (const auto hit = CurrentStage().Solids.Cast({down.Origin + aside, down.Direction}, within, &ignored))
            ground = hit;
    }
    return ground;
}

}  // namespace

void GroundDecal::Submit(PassBuilder& pass) {
    const Ray down{GetTransform().Position() + WorldUp * HeadStart, -WorldUp};
    const float radius = Size / 2 * GetTransform().Scale().x;
    if (!pass.Sees(Bounds{down.At(Reach), down.Origin}.Grown(Vector3{radius}))) return;
    const std::optional<SurfaceHit> ground = FindGround(down, Reach, Object());
    if (!ground) return;

    // A rounded edge is steep, yet the ground beside it is level.
    const Vector3 normal = ground->Normal.y > 0.75f ? ground->Normal : WorldUp;
    const float strength = 1 - 0.5f * ground->Distance / Reach;
    const Vector3 right = DirectionOf(glm::cross(normal, GetTransform().Forward())) * radius * strength;
    const Color color = Material && Material->Paint ? *Material->Paint : ShadowColor;
    pass.AddDecal({down.At(ground->Distance), right, glm::cross(right, normal)}, normal, Stamp,
                  color.WithAlpha(color.A * strength));
}

}  // namespace romp
