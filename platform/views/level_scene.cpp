/*
 * Writes the JSON of a level's scene from its map, and that of a single entity template's view.
 * LevelTree sorts the map's objects below their view parents and walks down from the top. On the
 * way an object's view is fitted to its collider, named, and placed relative to its view parent.
 * Template views take the same path through DescribeView, but get no pose here.
 */
#include "platform/views/level_scene.h"

#include <fmt/core.h>

#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "platform/sim/assets/sim_map.h"
#include "platform/sim/physics/sim_collider.h"
#include "platform/views/fixed_conversions.h"

namespace romp {
namespace {

struct Pose {
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
};

/// A collider as its view sees it.
struct ColliderForm {
    ShapeKind Kind;
    Vector3 Size;
    Pose Centre;  ///< Relative to the collider's object.
    bool IsTrigger;
};

// Subtracts in fixed point, so that no precision is lost far from the origin, and then undoes the
// outer rotation. If the outer is at x 10, turned 90 degrees about y, and the inner is at x 12,
// the offset of 2 along x becomes 2 along z.
Pose Relative(const SimTransform& inner, const SimTransform& outer) {
    const Quaternion back = glm::inverse(ToFloat(outer.Rotation));
    return {back * ToFloat(inner.Position - outer.Position), back * ToFloat(inner.Rotation)};
}

Json Describe(Vector3 vector) {
    Json array = Json::Array();
    // fmt writes the shortest text that reads back as the same float, so 0.1f becomes 0.1.
    for (int axis = 0; axis < 3; ++axis) array.Items().push_back(Json::Number(fmt::format("{}", vector[axis])));
    return array;
}

void Place(Json& object, const Pose& pose) {
    object.Set("Position", Describe(pose.Position)).Set("Rotation", Describe(ToEuler(pose.Rotation)));
}

void AddChild(Json& parent, Json child) {
    if (!parent.Find("Children")) parent.Set("Children", Json::Array());
    parent.Find("Children")->Items().push_back(std::move(child));
}

ColliderForm FormOf(const SimShape& shape, const Pose& pose, bool isTrigger) {
    // The offset is in the shape's own axes, so the pose's rotation turns it first. Sizes are
    // doubled below: a half size of 0.5, 1, 0.5 gives 1, 2, 1.
    const Pose centre{pose.Position + pose.Rotation * ToFloat(shape.Offset), pose.Rotation};
    return {shape.Kind, 2.f * ToFloat(shape.HalfSize), centre, isTrigger};
}

std::optional<ColliderForm> FormOf(const EntityTemplate& entity) {
    const SimCollider* collider = entity.Components.Find<SimCollider>();
    if (!collider) return std::nullopt;
    return FormOf(collider->Shape, {}, collider->IsTrigger);
}

std::optional<ColliderForm> FormOf(const SimMap& map, const MapObject& object) {
    // A static collider goes before an entity. It has a pose of its own, which may differ from the
    // object's, so the form is moved into the object's space.
    if (object.StaticIndex >= 0) {
        const StaticCollider& collider = map.Statics[object.StaticIndex];
        const Pose pose = Relative({collider.Position, collider.Rotation}, object.Pose);
        return FormOf(collider.Shape, pose, collider.IsTrigger);
    }
    return object.EntityIndex >= 0 ? FormOf(map.Entities[object.EntityIndex].Description) : std::nullopt;
}

// Needs an object that has a Model. What the Model already gives is kept, and only the gaps are
// filled from the collider.
void FitModel(Json& object, const ColliderForm& form) {
    Json& model = *object.Find("Model");
    if (form.Kind == ShapeKind::Mesh) model.Fail("a mesh collider has no plain shape: give a Mesh, or Shape and Size");
    if (!model.Find("Shape")) model.Set("Shape", Json::String(std::string{EnumName(form.Kind)}));
    if (!model.Find("Size")) model.Set("Size", Describe(form.Size));
    if (!model.Find("Solid") && form.IsTrigger) model.Set("Solid", Json::Bool(false));

    constexpr float Negligible = 0.001f;
    // The x, y and z of a unit quaternion have the length of the sine of half the angle, so 0.001
    // lets through turns of up to about 0.1 degrees. The test also holds when all four signs are
    // flipped.
    if (glm::length(form.Centre.Position) < Negligible &&
        glm::length(Vector3{form.Centre.Rotation.x, form.Centre.Rotation.y, form.Centre.Rotation.z}) < Negligible)
        return;
    // The object's origin has to stay at its own pose, so an off-centre Model moves into a child
    // at the collider's centre. It is moved out before the erase, which ends the reference to it.
    Json holder = Json::Object();
    Place(holder.Set("Model", std::move(model)), form.Centre);
    object.Erase("Model");
    AddChild(object, std::move(holder));
}

void FitModels(Json& object, const ColliderForm& form, bool isTop) {
    // Children go first, so the holder that FitModel may add is not visited again.
    if (Json* children = object.Find("Children")) {
        for (Json& child : children->Items()) FitModels(child, form, false);
    }
    const Json* model = object.Find("Model");
    if (!model || model->Find("Mesh")) return;
    const int given = (model->Find("Shape") != nullptr) + (model->Find("Size") != nullptr);
    // A Model with just a Shape counts 1: at the top that is below 2 and it is fitted, but in a
    // child it is not below 1 and it stays as written, its place included.
    if (given < (isTop ? 2 : 1)) FitModel(object, form);
}

Json DescribeView(Json view, const std::optional<ColliderForm>& form, bool isEntity) {
    if (form) FitModels(view, *form, true);
    if (isEntity && !view.Find("SimEntityView")) view.Set("SimEntityView", Json::Object());
    if (!view.Find("Position") && !view.Find("Rotation") && !view.Find("Scale")) return view;

    // SimEntityView moves the object that it is on. It goes to the holder, so the view's own pose
    // below survives as an offset. It must be copied before it is erased from the view.
    Json holder = Json::Object();
    if (isEntity) holder.Set("SimEntityView", view.At("SimEntityView"));
    view.Erase("SimEntityView");
    AddChild(holder, std::move(view));
    return holder;
}

Json DescribeObject(const SimMap& map, int place) {
    const MapObject& object = map.Objects[place];
    const Json* view = object.Source.Find("View");
    Json described = view ? DescribeView(*view, FormOf(map, object), object.EntityIndex >= 0) : Json::Object();
    // Set after any wrapping, so the name and the MapObjectView land on the outer object, next to
    // the SimEntityView.
    if (!object.Name.empty()) described.Set("Name", Json::String(object.Name));
    described.Set("MapObjectView",
                  Json::Object().Set("level", Json::String(map.Name)).Set("place", Json::Integer(place)));
    return described;
}

/// The place of the object that this one's view goes below, or -1.
int ViewParent(const SimMap& map, const MapObject& object) {
    if (object.StaticIndex < 0 && object.EntityIndex < 0) return object.Parent;
    int parent = object.Parent;
    // The loop runs on to the top, so the highest viewed entity decides. In a chain A, B, C, D
    // where B and C are viewed entities, an entity D first gets B and then A.
    for (int above = object.Parent; above >= 0; above = map.Objects[above].Parent) {
        const MapObject& ancestor = map.Objects[above];
        if (ancestor.EntityIndex >= 0 && ancestor.Source.Find("View")) parent = ancestor.Parent;
    }
    return parent;
}

// Lists the objects by view parent once, so that the walk need not search the map for children. It
// refers to the map, which must outlive it.
class LevelTree {
public:
    // The extra list, at index 0, takes the objects whose view parent is -1. Filling by rising
    // place keeps siblings in the map's order.
    explicit LevelTree(const SimMap& map) : map(map), children(map.Objects.size() + 1) {
        for (int place = 0; place < std::ssize(map.Objects); ++place)
            children[ViewParent(map, map.Objects[place]) + 1].push_back(place);
    }

