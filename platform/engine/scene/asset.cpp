#include "platform/engine/scene/asset.h"

namespace romp {

std::shared_ptr<const void> AssetCache::FindOrMake(std::type_index type, const std::string& name,
                                                   const std::function<std::shared_ptr<const void>()>& make) {
    // An entry is empty while its asset is being made.
    const auto [entry, isNew] = loaded.try_emplace({type, name});
    if (!isNew && !entry->second) throw JsonError("\"" + name + "\" refers to itself");
    try {
        if (isNew) entry->second = make();
    } catch (...) {
        loaded.erase(entry);
        throw;
    }
    return entry->second;
}

}  // namespace romp
