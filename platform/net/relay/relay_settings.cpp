/*
 * Lists the servers to dial: Server alone when it is set, otherwise the regions that FixedRegion
 * lets through, in their listed order.
 */
#include "platform/net/relay/relay_settings.h"

#include "platform/base/json_write.h"

namespace romp {

std::vector<std::string> RelaySettings::Addresses() const {
    if (!Server.empty()) return {Server};
    std::vector<std::string> addresses;
    for (const RegionServer& region : Regions) {
        if (FixedRegion.empty() || FixedRegion == region.Token) addresses.push_back(region.Address);
    }
    // Also empty when FixedRegion matches no token in Regions.
    return addresses;
}

std::string RelaySettings::ToString() const { return WriteJson(*this).Dump(); }

}  // namespace romp