    /// Objects with nothing to show, in them or below, are left out.
    void AddChildrenOf(int parent, Json& described) const {
        for (const int place : children[parent + 1]) {
            const MapObject& object = map.Objects[place];
            Json child = DescribeObject(map, place);
            // Children are added before the test below, because an object without a View is kept
            // only for what hangs under it.
            AddChildrenOf(place, child);
            if (!object.Source.Find("View") && !child.Find("Children")) continue;
            // The pose is relative to the view parent, which may be higher up than the object's
            // parent in the map. At the top it is relative to the origin.
            Place(child, Relative(object.Pose, parent < 0 ? SimTransform{} : map.Objects[parent].Pose));
            AddChild(described, std::move(child));
        }
    }

private:
    const SimMap& map;
    std::vector<std::vector<int>> children;  ///< By the parent's place plus one.
};

}  // namespace

Json DescribeLevelScene(const SimMap& map) {
    Json root = Json::Object();
    root.Set("Name", Json::String("Level")).Set("LevelView", Json::Object().Set("Level", Json::String(map.Name)));
    LevelTree{map}.AddChildrenOf(-1, root);

    Json objects = Json::Array();
    objects.Items().push_back(std::move(root));
    // The level's own objects stand beside the root, not below it, and are copied as written,
    // without fitting or a MapObjectView.
    if (!map.View.IsNull()) {
        for (const Json& object : map.View.At("objects").Items()) objects.Items().push_back(object);
    }
    Json scene = Json::Object();
    scene.Set("objects", std::move(objects));
    return scene;
}

// Described as an entity, so the top object has a SimEntityView, on which ViewedLevel::LoadAsset
// and LevelView::MakeView rely.
Json DescribeTemplateView(const EntityTemplate& entity) { return DescribeView(entity.View, FormOf(entity), true); }

}  // namespace romp
