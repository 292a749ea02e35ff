#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace romp {

/// For the records whose loss costs the player. A text that LoadRecord could not read as a whole, cut short or with
/// one value of the wrong type, mostly still names what was owned, and LoadRecord keeps it aside.
///
/// Returns the strings given to `field` in the copy of `key` that is set aside, alone or in an array, wherever the
/// field appears: once each, in order, and without those that `isListed` already. Only whole strings count, so one cut
/// short is left out. Logs how many it finds.
std::vector<std::string> SalvageStrings(std::string_view key, std::string_view field,
                                        const std::function<bool(const std::string&)>& isListed);

}  // namespace romp
