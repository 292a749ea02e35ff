/*
 * Builds scene objects from a JSON tree in two passes. Fill makes an object with its components
 * and children, and queues each component together with its JSON. ReadFields then works through
 * that queue, in one go or in slices, and carries on where the last call stopped.
 */
#include "platform/engine/scene/scene_builder.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene/component_registry.h"

namespace romp {

void SceneBuilder::Fill(SceneObject& object, const Json& json) {
    for (const auto& [key, value] : json.Members()) {
        // A key that is no property of an object is taken for the name of a component type.
        if (key == "Children" || ReadProperty(object, key, value)) continue;
        const ComponentType& type = Engine::Current().Components().Get(key, value);
        pending.push_back({&object.Attach(type.Create()), &type, &value});
    }
    // "Active" was written straight to the field, so the derived state has to be brought up to
    // date.
    object.Inherit();
    // Children come last wherever they stand in the JSON, because AddChild copies the parent's
    // Layer.
    if (const Json* children = json.Find("Children")) AddChildren(object, *children);
}

void SceneBuilder::AddChildren(SceneObject& parent, const Json& array) {
    for (const Json& child : array.Items()) Fill(parent.AddChild({}), child);
}

bool SceneBuilder::ReadProperty(SceneObject& object, std::string_view key, const Json& value) {
    if (key == "Name") {
        object.Name = value.AsString();
    } else if (key == "Tag") {
        object.Tag = value.AsString();
    } else if (key == "Layer") {
        ReadJson(value, object.Layer);
    } else if (key == "Active") {
        object.active = value.AsBool();
    } else if (key == "Position") {
        object.transform.SetLocalPosition(ReadJsonAs<Vector3>(value));
    } else if (key == "Rotation") {
        object.transform.SetLocalRotation(ReadJsonAs<Quaternion>(value));
    } else if (key == "Scale") {
        object.transform.SetLocalScale(ReadJsonAs<Vector3>(value));
    } else {
        return false;
    }
    return true;
}

void SceneBuilder::ReadFields(std::size_t componentCount) {
    for (; componentCount > 0 && !IsDone(); --componentCount) Read(pending[readCount++]);
}

void SceneBuilder::Read(const PendingComponent& component) {
    // References among the fields are looked up from the component's own object.
    const ReferenceScope scope{component.Target->Object(), top};
    const Json* enabled = component.Fields->Find("Enabled");
    if (!enabled) return component.Type->ReadFields(*component.Fields, *component.Target);

    component.Target->enabled = enabled->AsBool();
    // "Enabled" is handled here for every type, so it is removed from a copy and the type sees
    // only its own fields.
    Json ownFields = *component.Fields;
    ownFields.Erase("Enabled");
    component.Type->ReadFields(ownFields, *component.Target);
}

}  // namespace romp
