#include "platform/engine/render/pass_builder.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/render/camera/camera.h"

namespace romp {
namespace {

/// How far an outline may stray, as a share of the picture's height: about a pixel at 720 lines.
constexpr float OutlineTolerance = 1.f / 650;
/// Faces are looked at more closely than scenery.
constexpr float FigureStrictness = 1.5f;
/// More figures than this share out the detail that this many would get.
constexpr float SmallCrowd = 5;

/// A shadow map's side is a multiple of this, so moving it in such steps keeps the edges of shadows from crawling.
constexpr float ShadowSteps = 256;

constexpr Material OwnColors;

/// How see-through a model gets at most.
constexpr float Faintest = 0.22f;
/// About half the width of a figure, which is in view only if the line of sight to its middle is clear by this much.
constexpr float SubjectRadius = 0.3f;
/// A piece whose middle is beyond this share of the way to the subject, or this many of its radii off the line of
/// sight, no longer fades.
constexpr float FadeEndsBeyond = 1.05f;
constexpr float FadeEndsAside = 1.7f;
/// What is nearer the lens than this fills much of the picture even off the line of sight, and fades from here in.
constexpr float LensClear = 2.2f;
constexpr float LensFaintest = 0.9f;  ///< The distance at which it is as faint as it gets.

/// The world bounds of a box in a mesh's own space, given the rows of its placement.
Bounds PlacedBounds(const Bounds& local, const glm::mat3x4& rows) {
    const Vector3 center = local.Center(), half = local.HalfSize();
    Vector3 middle{0}, reach{0};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 row{rows[axis]};
        middle[axis] = glm::dot(row, center) + rows[axis].w;
        reach[axis] = glm::dot(glm::abs(row), half);
    }
    return {middle - reach, middle + reach};
}

glm::mat3x4 RowsOf(const Matrix4& matrix) { return glm::mat3x4{glm::transpose(matrix)}; }

MeshInstance InstanceOf(const PlacedMesh& mesh, const std::optional<Color>& paint) {
    return {mesh.Rows, mesh.Stretch, paint ? 1.f : 0.f, paint.value_or(Color{})};
}

}  // namespace

PlacedMesh::PlacedMesh(const Mesh& shape, const Matrix4& matrix, Vector3 stretch)
    : Shape(&shape),
      Rows(RowsOf(matrix)),
      Stretch(stretch),
      Extent(shape.Extent.Grown(stretch).Transformed(matrix)),
      Scale(std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]), 1e-6f})) {}

glm::u8vec4 PackTint(Color color, float glow) {
    return glm::u8vec4{glm::clamp(Vector4{color.R, color.G, color.B, 1 - glow} * color.A, 0.f, 1.f) * 255.f};
}

void PassBuilder::Begin(DrawPass& target, const Camera& camera, const Lighting& light) {
    pass = &target;
    pass->Target = camera.Target.get();
    pass->ViewProjection = camera.ViewProjection();
    pass->Eye = camera.GetTransform().Position();
    pass->Light = light;
    pass->DrawsSky = !camera.Background;
    pass->Background = camera.Background.value_or(light.Horizon);
    pass->Time = static_cast<float>(FrameTime().Now);
    // The pass still holds the figures of the frame before.
    const std::size_t figures = pass->Bones.size() / MaxBones;
    crowdStrictness = FigureStrictness * SmallCrowd / std::max(static_cast<float>(figures), SmallCrowd);
    pass->Instances.clear();
    pass->Bones.clear();
    pass->Decals.clear();
    pass->Sprites.clear();
    pass->Glyphs.clear();
    labels.clear();
    labelCorners.clear();

    layers = camera.Layers;
    subject = camera.Subject;
    right = camera.GetTransform().Right();
    up = camera.GetTransform().Up();
    view = Frustum{pass->ViewProjection};
    tolerancePerDistance = 2 * std::tan(glm::radians(camera.FieldOfView) / 2) * OutlineTolerance;
    AimSun(camera);
}

void PassBuilder::AimSun(const Camera& camera) {
    const float range = camera.ShadowRange;
    const float step = 2 * range / ShadowSteps;
    const Quaternion toSunSpace = glm::inverse(Facing(-pass->Light.ToSun));
    const Vector3 ahead = pass->Eye + camera.GetTransform().Forward() * range * 0.75f;
    const Vector3 middle = glm::round(toSunSpace * ahead / step) * step;
    pass->SunProjection = glm::orthoLH_NO(middle.x - range, middle.x + range, middle.y - range, middle.y + range,
                                          middle.z - 2 * range, middle.z + 4 * range) *
                          glm::mat4_cast(toSunSpace);
    sunView = Frustum{pass->SunProjection};
    shadowTolerance = step / 2;
}

