/*
 * Expands a level's nested JSON objects into flat lists of objects, static colliders and entities
 * with world poses. The first pass places every object, copy by copy and parents before children.
 * Components are read in a second pass, since a reference by name may point to an entity that
 * comes later in the level. During that pass a callback on the asset reader resolves the names and
 * records each one as a link.
 */
#include "platform/sim/assets/map_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/sim/assets/asset_reader.h"
#include "platform/sim/frame/entity_store.h"

namespace romp {
namespace {

constexpr size_t MaxObjects = 20000;
constexpr std::string_view LevelKeys[] = {"Assets", "UserAsset", "Navigation", "View", "objects"};
constexpr std::string_view PoseKeys[] = {"Position", "Rotation"};
constexpr std::string_view ObjectKeys[] = {"Name", "Repeat", "StaticCollider", "View"};

struct RepeatRule {
    uint16_t Count = 1;
    FixedVector3 Move;
    Fixed Turn;

    ROMP_FIELDS(Count, Move, Turn)
};

/// A component may share its name with a key of the pose: the pose's is an array, the component's an object.
bool IsComponent(const JsonMember& member) {
    if (std::ranges::count(PoseKeys, member.Key) > 0) return member.Value.IsObject();
    return std::ranges::count(ObjectKeys, member.Key) == 0;
}

template <class T>
T MemberOr(const Json& object, std::string_view key, T value) {
    if (const Json* member = object.Find(key)) ReadJson(*member, value);
    return value;
}

SimTransform LocalPose(const Json& object) {
    SimTransform pose;
    for (const JsonMember& member : object.Members()) {
        if (IsComponent(member)) continue;
        if (member.Key == "Position") ReadJson(member.Value, pose.Position);
        if (member.Key == "Rotation") ReadJson(member.Value, pose.Rotation);
    }
    return pose;
}

SimTransform Compose(const SimTransform& outer, const SimTransform& inner) {
    // The inner position is turned by the outer rotation before the outer position is added. With
    // the outer pose at (10, 0, 0) and turned 180 degrees about the up axis, an inner (2, 0, 0)
    // ends up at (8, 0, 0).
    return {outer.Position + outer.Rotation * inner.Position, outer.Rotation * inner.Rotation};
}

class MapReader {
public:
    MapReader(SimMap& map, AssetReader& reader) : map(map), reader(reader) {}

    void Read(const Json& objects) {
        for (const Json& object : objects.Items()) AddCopies(object, -1, {});
        // The list of colliders is moved away here, so every object must have been added by now.
        map.Statics = StaticWorld{std::move(statics)};
        for (MapEntity& entity : map.Entities) ReadComponents(entity);
        // The last callback still refers to this object and to variables of a finished loop, so it
        // must not be left for later reads.
        reader.FindMapEntity = nullptr;
    }

private:
    void AddCopies(const Json& json, int parent, const SimTransform& parentPose) {
        AddCopies(json, parent, parentPose, MemberOr<std::vector<RepeatRule>>(json, "Repeat", {}));
    }

    void AddCopies(const Json& json, int parent, const SimTransform& origin, std::span<const RepeatRule> repeats) {
        if (repeats.empty()) return AddObject(json, parent, origin);
        const RepeatRule& rule = repeats.front();
        // Each rule multiplies the copies of the rules after it: counts of 3 and 2 make 6 objects.
        // Copy 0 stays at the origin, and a count of 0 leaves out the object with its children.
        for (int copy = 0; copy < rule.Count; ++copy) {
            // With a Move of [2, 0, 0] and a Turn of 15, copy 3 stands at [6, 0, 0], turned by 45
            // degrees. The next rule's moves then follow that turned frame.
            const SimTransform step{rule.Move * copy, FixedQuaternion::FromEuler({0, rule.Turn * copy, 0})};
            AddCopies(json, parent, Compose(origin, step), repeats.subspan(1));
        }
    }

