#include "client/front_end/connection/relay_options.h"

#include <fmt/core.h>

#include "platform/engine/scene/asset.h"
#include "platform/engine/text/localization.h"

namespace romp {

std::vector<std::string> RelayRegions::CreateDefaultDropdownOptions(int& selectedOption, std::string lastToken,
                                                                    const RelaySettings& settings,
                                                                    const RelayRegions* selectable) {
    if (lastToken.empty()) lastToken = settings.FixedRegion;
    const RelayRegions fixedOnly{{{settings.FixedRegion, settings.FixedRegion}}};

    selectedOption = 0;
    std::vector<std::string> options{Translations().Translate("connect.best_region")};
    for (const RegionInfo& region : (selectable ? *selectable : fixedOnly).Regions) {
        if (region.Token == lastToken) selectedOption = static_cast<int>(options.size());
        options.push_back(region.Name);
    }
    return options;
}

std::optional<std::string> RelayAppVersions::Private() {
    const auto version = Assets().LoadIfPresent<RelayPrivateAppVersion>("private_app_version");
    return version ? std::optional{version->Value} : std::nullopt;
}

std::vector<std::string> RelayAppVersions::CreateDefaultDropdownOptions(const RelaySettings& settings,
                                                                        const RelayAppVersions* versions) {
    std::vector<std::string> options{
        Translations().Translate("connect.private_version"),
        Translations().Translate("connect.relay_version", {{"VERSION", settings.AppVersion}})};
    if (versions) {
        for (const std::string& version : versions->CustomVersions) options.push_back("'" + version + "'");
    }
    return options;
}

std::string RelayAppVersions::AppendAppVersion(Type type, const RelayAppVersions* versions) {
    if (type == Type::UseRelayAppVersion) return {};
    if (type == Type::UsePrivateAppVersion) {
        const std::string value = versions ? Private().value_or("") : "";
        return value.empty() ? value : " " + value;
    }
    const int custom = static_cast<int>(type) - static_cast<int>(Type::Custom);
    if (versions && custom >= 0 && custom < std::ssize(versions->CustomVersions))
        return versions->CustomVersions[custom];
    return fmt::format(" Custom {:02}", custom);
}

}  // namespace romp
