/*
 * Fills an AssetDatabase from JSON and resolves the references inside it. Each asset is first
 * declared, as an entry with a handle and class but no value, and then defined by its class's
 * Read, which calls back into this reader for nested references. That split lets assets refer to
 * one another regardless of order.
 */
#include "platform/sim/assets/asset_reader.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/utf8.h"

namespace romp {
namespace {

// Counts code points, not bytes, so "é" written as one code point counts once.
size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) PopCodePoint(text);
    return count;
}

}  // namespace

void AssetReader::ReadCatalogues(std::span<const Json> catalogues) {
    // Walks every asset of every catalogue; it runs twice, since all names must be declared before
    // any fields are read.
    const auto forEachAsset = [&](auto visit) {
        for (const Json& catalogue : catalogues) {
            for (const JsonMember& group : catalogue.Members()) {
                const auto assetClass = std::ranges::find(model.AssetClasses, group.Key, &AssetClass::Name);
                if (assetClass == model.AssetClasses.end()) group.Value.Fail("unknown asset class");
                for (const JsonMember& asset : group.Value.Members()) {
                    visit(AssetHandle::FromName(asset.Key), *assetClass, asset.Value);
                }
            }
        }
    };
    forEachAsset([&](AssetHandle handle, const AssetClass& assetClass, const Json& json) {
        // The handle comes from the name alone, so a name must be unique across all classes and
        // catalogues.
        if (database.FindEntry(handle)) json.Fail("another asset has the same name");
        Declare(handle, assetClass);
    });
    forEachAsset(
        [&](AssetHandle handle, const AssetClass& assetClass, const Json& json) { Define(handle, assetClass, json); });
}

AssetHandle AssetReader::ReadReference(const Json& json, TypeKey type) {
    if (json.IsNull()) return {};
    const AssetClass& assetClass = ClassOf(type);
    if (json.IsObject()) {
        // An asset written in place is named by its class and its own text. Equal objects of one
        // class therefore share one asset, while the class name keeps equal text of different
        // classes apart.
        const AssetHandle handle = AssetHandle::FromName(fmt::format("{}{}", assetClass.Name, json.Dump()));
        if (!database.FindEntry(handle)) {
            Declare(handle, assetClass);
            Define(handle, assetClass, json);
        }
        return handle;
    }
    const AssetHandle handle = AssetHandle::FromName(json.AsString());
    // During loading the entry may still have no value, so only its class is checked here and the
    // asset itself must not be used yet.
    const AssetDatabase::Entry* entry = database.FindEntry(handle);
    if (!entry || entry->Type != type) json.Fail(fmt::format("no {} named {}", assetClass.Name, json.Dump()));
    return handle;
}

void AssetReader::Read(const Json& json, AssetHandle& handle) {
    handle = AssetHandle::FromName(json.AsString());
    if (!database.FindEntry(handle)) json.Fail(fmt::format("no asset named {}", json.Dump()));
}

void AssetReader::Read(const Json& json, EntityHandle& entity) {
    if (json.IsNull()) return;
    if (!FindMapEntity) json.Fail("only a map's objects can refer to entities");
    // The object at place 0 is stored as 1 and the one at place 2 as 3. This is a place in the
    // map, not yet a live entity.
    entity = {.Index = FindMapEntity(json) + 1};
}

void AssetReader::Read(const Json& json, PlayerSlot& player) {
    player = json.IsNull() ? PlayerSlot{} : PlayerSlot::FromIndex(static_cast<int>(json.AsInteger(0, MaxPlayers - 1)));
}

void AssetReader::Read(const Json& json, FixedString& text) {
    text = FixedString::FromUtf8(json.AsString());
    // A cut text is only logged, and loading goes on with what fitted. Counting characters makes
    // the comparison independent of how many bytes each takes.
    if (CountCharacters(text.ToUtf8()) < CountCharacters(json.AsString())) {
        Log::Error("The text {} is too long and was cut", json.Dump());
    }
}

const AssetClass& AssetReader::ClassOf(TypeKey type) const {
    const auto found = std::ranges::find(model.AssetClasses, type, &AssetClass::Type);
    // A class missing from the model is a mistake in the program, not in the data, hence no JSON
    // error.
    if (found == model.AssetClasses.end()) throw std::logic_error("An asset class is not part of the model");
    return *found;
}

void AssetReader::Declare(AssetHandle handle, const AssetClass& assetClass) {
    database.Insert({handle, assetClass.Type, nullptr});
}

void AssetReader::Define(AssetHandle handle, const AssetClass& assetClass, const Json& json) {
    // An asset that is written inside a map's object is no part of the map, and cannot name its entities.
    auto outerScope = std::exchange(FindMapEntity, nullptr);
    std::shared_ptr<void> value = assetClass.Read(json, *this);
    FindMapEntity = std::move(outerScope);
    // The entry is searched for again because Read may have declared nested assets, and each
    // insertion can move the entries. Declare must have run, or this would find another asset's
    // entry or the end.
    std::ranges::lower_bound(database.entries, handle, {}, &AssetDatabase::Entry::Handle)->Value = std::move(value);
}

}  // namespace romp