    void AddObject(const Json& json, int parent, const SimTransform& origin) {
        // Tested for each copy, so repeats with a huge product stop at the first object over the
        // limit.
        if (map.Objects.size() == MaxObjects) json.Fail(fmt::format("the level has over {} objects", MaxObjects));
        const int place = static_cast<int>(map.Objects.size());
        const SimTransform pose = Compose(origin, LocalPose(json));
        MapObject object{MemberOr<std::string>(json, "Name", ""), parent, pose, -1, -1, json};
        // No key list contains "Children", so `IsComponent` would take it for a component and make
        // an entity of every parent.
        object.Source.Erase("Children");

        if (const Json* description = json.Find("StaticCollider")) {
            auto collider = ReadJsonAs<StaticCollider>(*description, reader);
            // The collider's own pose is relative to its object, while the static world gets it in
            // world space.
            const SimTransform placed = Compose(pose, {collider.Position, collider.Rotation});
            collider.Position = placed.Position;
            collider.Rotation = placed.Rotation;
            object.StaticIndex = static_cast<int32_t>(statics.size());
            statics.push_back(std::move(collider));
        }
        if (std::ranges::any_of(object.Source.Members(), IsComponent)) {
            if (map.Entities.size() == MaxEntities)
                json.Fail(fmt::format("the level has over {} entities", MaxEntities));
            object.EntityIndex = static_cast<int32_t>(map.Entities.size());
            map.Entities.push_back({.Object = place});
        }
        // The object goes in before its children, at the index that `place` promised them. A
        // parent's index is therefore lower than its children's, which `IsWithin` relies on.
        map.Objects.push_back(std::move(object));

        if (const Json* children = json.Find("Children")) {
            for (const Json& child : children->Items()) AddCopies(child, place, pose);
        }
    }

    void ReadComponents(MapEntity& entity) {
        for (const JsonMember& member : map.Objects[entity.Object].Source.Members()) {
            if (!IsComponent(member)) continue;
            // Set anew for each component, so that a link carries the name of the component it was
            // read from.
            reader.FindMapEntity = [&](const Json& name) {
                return entity.Links.emplace_back(MapLink{member.Key, FindEntity(name, entity.Object)}).Target;
            };
            entity.Description.ReadComponent(member, reader);
            // The search always finds the type, as `ReadComponent` has just failed for any unknown
            // name. Copies made by "Repeat" are entities of their own, so a singleton on an object
            // with two copies fails here.
            if (std::ranges::find(reader.Model().Components, member.Key, &StateType::Name)->IsSingleton) {
                if (std::ranges::count(singletons, member.Key) > 0) member.Value.Fail("a level may have only one");
                singletons.push_back(member.Key);
            }
        }
        entity.Description.CheckComponents(map.Objects[entity.Object].Source);
    }

    // Climbs until the index is no longer above the ancestor's. With objects 0, 1 and 2 nested in
    // each other, 2 climbs through 1 to 0 and is within 0. An ancestor of -1 contains every
    // object.
    bool IsWithin(int object, int ancestor) const {
        while (object > ancestor) object = map.Objects[object].Parent;
        return object == ancestor;
    }

    // Searches the object itself and all below it, then the same for its parent, and so on up to
    // scope -1, the whole level. The narrowest scope with a match wins, so in repeated rooms a
    // switch finds the door of its own room. Two matches in one scope fail.
    int FindEntity(const Json& name, int from) const {
        for (int scope = from;; scope = map.Objects[scope].Parent) {
            int found = -1;
            for (const MapEntity& candidate : map.Entities) {
                const MapObject& object = map.Objects[candidate.Object];
                if (object.Name != name.AsString() || !IsWithin(candidate.Object, scope)) continue;
                if (found >= 0) name.Fail(fmt::format("several entities are named {}", name.Dump()));
                found = object.EntityIndex;
            }
            if (found >= 0) return found;
            // This has to end the search before the loop steps on, as scope -1 has no object whose
            // parent could be looked up.
            if (scope < 0) name.Fail(fmt::format("no entity named {}", name.Dump()));
        }
    }

    SimMap& map;
    AssetReader& reader;
    std::vector<StaticCollider> statics;
    std::vector<std::string> singletons;
};

}  // namespace

SimMap ReadMap(std::string name, const Json& level, AssetReader& reader) {
    for (const JsonMember& member : level.Members()) {
        if (std::ranges::count(LevelKeys, member.Key) == 0) member.Value.Fail("unknown field");
    }

    SimMap map;
    map.Name = std::move(name);
    map.View = MemberOr(level, "View", Json{});
    map.Navigation = MemberOr(level, "Navigation", NavMesh{});
    // If the model has no class for it, a level's "UserAsset" is ignored without an error.
    if (const Json* userAsset = level.Find("UserAsset"); userAsset && reader.Model().UserAssetClass) {
        map.UserAsset = reader.ReadReference(*userAsset, reader.Model().UserAssetClass);
    }
    MapReader{map, reader}.Read(level.At("objects"));
    return map;
}

}  // namespace romp
