#pragma once

#include <functional>
#include <string_view>

#include "platform/base/json.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// Whether the object has the path's last name, and its ancestors the names before that.
bool MatchesPath(const SceneObject& object, std::string_view path);

/// While it lives, references that are read from JSON start from `owner` and reach no further than `limit`.
class ReferenceScope {
public:
    ReferenceScope(SceneObject& owner, SceneObject& limit);
    ReferenceScope(const ReferenceScope&) = delete;
    ~ReferenceScope();

    /// The nearest object that `path` (see Ref) names and `accepts` agrees to. Fails `json` when there is
    /// none, calling what was wanted `wanted`.
    static SceneObject& Resolve(const Json& json, std::string_view path, std::string_view wanted,
                                const std::function<bool(SceneObject&)>& accepts);

private:
    SceneObject& owner;
    SceneObject& limit;
    const ReferenceScope* outer;
};

template <class T>
void FromJson(const Json& json, Ref<T>& reference) {
    const auto partOf = [](SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            return &object.GetTransform();
        } else {
            return object.Find<T>();
        }
    };
    reference = json.IsNull() ? nullptr : partOf(ReferenceScope::Resolve(json, json.AsString(), TypeName<T>(), partOf));
}

}  // namespace romp
