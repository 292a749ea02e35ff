#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/base/asset_source.h"
#include "platform/base/json_read.h"
#include "platform/base/json_templates.h"
#include "platform/engine/scene/ref.h"

namespace romp {

/// A shared, unchanging piece of data, or none. Reaching through none throws, as with a Ref.
///
/// As a field it is the asset's name, which is loaded and checked along with its scene; or the asset's
/// content, written in place; or null. An asset named N is read into T's fields from "settings/N.json",
/// unless T declares one of
///
///     static constexpr std::string_view AssetFolder = "sounds";
///     static T LoadAsset(const std::string& name);  // throws JsonError
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    /// Wraps something made at run time.
    explicit Asset(std::shared_ptr<const T> content, std::string name = {})
        : content(std::move(content)), name(std::move(name)) {}

    /// Empty for none, and for content that was written in place.
    const std::string& Name() const { return name; }

    const T* Get() const { return content.get(); }
    explicit operator bool() const { return content != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!content) detail::ThrowMissingReference(TypeName<T>());
        return *content;
    }

    bool operator==(const Asset& other) const { return content == other.content; }

private:
    std::shared_ptr<const T> content;
    std::string name;
};

/// Loads each asset of one engine once, and keeps it for the engine's life.
class AssetCache {
public:
    explicit AssetCache(const AssetSource& files) : files(files), templates(files) {}

    /// Throws a `JsonError` when the asset is missing or faulty.
    template <class T>
    Asset<T> Load(const std::string& name) {
        const auto make = [&]() -> std::shared_ptr<const void> {
            if constexpr (requires { T::LoadAsset(name); }) {
                return std::shared_ptr<const T>(new T(T::LoadAsset(name)));
            } else {
                return std::make_shared<const T>(ReadJsonAs<T>(ReadExpanded(PathOf<T>(name))));
            }
        };
        return Asset<T>{std::static_pointer_cast<const T>(FindOrMake(typeid(T), name, make)), name};
    }

    /// None when the asset's JSON file does not exist.
    template <class T>
    Asset<T> LoadIfPresent(const std::string& name) {
        return files.TryRead(PathOf<T>(name)) ? Load<T>(name) : nullptr;
    }

    const AssetSource& Files() const { return files; }
    JsonTemplates& Templates() { return templates; }

    /// A JSON file with its templates expanded.
    Json ReadExpanded(std::string_view path) { return templates.Expand(files.ReadJson(path)); }

private:
    template <class T>
    static std::string PathOf(const std::string& name) {
        if constexpr (requires { T::AssetFolder; }) {
            return std::string{T::AssetFolder} + "/" + name + ".json";
        } else {
            return "settings/" + name + ".json";
        }
    }

    std::shared_ptr<const void> FindOrMake(std::type_index type, const std::string& name,
                                           const std::function<std::shared_ptr<const void>()>& make);

    const AssetSource& files;
    JsonTemplates templates;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> loaded;
};

/// The current engine's assets.
AssetCache& Assets();

template <class T>
void FromJson(const Json& json, Asset<T>& asset) {
    if (json.IsNull()) {
        asset = nullptr;
        return;
    }
    if constexpr (HasFields<T> || requires(T& content) { FromJson(json, content); }) {
        if (json.IsObject()) {
            asset = Asset<T>{std::make_shared<const T>(ReadJsonAs<T>(json))};
            return;
        }
    }
    const std::string& name = json.AsString();
    try {
        asset = Assets().Load<T>(name);
    } catch (const JsonError& error) {
        json.Fail(error.what());
    }
}

}  // namespace romp