void PassBuilder::Finish() {
    casters.Flush(pass->ShadowCasters, pass->Instances);
    opaque.Flush(pass->Opaque, pass->Instances);
    transparent.Flush(pass->Transparent, pass->Instances);
    FlushLabels();
}

void PassBuilder::AddLabel(const WorldQuad& extent, std::span<const QuadVertex> corners) {
    PendingLabel label{.Distance = glm::distance(extent.Center, pass->Eye),
                       .Low = Vector2{FLT_MAX},
                       .High = Vector2{-FLT_MAX},
                       .First = labelCorners.size(),
                       .Count = corners.size()};
    for (const Vector2 corner : QuadCorners) {
        const Vector4 clip = pass->ViewProjection * Vector4{extent.At(corner), 1};
        // A label that reaches behind the camera covers nothing.
        if (clip.w < 1e-4f) return;
        const Vector2 point = Vector2{clip} / clip.w;
        label.Low = glm::min(label.Low, point);
        label.High = glm::max(label.High, point);
    }
    labels.push_back(label);
    labelCorners.insert(labelCorners.end(), corners.begin(), corners.end());
}

void PassBuilder::FlushLabels() {
    // How much of a label's rectangle is under a nearer label's, at which it starts to fade and is gone.
    constexpr float FadesFrom = 0.15f, GoneAt = 0.5f;
    std::ranges::stable_sort(labels, {}, &PendingLabel::Distance);
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        const Vector2 size = label->High - label->Low;
        const float area = std::max(size.x * size.y, 1e-9f);
        float covered = 0;
        for (auto nearer = labels.begin(); nearer != label; ++nearer) {
            const Vector2 overlap =
                glm::max(glm::min(label->High, nearer->High) - glm::max(label->Low, nearer->Low), 0.f);
            covered = std::max(covered, overlap.x * overlap.y / area * nearer->Shown);
        }
        label->Shown = 1 - glm::smoothstep(FadesFrom, GoneAt, covered);
        if (label->Shown <= 0) continue;
        for (std::size_t index = label->First; index < label->First + label->Count; ++index) {
            QuadVertex corner = labelCorners[index];
            corner.Tint = glm::u8vec4{Vector4{corner.Tint} * label->Shown};
            pass->Glyphs.push_back(corner);
        }
    }
}

float PassBuilder::OpacityBeforeSubject(const PlacedMesh& mesh) const {
    if (!subject) return 1;
    const std::vector<Bounds>& pieces = mesh.Shape->Pieces;
    // A plain shape is one piece, stretched to its size.
    if (pieces.size() <= 1) return OpacityBeforeSubject(mesh.Extent);

    // No piece can be in the way of a line of sight that keeps this far from all of them.
    Bounds sight;
    sight.Include(pass->Eye);
    sight.Include(pass->Eye + (*subject - pass->Eye) * FadeEndsBeyond);
    const Vector3 reach = mesh.Extent.HalfSize() * (FadeEndsAside - 1) + SubjectRadius * FadeEndsAside;
    if (!sight.Overlaps(mesh.Extent.Grown(glm::max(reach, Vector3{LensClear})))) return 1;
    float opacity = 1;
    for (const Bounds& piece : pieces)
        opacity = std::min(opacity, OpacityBeforeSubject(PlacedBounds(piece, mesh.Rows)));
    return opacity;
}

float PassBuilder::OpacityBeforeSubject(const Bounds& bounds) const {
    const Vector3 sight = *subject - pass->Eye;
    const Vector3 toMiddle = bounds.Center() - pass->Eye;
    const float along = glm::dot(toMiddle, sight) / std::max(glm::dot(sight, sight), 1e-6f);
    // In radii of the ellipsoid that fills the bounds, grown by the subject's own size.
    const Vector3 radii = bounds.HalfSize() + SubjectRadius;
    const float aside = glm::length((toMiddle - sight * std::max(along, 0.f)) / radii);
    const float clearOfSight =
        std::max(glm::smoothstep(1.1f, FadeEndsAside, aside), glm::smoothstep(0.9f, FadeEndsBeyond, along));
    const float fromLens = glm::distance(pass->Eye, glm::clamp(pass->Eye, bounds.Min, bounds.Max));
    const bool ahead = glm::dot(toMiddle, glm::cross(right, up)) > 0;
    const float clearOfLens = ahead ? glm::smoothstep(LensFaintest, LensClear, fromLens) : 1;
    return std::lerp(Faintest, 1.f, std::min(clearOfSight, clearOfLens));
}

