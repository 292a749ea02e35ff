/*
 * Keeps the tree of objects and the states that flow down it. Each object has its own `active` and
 * `destroyRequested`, from which Inherit derives the effective state of the object and all below
 * it. A change of flag or parent must run Inherit before the LifeCycle is told, so that it finds
 * the new state.
 */
#include "platform/engine/scene/scene_object.h"

#include <stdexcept>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/life_cycle.h"

namespace romp {

SceneObject::SceneObject(LifeCycle& lifeCycle, std::string name) : Name(std::move(name)), lifeCycle(lifeCycle) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool on) {
    // Beneath an inactive parent this changes the object's own flag, but `activeInHierarchy` stays
    // false.
    if (std::exchange(active, on) == on) return;
    Inherit();
    lifeCycle.Refresh(*this);
}

void SceneObject::Destroy() {
    destroyRequested = true;
    // Everything below counts as being destroyed from here on. A child moved to a living parent
    // loses that mark again, unless its own destruction was requested.
    Inherit();
    lifeCycle.QueueDestruction(*this);
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : children) child->Destroy();
}

void SceneObject::SetParent(SceneObject* newParent, KeepPose keep) {
    // Null means the top of the object's present scene.
    if (!newParent) newParent = &SceneRoot();
    // IsWithin counts the object itself, so it cannot become its own parent either. The check
    // comes before any change.
    if (newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be placed inside itself");

    // The world pose has to be read while the old parent still applies.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.Scale();

    std::erase(parent->children, this);
    parent = newParent;
    parent->children.push_back(this);
    transform.Invalidate();

    if (keep == KeepPose::World) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const Vector3 parentScale = parent->transform.Scale();
        // A world scale of 2 under a parent scaled by 4 becomes 0.5. If the parent is flat along
        // an axis there is nothing to divide by, and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) transform.SetLocalScale(scale / parentScale);
    }
    Inherit();
    // An object moved beneath one that is being destroyed has to go with it.
    if (beingDestroyed) lifeCycle.QueueDestruction(*this);
    lifeCycle.Refresh(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = lifeCycle.NewObject(std::move(name));
    child.Layer = Layer;
    child.parent = this;
    children.push_back(&child);
    child.Inherit();
    if (beingDestroyed) lifeCycle.QueueDestruction(child);
    return child;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto isNamed = [name](const SceneObject& object) { return object.Name == name; };
    // Starts with the children, so the object never finds itself. Each child's whole branch is
    // searched before the next child's.
    for (SceneObject* child : children) {
        if (SceneObject* found = child->FirstWhere(Search::IncludeInactive, isNamed)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + "/" + Name : Name; }

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Only links and stores the component. Waking it is a separate step, which leaves time to read
    // its fields first.
    component->object = this;
    return *components.emplace_back(std::move(component));
}

void SceneObject::Awaken(Component& component) { lifeCycle.Refresh(component); }

bool SceneObject::IsLeaving(const Component& component) { return component.destroyRequested; }

void SceneObject::Inherit() {
    // Uses the parent's derived flags, so those must be up to date first; hence the walk from the
    // top down.
    activeInHierarchy = active && (!parent || parent->activeInHierarchy);
    beingDestroyed = destroyRequested || (parent && parent->beingDestroyed);
    for (SceneObject* child : children) child->Inherit();
}

}  // namespace romp
