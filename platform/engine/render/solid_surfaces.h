#pragma once

#include <optional>
#include <vector>

#include "platform/engine/render/mesh/bounds.h"

namespace romp {

class Model;
class SceneObject;

/// The solid models, as they are drawn: what shadows fall on and what cameras keep out of.
class SolidSurfaces {
public:
    void Add(Model& model);
    void Remove(const Model& model);

    /// Catches up with the models that have moved.
    void Refresh();

    /// The nearest outward face within `reach` that is not of `ignored` or an object below it.
    std::optional<SurfaceHit> Cast(const Ray& ray, float reach, const SceneObject* ignored = nullptr) const;

private:
    struct Entry {
        Model* Owner;
        Bounds Extent;
    };

    std::vector<Entry> entries;
};

}  // namespace romp
