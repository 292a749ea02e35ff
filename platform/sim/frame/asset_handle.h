#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "platform/base/fields.h"

namespace romp {

/// Names an asset of the simulation; 0 is none. The id is a hash of the asset's name, so it is the same on every peer.
struct AssetHandle {
    uint64_t Id = 0;

    static constexpr AssetHandle FromName(std::string_view name) {
        uint64_t hash = 0xCBF29CE484222325;
        for (const char character : name) hash = (hash ^ static_cast<uint8_t>(character)) * 0x100000001B3;
        return {hash};
    }

    constexpr explicit operator bool() const { return Id != 0; }
    constexpr auto operator<=>(const AssetHandle&) const = default;

    ROMP_FIELDS(Id)
};

/// An `AssetHandle` that says which class of asset it names.
template <class Asset>
struct AssetRef : AssetHandle {
    static constexpr AssetRef FromName(std::string_view name) { return {AssetHandle::FromName(name)}; }
};

}  // namespace romp
