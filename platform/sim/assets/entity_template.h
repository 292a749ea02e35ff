#pragma once

#include <memory>
#include <vector>

#include "platform/base/json.h"
#include "platform/sim/assets/component_prototype.h"
#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/frame/sim_model.h"

namespace romp {

/// The component prototypes of one entity, kept in the order of their kinds: the engine's, then the game's by name.
class FlatEntityPrototypeContainer {
public:
    void Store(std::unique_ptr<ComponentPrototype> prototype);
    const std::vector<std::unique_ptr<ComponentPrototype>>& Collect() const { return prototypes; }

    /// The starting values of a component, or null when the entity does not start with one.
    template <class T>
    const T* Find() const {
        return static_cast<const T*>(FindValues(stateTypeId<T>));
    }

private:
    const void* FindValues(int kind) const;

    std::vector<std::unique_ptr<ComponentPrototype>> prototypes;
};

/// Describes an entity: `{"<Component>": {fields}, ..., "View": {...}}`. Every entity made from one has a transform.
struct EntityTemplate {
    FlatEntityPrototypeContainer Components;
    Json View;  ///< How the client shows the entity, or null. The simulation does not look inside.

    void Read(const Json& json, AssetReader& reader);
    /// Reads one member of the description.
    void ReadComponent(const JsonMember& member, AssetReader& reader);
    /// Fails `json` if the components that were read from it do not go together.
    void CheckComponents(const Json& json) const;

    void AddComponents(SimFrame& frame, EntityHandle entity, MaterializationContext context) const;
};

/// Carried by each entity whose description has a "View": tells the client where to find it.
struct SimView {
    AssetRef<EntityTemplate> Template;  ///< None for an entity of the map.
    int32_t MapObject = -1;             ///< Its place in `SimMap::Objects`; -1 for an entity from a template.

    ROMP_FIELDS(Template, MapObject)
    ROMP_NO_PROTOTYPE
};

}  // namespace romp
