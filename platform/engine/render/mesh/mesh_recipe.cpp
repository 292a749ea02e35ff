/*
 * Turns a tree of parts into a mesh with all its levels of detail. BuildMesh hands the recipe,
 * itself the root part, to AddPart, which works with AddCopies down the tree; a Placement passed
 * along by copy keeps siblings from affecting each other. Shapes become triangles at each level,
 * while spheres and boxes also leave a volume behind, with which buried faces are dropped at the
 * end. The recipe must have passed Validate, since the sizes are used here unchecked.
 */
#include "platform/engine/render/mesh/mesh_recipe.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/base/json.h"
#include "platform/engine/render/mesh/buried_faces.h"
#include "platform/engine/render/mesh/shapes.h"

namespace romp {
namespace {

/// What a part hands down to those in it.
struct Placement {
    Matrix4 Matrix{1};
    // Whether Matrix reflects, which takes an odd number of mirrors.
    bool Mirrored = false;
    Color Albedo;
    float Glow = 0;
    float Gloss = 0.25f;
    float Paint = 0;
    std::string Bone;
};

/// A mesh that is being built.
struct Draft {
    Mesh Result;
    // Collected in mesh space, next to the triangles that they may bury.
    std::vector<FilledVolume> Volumes;
};

// Clamps before scaling, so 0.25 becomes 64 and 1.5 becomes 255. A Paint of 0.002 still rounds up
// to 1, which is enough for MeshShader to count it as paintable.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); }

Matrix4 Moved(Vector3 position, Vector3 degrees) {
    return glm::translate(Matrix4{1}, position) * glm::mat4_cast(FromEuler(degrees));
}

Geometry BuildPrimitive(const MeshPart& part, float tolerance) {
    switch (*part.Shape) {
        case Primitive::Box: return BuildBox(part.Size, part.Rounding, tolerance);
        case Primitive::Sphere: return BuildSphere(part.Size, tolerance);
        case Primitive::Dome: return BuildDome(part.Size, tolerance);
        case Primitive::Cylinder: return BuildCylinder(part.Size, part.Rounding, part.Taper, tolerance);
        // Rounding by half the width turns the ends into caps, and a Taper of 1 keeps both the
        // same.
        case Primitive::Capsule: return BuildCylinder(part.Size, part.Size.x / 2, 1, tolerance);
        case Primitive::Torus: return BuildTorus(part.Size, part.Arc, tolerance);
        case Primitive::Tube: return BuildTube(part.Points, part.Thickness, part.Taper, tolerance);
        case Primitive::Plate: return BuildPlate(part.Points, part.Thickness);
    }
    return {};
}

// Registers the bone on first use. In a mirrored part a name that ends in Right changes sides, so
// "ArmRight" binds to "ArmLeft".
std::uint8_t BoneIndex(Mesh& mesh, const Placement& place) {
    constexpr std::string_view Right = "Right";
    std::string bone = place.Bone;
    if (place.Mirrored && bone.ends_with(Right)) bone.replace(bone.size() - Right.size(), Right.size(), "Left");
    return static_cast<std::uint8_t>(mesh.BoneIndex(bone));
}

void AddPrimitive(Mesh& mesh, int level, const MeshPart& part, const Placement& place) {
    const glm::mat3 axes{place.Matrix};
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    // The shape is built before it is scaled, so its tolerance shrinks by the largest scale: 0.002
    // at a scale of 4 becomes 0.0005.
    const float tolerance = mesh.ToleranceOf(level) / scale;
    Geometry geometry = BuildPrimitive(part, tolerance);

    Bounds extent;
    for (const MeshVertex& vertex : geometry.Vertices) extent.Include(vertex.Position);
    // The finest level keeps every shape. At scale 1 and a tolerance of 0.08, a shape whose half
    // diagonal is below 0.24 is left out.
    const bool tooSmallToSee = level > 0 && glm::length(extent.HalfSize()) < 3 * tolerance;
    if (tooSmallToSee) return;

    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(axes));
    const std::uint8_t bone = BoneIndex(mesh, place);
    if (level == 0) mesh.Pieces.push_back({});
    for (MeshVertex& vertex : geometry.Vertices) {
        // Must be worked out before Position moves to mesh space, so that the blend from Below
        // follows the part's own up axis. The 1e-6 covers flat shapes.
        const float height = (vertex.Position.y - extent.Min.y) / std::max(extent.Max.y - extent.Min.y, 1e-6f);
        const Color albedo = Mix(part.Below.value_or(place.Albedo), place.Albedo, height);
        vertex.Position = Vector3{place.Matrix * Vector4{vertex.Position, 1}};
        vertex.Normal = glm::normalize(normalMatrix * vertex.Normal);
        vertex.Albedo = {ToByte(albedo.R), ToByte(albedo.G), ToByte(albedo.B), 255};
        vertex.Bone = bone;
        vertex.Glow = ToByte(place.Glow);
        vertex.Gloss = ToByte(place.Gloss);
        vertex.Paint = ToByte(place.Paint);
        mesh.Extent.Include(vertex.Position);
        if (level == 0) mesh.Pieces.back().Include(vertex.Position);
    }
    // Reflection turns clockwise triangles the other way. Reversing the whole list flips each one
    // back: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (place.Mirrored) std::ranges::reverse(geometry.Indices);
    mesh.Levels[level].Append(geometry);
}

void AddVolume(Draft& draft, const MeshPart& part, const Placement& place) {
    const Vector3 half = part.Size / 2.f;
    const std::uint8_t bone = BoneIndex(draft.Result, place);
    // A half size of 1 with a Rounding of 1 shrinks the core to a point, which leaves a unit ball
    // for the matrix to stretch.
    if (part.Shape == Primitive::Sphere) draft.Volumes.push_back({glm::scale(place.Matrix, half), Vector3{1}, 1, bone});
    if (part.Shape == Primitive::Box) {
        // Capped so that the core's half size cannot fall below zero.
        draft.Volumes.push_back({place.Matrix, half, std::min({part.Rounding, half.x, half.y, half.z}), bone});
    }
}

void AddCopies(Draft& draft, const MeshPart& part, const Placement& group);

// Values that the part leaves unset come from its group. `group` is a copy, so the changes reach
// only this part and those in it.
void AddPart(Draft& draft, const MeshPart& part, Placement group) {
    group.Albedo = part.Color.value_or(group.Albedo);
    group.Glow = part.Glow.value_or(group.Glow);
    group.Gloss = part.Gloss.value_or(group.Gloss);
    group.Paint = part.Paint.value_or(group.Paint);
    group.Bone = part.Bone.value_or(group.Bone);
    AddCopies(draft, part, group);
    if (!part.Mirror) return;

    // The flip sits to the left of the part's own position, so a part at x = 2 gets its twin at x
    // = -2. A mirror inside a mirror cancels out, which is why the flag toggles.
    group.Matrix = glm::scale(group.Matrix, {-1, 1, 1});
    group.Mirrored = !group.Mirrored;
    AddCopies(draft, part, group);
}

void AddCopies(Draft& draft, const MeshPart& part, const Placement& group) {
    for (int copy = 0; copy < part.Repeat.Count; ++copy) {
        const auto steps = static_cast<float>(copy);
        Placement place = group;
        // The step turns about the group's origin, before the part's own position counts: 8 copies
        // at x = 2 with a Turn of 45 degrees about y form a ring of radius 2. Copy 0 stays in
        // place.
        place.Matrix *= Moved(part.Repeat.Move * steps, part.Repeat.Turn * steps);
        place.Matrix *= glm::scale(Moved(part.Position, part.Rotation), part.Scale);
        // Colours repeat in order, so with three of them copy 4 takes the second. Inner parts
        // inherit the choice.
        if (!part.Colors.empty()) place.Albedo = part.Colors[copy % part.Colors.size()];

        for (int level = 0; part.Shape && level < Mesh::LevelCount; ++level)
            AddPrimitive(draft.Result, level, part, place);
        AddVolume(draft, part, place);
        for (const MeshPart& inner : part.Parts) AddPart(draft, inner, place);
    }
}

bool IsPositive(Vector3 vector) { return vector.x > 0 && vector.y > 0 && vector.z > 0; }

}  // namespace

