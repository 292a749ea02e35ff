/*
 * Builds one mesh for each distinct key, keeps it, and returns the stretch that makes up the
 * difference in size.
 */
#include "platform/engine/render/mesh/shape_library.h"

#include <algorithm>
#include <cmath>

namespace romp {

StretchedMesh ShapeLibrary::Get(Primitive shape, Vector3 size, float rounding) {
    MeshRecipe recipe;
    recipe.Shape = shape;
    recipe.Size = size;
    recipe.Rounding = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
    recipe.Paint = 1;
    recipe.Tolerance = 0.003f;

    // Leaves a core of 1 between the roundings, as Stitch drops flat sides that have no area.
    const float height = 1 + 2 * recipe.Rounding;
    if (shape == Primitive::Box) recipe.Size = Vector3{height};
    if (shape == Primitive::Cylinder && size.x == size.z) {
        // A width of 3 gives 4, and so a stretch of -0.5.
        const float width = std::exp2(std::ceil(std::log2(size.x * 1.01f)));
        recipe.Size = {width, height, width};
    }

    Asset<Mesh>& mesh = meshes[{shape, recipe.Size.x, recipe.Size.y, recipe.Size.z, recipe.Rounding}];
    if (!mesh) mesh = Asset<Mesh>{std::make_shared<const Mesh>(BuildMesh(recipe))};
    return {mesh, (size - recipe.Size) / 2.f};
}

}  // namespace romp
