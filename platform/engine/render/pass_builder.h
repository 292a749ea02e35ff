#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/engine/render/batch_queue.h"
#include "platform/engine/render/camera/frustum.h"
#include "platform/engine/render/stamp.h"
#include "platform/engine/scene/layer.h"

namespace romp {

class Camera;

/// A mesh at its place in the world.
struct PlacedMesh {
    PlacedMesh() = default;
    PlacedMesh(const Mesh& shape, const Matrix4& matrix, Vector3 stretch = Vector3{0});

    const Mesh* Shape = nullptr;
    glm::mat3x4 Rows{1};
    Vector3 Stretch{0};
    Bounds Extent;
    float Scale = 1;  ///< The largest of the three.
};

/// A rectangle in the world: its middle, and the ways from there to its right and top edges.
struct WorldQuad {
    Vector3 Center, Right, Up;

    Vector3 At(Vector2 point) const { return Center + Right * point.x + Up * point.y; }
};

/// The corners of a quad from (-1, -1) to (1, 1), in the order in which they are drawn.
inline constexpr std::array<Vector2, 4> QuadCorners{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

/// For QuadVertex::Tint. `glow`, from 0 to 1, is how much of it adds light rather than covering what is behind.
glm::u8vec4 PackTint(Color color, float glow = 0);

/// Fills one camera's DrawPass: culls what it is given, picks levels of detail, and batches.
class PassBuilder {
public:
    void Begin(DrawPass& target, const Camera& camera, const Lighting& light);
    void Finish();

    bool Shows(Layer layer) const { return IsFlagSet(layers, layer); }
    bool Sees(const Bounds& bounds) const { return view.Touches(bounds); }
    bool Sees(Vector3 center, float radius) const { return Sees({center - radius, center + radius}); }
    Vector3 Eye() const { return pass->Eye; }
    /// The camera's own axes, along which sprites are laid out.
    Vector3 Right() const { return right; }
    Vector3 Up() const { return up; }

    /// 1 for a mesh that is clear of the line of sight to the camera's Subject, and less the more squarely one of the
    /// primitives that it was built from is in the way, or the closer one stands before the lens.
    float OpacityBeforeSubject(const PlacedMesh& mesh) const;

    /// With no material a mesh shows its own colours. `paint` takes the place of the material's. A mesh that `opacity`
    /// fades keeps its shadow.
    void AddMesh(const PlacedMesh& mesh, const Material* material, const std::optional<Color>& paint = std::nullopt,
                 float opacity = 1);
    /// `bones` go with Mesh::Bones. Skinned meshes cast no sun shadow: they stand on a GroundDecal. One that stands
    /// between the camera and its Subject fades.
    void AddSkinned(const PlacedMesh& mesh, const Material* material, std::span<const Matrix4> bones);

    void AddSprite(const WorldQuad& quad, Stamp stamp, glm::u8vec4 tint);
    void AddSprite(std::span<const QuadVertex, 4> corners);
    /// `quad` must lie on a surface whose normal is given.
    void AddDecal(const WorldQuad& quad, Vector3 normal, Stamp stamp, Color color);
    /// Text that faces the camera: `extent` is the rectangle that it fills, and `corners` are its glyphs' (see
    /// QuadCorners). Labels wait for Finish, where those that a nearer label covers on the screen fade away, so that a
    /// crowd's names stay readable.
    void AddLabel(const WorldQuad& extent, std::span<const QuadVertex> corners);

private:
    struct PendingLabel {
        float Distance = 0;
        Vector2 Low{0}, High{0};  ///< Its rectangle on the screen, in normalised device coordinates.
        std::size_t First = 0, Count = 0;
        float Shown = 1;
    };

    void AimSun(const Camera& camera);
    /// The same for one box, once there is a Subject.
    float OpacityBeforeSubject(const Bounds& bounds) const;
    void FlushLabels();
    bool IsLostInFog(const Bounds& bounds, const Material& material) const;
    float StrictnessForFigure(const Bounds& bounds) const;
    void Enqueue(const PlacedMesh& mesh, const Material& material, const MeshInstance& instance, int firstBone);

    DrawPass* pass = nullptr;
    Layer layers = Layer::None;
    Vector3 right{0}, up{0};
    std::optional<Vector3> subject;
    std::vector<PendingLabel> labels;
    std::vector<QuadVertex> labelCorners;
    Frustum view, sunView;
    float tolerancePerDistance = 0;
    float shadowTolerance = 0;
    float crowdStrictness = 1;

    BatchQueue casters{BatchQueue::Order::NearestFirst};
    BatchQueue opaque{BatchQueue::Order::NearestFirst};
    BatchQueue transparent{BatchQueue::Order::FarthestFirst};
};

}  // namespace romp