void MeshPart::Validate(const Json& json) const {
    if (!Shape && Parts.empty()) json.Fail("needs a Shape or Parts");
    if (!IsPositive(Size) || !IsPositive(Scale) || Thickness <= 0 || Arc <= 0) {
        json.Fail("Size, Scale, Thickness and Arc must be above zero");
    }
    if (Rounding < 0 || Taper < 0) json.Fail("Rounding and Taper must not be below zero");
    // The limit is per part, and nested repeats multiply: 16 inside 16 makes 256 inner copies.
    if (Repeat.Count < 1 || Repeat.Count > 256) json.Fail("Repeat.Count must be from 1 to 256");
    if (Shape == Primitive::Tube && Points.size() < 2) json.Fail("a Tube needs two or more Points");
    if (Shape == Primitive::Plate && Points.size() < 3) json.Fail("a Plate needs three or more Points");
}

void MeshRecipe::Validate(const Json& json) const {
    // This Validate hides the one in MeshPart, so the root part's own checks have to be called by
    // name.
    MeshPart::Validate(json);
    if (Tolerance <= 0) json.At("Tolerance").Fail("must be above zero");
}

Mesh BuildMesh(const MeshRecipe& recipe) {
    Draft draft;
    Mesh& mesh = draft.Result;
    // Has to be set before AddPart, which reads it through ToleranceOf.
    mesh.Tolerance = recipe.Tolerance;
    AddPart(draft, recipe, {});
    // Runs after the whole tree is in, because a later part can bury the faces of an earlier one.
    for (int level = 0; level < Mesh::LevelCount; ++level) {
        // A volume's own triangles fall short of it by the tolerance, along each of two curves.
        DropBuriedFaces(mesh.Levels[level], draft.Volumes, 2 * mesh.ToleranceOf(level));
    }
    // `mesh` is a reference into the draft, so a plain return would copy every level.
    return std::move(mesh);
}

}  // namespace romp
