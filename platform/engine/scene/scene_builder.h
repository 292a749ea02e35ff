#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/json.h"
#include "platform/engine/scene/component.h"

namespace romp {

struct ComponentType;

/// Turns expanded JSON into objects, without waking them. An object is written as
///
///     {"Name": "Lamp", "Tag": "", "Layer": "Default", "Active": true,
///      "Position": [0, 2, 0], "Rotation": [0, 90, 0], "Scale": 1, "Children": [...],
///      "SomeComponent": {"Enabled": true, "someField": 3}}
///
/// with every member optional. All objects and components are made before any field is read, so a field
/// can refer to any of them. The JSON must outlive the builder.
class SceneBuilder {
public:
    /// References will reach no further than `top`.
    explicit SceneBuilder(SceneObject& top) : top(top) {}

    /// Gives an empty object its properties, components and children.
    void Fill(SceneObject& object, const Json& json);
    void AddChildren(SceneObject& parent, const Json& array);

    /// Reads the fields of the next `componentCount` components, and loads the assets that they name.
    void ReadFields(std::size_t componentCount = SIZE_MAX);

    bool IsDone() const { return readCount == pending.size(); }
    float FractionRead() const {
        return IsDone() ? 1 : static_cast<float>(readCount) / static_cast<float>(pending.size());
    }

private:
    struct PendingComponent {
        Component* Target;
        const ComponentType* Type;
        const Json* Fields;
    };

    /// False when `key` names no property of an object.
    static bool ReadProperty(SceneObject& object, std::string_view key, const Json& value);
    void Read(const PendingComponent& component);

    SceneObject& top;
    std::vector<PendingComponent> pending;
    std::size_t readCount = 0;
};

}  // namespace romp