void PassBuilder::AddMesh(const PlacedMesh& mesh, const Material* material, const std::optional<Color>& paint,
                          float opacity) {
    const Material& look = material ? *material : OwnColors;
    MeshInstance instance = InstanceOf(mesh, paint ? paint : look.Paint);
    if (look.CastsShadow && instance.Paint.A >= 1 && sunView.Touches(mesh.Extent)) {
        casters.Add({mesh.Shape, mesh.Shape->LevelWithin(shadowTolerance / mesh.Scale)}, instance, 0);
    }
    instance.Paint.A *= opacity;
    if (Sees(mesh.Extent) && !IsLostInFog(mesh.Extent, look)) Enqueue(mesh, look, instance, -1);
}

void PassBuilder::AddSkinned(const PlacedMesh& mesh, const Material* material, std::span<const Matrix4> bones) {
    const Material& look = material ? *material : OwnColors;
    MeshInstance instance = InstanceOf(mesh, look.Paint);
    // Another character that stands in the way fades as a see-through mesh does; the Subject's own figure never does.
    if (subject && !mesh.Extent.Grown(Vector3{SubjectRadius}).Contains(*subject)) {
        instance.Paint.A *= OpacityBeforeSubject(mesh.Extent);
    }
    Enqueue(mesh, look, instance, static_cast<int>(pass->Bones.size()));
    for (std::size_t bone = 0; bone < MaxBones; ++bone) {
        pass->Bones.push_back(RowsOf(bone < bones.size() ? bones[bone] : Matrix4{1}));
    }
}

bool PassBuilder::IsLostInFog(const Bounds& bounds, const Material& material) const {
    const Vector3 forward = glm::cross(right, up);
    const float depth = glm::dot(bounds.Center() - pass->Eye, forward) - glm::dot(bounds.HalfSize(), glm::abs(forward));
    return material.Fog >= 1 && depth > pass->Light.FogEnd;
}

float PassBuilder::StrictnessForFigure(const Bounds& bounds) const {
    return subject && bounds.Contains(*subject) ? FigureStrictness : crowdStrictness;
}

void PassBuilder::Enqueue(const PlacedMesh& mesh, const Material& material, const MeshInstance& instance,
                          int firstBone) {
    const float distance = glm::distance(pass->Eye, glm::clamp(pass->Eye, mesh.Extent.Min, mesh.Extent.Max));
    const float strictness = firstBone < 0 ? 1 : StrictnessForFigure(mesh.Extent);
    const int level = mesh.Shape->LevelWithin(distance * tolerancePerDistance / (mesh.Scale * strictness));
    // Floors and seas come after what stands on them, so that their hidden pixels are never shaded.
    const float rank = distance + glm::length(mesh.Extent.HalfSize());
    BatchQueue& queue = instance.Paint.A < 1 ? transparent : opaque;
    queue.Add({.Shape = mesh.Shape, .Level = level, .Look = &material, .FirstBone = firstBone}, instance, rank);
}

void PassBuilder::AddSprite(const WorldQuad& quad, Stamp stamp, glm::u8vec4 tint) {
    for (const Vector2 corner : QuadCorners) pass->Sprites.push_back({quad.At(corner), StampUv(stamp, corner), tint});
}

void PassBuilder::AddSprite(std::span<const QuadVertex, 4> corners) {
    pass->Sprites.insert(pass->Sprites.end(), corners.begin(), corners.end());
}

void PassBuilder::AddDecal(const WorldQuad& quad, Vector3 normal, Stamp stamp, Color color) {
    const float height = glm::dot(pass->Eye - quad.Center, normal);
    if (height <= 0) return;
    for (const Vector2 corner : QuadCorners) {
        pass->Decals.push_back({quad.At(corner), StampUv(stamp, corner), PackTint(color), height});
    }
}

}  // namespace romp
