#pragma once

#include <map>
#include <tuple>

#include "platform/engine/render/mesh/mesh_recipe.h"
#include "platform/engine/scene/asset.h"

namespace romp {

/// A shared mesh, and how far to stretch it each way to get the size that was asked for.
struct StretchedMesh {
    Asset<Mesh> Shape;
    Vector3 Stretch{0};
};

/// Plain paintable primitives of any size. Boxes of one rounding share a mesh, as do cylinders of about one width, so
/// hundreds of different level pieces take a few draw calls.
class ShapeLibrary {
public:
    StretchedMesh Get(Primitive shape, Vector3 size, float rounding);

private:
    std::map<std::tuple<Primitive, float, float, float, float>, Asset<Mesh>> meshes;
};

}  // namespace romp
