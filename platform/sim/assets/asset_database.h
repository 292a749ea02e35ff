#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/fields.h"
#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/frame/type_key.h"

namespace romp {

class AssetSource;
struct SimMap;
struct SimModel;

/// One level's map and every asset that it can use. It is complete before the match starts and never changes.
///
/// Shared assets come from the files in assets/settings/simulation/ and assets/bots/, each of the form
/// `{"<class>": {"<name>": {fields}}}`. A level adds its own under "Assets" in the same form.
class AssetDatabase {
public:
    /// A map's handle is that of its file's name in assets/levels/, without the extension. Throws `JsonError`.
    static std::shared_ptr<const AssetDatabase> Load(const SimModel& model, const AssetSource& source,
                                                     AssetRef<SimMap> map);

    /// The names of all levels, sorted.
    static std::vector<std::string> LevelNames(const AssetSource& source);

    /// Throws `JsonError` when there is no such level.
    static std::string LevelName(const AssetSource& source, AssetRef<SimMap> map);

    /// Calls `visit(handle, asset)` for each asset of a class.
    template <class Asset, class Visit>
    void ForEach(Visit visit) const {
        for (const Entry& entry : entries) {
            if (entry.Type == KeyOfType<Asset>) visit(entry.Handle, *static_cast<const Asset*>(entry.Value.get()));
        }
    }

    /// Null when the handle is none, unknown or names an asset of another class.
    template <class Asset>
    const Asset* Find(AssetRef<Asset> reference) const {
        const Entry* entry = FindEntry(reference);
        return entry && entry->Type == KeyOfType<Asset> ? static_cast<const Asset*>(entry->Value.get()) : nullptr;
    }
    template <class Asset>
    Asset* Find(AssetRef<Asset> reference) {
        return const_cast<Asset*>(static_cast<const AssetDatabase*>(this)->Find(reference));
    }

    /// As `Find`, but throws.
    template <class Asset>
    const Asset& Get(AssetRef<Asset> reference) const {
        const Asset* asset = Find(reference);
        if (!asset) ThrowMissing(TypeName<Asset>());
        return *asset;
    }

    const SimMap& Map() const { return *map; }
    AssetHandle MapHandle() const { return mapHandle; }

private:
    friend class AssetReader;

    struct Entry {
        AssetHandle Handle;
        TypeKey Type = nullptr;
        std::shared_ptr<void> Value;
    };

    const Entry* FindEntry(AssetHandle handle) const;
    void Insert(Entry entry);
    [[noreturn]] static void ThrowMissing(std::string_view className);

    std::vector<Entry> entries;  ///< Sorted by handle.
    /// Indices into `entries` by the low bits of the handle, the next free slot on a clash; -1 where none is.
    /// Ids are hashes already, and at most half the slots are taken, so a search seldom looks at two.
    std::vector<int32_t> slots;
    std::shared_ptr<const SimMap> map;
    AssetHandle mapHandle;
};

}  // namespace romp
