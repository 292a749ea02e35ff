#pragma once

#include <functional>
#include <span>

#include "platform/base/json_read.h"
#include "platform/sim/assets/asset_database.h"
#include "platform/sim/frame/collections.h"
#include "platform/sim/frame/fixed_string.h"
#include "platform/sim/frame/player_slot.h"
#include "platform/sim/frame/sim_model.h"

namespace romp {

/// The context in which the simulation's assets are read from JSON: it resolves and checks every reference.
///
/// A type is read through its field list, unless it has `void Read(const Json&, AssetReader&)`.
class AssetReader {
public:
    AssetReader(const SimModel& model, AssetDatabase& database) : model(model), database(database) {}

    const SimModel& Model() const { return model; }

    /// The catalogues may refer to each other's assets in any order.
    void ReadCatalogues(std::span<const Json> catalogues);

    /// An asset's name, null for none, or the asset's own fields written in place.
    AssetHandle ReadReference(const Json& json, TypeKey type);

    template <class Asset>
    void Read(const Json& json, AssetRef<Asset>& reference) {
        reference = {ReadReference(json, KeyOfType<Asset>)};
    }
    /// The name of an asset of any class.
    void Read(const Json& json, AssetHandle& handle);
    /// The name of another object of the map; stored as that entity's place in the map plus one.
    void Read(const Json& json, EntityHandle& entity);
    void Read(const Json& json, PlayerSlot& player);
    void Read(const Json& json, FixedString& text);

    template <FrameCollection Collection>
    void Read(const Json& json, Collection& collection) {
        for (const Json& item : json.Items()) {
            const auto element = ReadJsonAs<typename Collection::Element>(item, *this);
            if (!ViewOf(*Heap, collection).Add(element)) item.Fail("is given twice, or the collection is full");
        }
    }

    template <class T>
        requires requires(T& value, const Json& json, AssetReader& reader) { value.Read(json, reader); }
    void Read(const Json& json, T& value) {
        value.Read(json, *this);
    }

    /// Collects the blackboard keys that are named while a bot graph is being read.
    std::vector<Json>* BlackboardKeys = nullptr;
    /// Where collections go while a prototype is being read.
    FrameHeap* Heap = nullptr;
    /// Finds an entity's place in the map by name; set only while a map's object is being read.
    std::function<int(const Json& name)> FindMapEntity;

private:
    const AssetClass& ClassOf(TypeKey type) const;
    void Declare(AssetHandle handle, const AssetClass& assetClass);
    void Define(AssetHandle handle, const AssetClass& assetClass, const Json& json);

    const SimModel& model;
    AssetDatabase& database;
};

}  // namespace romp
