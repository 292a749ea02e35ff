#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/relay/relay_settings.h"

namespace romp {

/// The regions that the player can choose from.
struct RelayRegions {
    struct RegionInfo {
        std::string Name;
        std::string Token;  ///< One of RelaySettings::Regions.

        ROMP_FIELDS(Name, Token)
    };

    std::vector<RegionInfo> Regions;

    ROMP_FIELDS(Regions)

    /// The best region, then each of `selectable`, which may be null. `selectedOption` becomes that of `lastToken`.
    static std::vector<std::string> CreateDefaultDropdownOptions(int& selectedOption, std::string lastToken,
                                                                 const RelaySettings& settings,
                                                                 const RelayRegions* selectable);
};

/// In assets/settings/private_app_version.json: a text that only builds which should meet have in common.
struct RelayPrivateAppVersion {
    std::string Value;

    ROMP_FIELDS(Value)
};

/// The application versions that the player can choose from. Players meet only within one version.
struct RelayAppVersions {
    /// An option of the list; Custom + k is custom version k.
    enum class Type { UsePrivateAppVersion, UseRelayAppVersion, Custom };

    std::vector<std::string> CustomVersions;

    ROMP_FIELDS(CustomVersions)

    /// None when there is no RelayPrivateAppVersion.
    static std::optional<std::string> Private();

    // `versions` may be null.
    static std::vector<std::string> CreateDefaultDropdownOptions(const RelaySettings& settings,
                                                                 const RelayAppVersions* versions);
    /// What follows the relay settings' own version.
    static std::string AppendAppVersion(Type type, const RelayAppVersions* versions);
};

}  // namespace romp
