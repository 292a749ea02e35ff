/*
 * Builds objects from a JSON tree, once as a trial on loading and again for each copy. A copy is
 * filled, configured and only then refreshed, so its components wake with their final values.
 */
#include "platform/engine/scene/object_template.h"

#include "platform/engine/scene/life_cycle.h"
#include "platform/engine/scene/scene_builder.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

ObjectTemplate ObjectTemplate::LoadAsset(const std::string& name) {
    Json object = Assets().Templates().Instantiate(name);
    // "props/Lamp" is named "Lamp". With no slash, npos + 1 wraps to 0 and the whole name is kept.
    if (!object.Find("Name")) object.Set("Name", Json::String(name.substr(name.rfind('/') + 1)));
    return ObjectTemplate{std::move(object)};
}

ObjectTemplate::ObjectTemplate(Json object) : tree(std::move(object)) { Build(Scenes().Workspace().AddChild({})); }

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent,
                                         const std::function<void(SceneObject&)>& configure) const {
    SceneObject& object = (parent ? *parent : Scenes().ActiveRoot()).AddChild({});
    Build(object);
    if (configure) configure(object);
    object.lifeCycle.Refresh(object);
    return object;
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent, Vector3 position, Quaternion rotation) const {
    // Placed through `configure`, so OnCreate already sees the final position and rotation.
    return Instantiate(parent, [&](SceneObject& object) {
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(rotation);
    });
}

void ObjectTemplate::Build(SceneObject& object) const {
    SceneBuilder builder{object};
    builder.Fill(object, tree);
    builder.ReadFields();
}

}  // namespace romp
