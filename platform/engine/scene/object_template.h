#pragma once

#include <functional>
#include <string>

#include "platform/base/json.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// An object, with its children, of which copies can be made at run time. Hold it as an
/// Asset<ObjectTemplate>, named as in assets/templates/ or written in place. It is checked when it is
/// loaded, so its references must stay inside it.
class ObjectTemplate {
public:
    static constexpr std::string_view AssetFolder = "templates";
    static ObjectTemplate LoadAsset(const std::string& name);

    ObjectTemplate() = default;
    /// Takes one object with its templates expanded, and throws a `JsonError` if it could not be built.
    explicit ObjectTemplate(Json object);

    /// Makes a copy under `parent`, or with none at the top of the active scene. `configure` runs when
    /// its fields are set and before any of its components is created.
    SceneObject& Instantiate(SceneObject* parent = nullptr,
                             const std::function<void(SceneObject&)>& configure = {}) const;

    /// The same, at a place in the world.
    SceneObject& Instantiate(SceneObject* parent, Vector3 position, Quaternion rotation = NoRotation) const;

private:
    void Build(SceneObject& object) const;

    Json tree = Json::Object();
};

inline void FromJson(const Json& json, ObjectTemplate& objectTemplate) { objectTemplate = ObjectTemplate{json}; }

}  // namespace romp
