#pragma once

#include <span>

#include "platform/base/fields.h"
#include "platform/sim/frame/entity_handle.h"

/// Names the fields of a component that assets may set; the others are match state and start at their defaults.
/// Without it assets may set every field.
#define ROMP_PROTOTYPE_FIELDS(...) ROMP_FIELD_LIST(VisitPrototypeFields, , __VA_ARGS__)

/// Marks a component that only rules create.
#define ROMP_NO_PROTOTYPE static constexpr bool CreatedByRules = true;

namespace romp {

class SimFrame;

template <class T>
concept HasPrototype = !requires { T::CreatedByRules; };

/// The entities that were created for a map's entities, in the map's order.
using MaterializationContext = std::span<const EntityHandle>;

/// The starting values of one component, as an asset describes them.
class ComponentPrototype {
public:
    virtual ~ComponentPrototype() = default;

    /// The component's type id.
    virtual int Kind() const = 0;

    /// The component as it was read. Its entity handles and collections mean nothing until it is materialised.
    virtual const void* Values() const = 0;

    /// True when the component was added, false when it replaced one.
    virtual bool AddToEntity(SimFrame& frame, EntityHandle entity, MaterializationContext context) const = 0;
};

}  // namespace romp
