/*
 * Turns the JSON description of an entity into component prototypes, and later stamps them onto an
 * entity in a frame. Reading looks each key up among the model's component types and stores what
 * that type's reader returns. The check across components runs last, because their order in the
 * JSON is free.
 */
#include "platform/sim/assets/entity_template.h"

#include <algorithm>

#include "platform/sim/assets/asset_reader.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/sim_body.h"

namespace romp {

void FlatEntityPrototypeContainer::Store(std::unique_ptr<ComponentPrototype> prototype) {
    // Inserting at the upper bound keeps the list sorted by kind whatever order the JSON has, so
    // the same set of components is added in the same order. A second prototype of one kind would
    // land behind the first, and `FindValues` returns the first.
    const auto later = std::ranges::upper_bound(prototypes, prototype->Kind(), {}, &ComponentPrototype::Kind);
    prototypes.insert(later, std::move(prototype));
}

const void* FlatEntityPrototypeContainer::FindValues(int kind) const {
    const auto found = std::ranges::find(prototypes, kind, &ComponentPrototype::Kind);
    return found == prototypes.end() ? nullptr : (*found)->Values();
}

void EntityTemplate::Read(const Json& json, AssetReader& reader) {
    for (const JsonMember& member : json.Members()) {
        if (member.Key == "View") {
            View = member.Value;
        } else {
            ReadComponent(member, reader);
        }
    }
    CheckComponents(json);
}

void EntityTemplate::ReadComponent(const JsonMember& member, AssetReader& reader) {
    const std::vector<StateType>& types = reader.Model().Components;
    const auto type = std::ranges::find(types, member.Key, &StateType::Name);
    if (type == types.end()) member.Value.Fail("unknown component");
    // The model knows such a type, but it has no reader for JSON.
    if (!type->ReadPrototype) member.Value.Fail("only the rules create this component");
    Components.Store(type->ReadPrototype(member.Value, reader));
}

void EntityTemplate::CheckComponents(const Json& json) const {
    const auto* collider = Components.Find<SimCollider>();
    if (Components.Find<SimBody>() && !(collider && SimBody::Suits(*collider))) {
        json.At("SimBody").Fail("needs a SimCollider that is a solid Sphere without an Offset");
    }
}

void EntityTemplate::AddComponents(SimFrame& frame, EntityHandle entity, MaterializationContext context) const {
    frame.Add<SimTransform>(entity);
    for (const auto& prototype : Components.Collect()) prototype->AddToEntity(frame, entity, context);
}

}  // namespace romp
