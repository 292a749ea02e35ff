#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/enums.h"
#include "platform/base/fields.h"
#include "platform/engine/render/color.h"
#include "platform/engine/render/mesh/mesh.h"
#include "platform/engine/scene/geometry.h"

namespace romp {

/// See shapes.h.
enum class Primitive { Box, Sphere, Dome, Cylinder, Capsule, Torus, Tube, Plate };
ROMP_ENUM(Primitive, Box, Sphere, Dome, Cylinder, Capsule, Torus, Tube, Plate)

/// Copies of a part, each moved and turned about its parent's origin one step further than the last.
struct PartRepeat {
    int Count = 1;
    Vector3 Move{0};
    Vector3 Turn{0};

    ROMP_FIELDS(Count, Move, Turn)
};

/// A primitive, a group of further parts, or both. A part takes from its group whatever of its finish it leaves unset.
struct MeshPart {
    std::optional<Primitive> Shape;
    Vector3 Size{1};
    float Rounding = 0.05f;       ///< Box, Cylinder.
    float Taper = 1;              ///< Cylinder, Tube.
    float Arc = 360;              ///< Torus.
    std::vector<Vector3> Points;  ///< Tube, Plate.
    float Thickness = 0.1f;       ///< Tube, Plate.

    Vector3 Position{0};
    Vector3 Rotation{0};
    Vector3 Scale{1};
    PartRepeat Repeat;
    bool Mirror = false;  ///< Adds the image across X = 0, in which bones named "...Right" become "...Left".

    std::optional<romp::Color> Color;
    std::vector<romp::Color> Colors;   ///< In place of Color: one for each copy in turn.
    std::optional<romp::Color> Below;  ///< What the primitive's colour fades to at its bottom.
    std::optional<float> Glow;         ///< 1 ignores the light.
    std::optional<float> Gloss;        ///< The strength of highlights, in a shiny material.
    std::optional<float> Paint;        ///< Above 0 it takes the paint of its material or object, at this brightness.
    std::optional<std::string> Bone;
    std::vector<MeshPart> Parts;

    ROMP_FIELDS(Shape, Size, Rounding, Taper, Arc, Points, Thickness, Position, Rotation, Scale, Repeat, Mirror, Color,
                Colors, Below, Glow, Gloss, Paint, Bone, Parts)

    void Validate(const Json& json) const;
};

/// A file of assets/models/.
struct MeshRecipe : MeshPart {
    float Tolerance = 0.001f;  ///< See Mesh. Raise it for what is large or never seen from close by.

    ROMP_DERIVED_FIELDS(MeshPart, Tolerance)

    void Validate(const Json& json) const;
};

Mesh BuildMesh(const MeshRecipe& recipe);

}  // namespace romp
