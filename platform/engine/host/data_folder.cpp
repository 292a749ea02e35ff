/*
 * Picks the data folder from environment variables and creates it on demand.
 */
#include "platform/engine/host/data_folder.h"

#include <cstdlib>
#include <filesystem>

namespace romp {
namespace {

std::filesystem::path ChooseFolder() {
    const auto setting = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path{value ? value : ""};
    };
    if (auto chosen = setting("ROMP_DATA_DIR"); !chosen.empty()) return chosen;
    // A relative or unset XDG_DATA_HOME is passed over in favour of HOME.
    if (const auto shared = setting("XDG_DATA_HOME"); shared.is_absolute()) return shared / "romp";
    return setting("HOME") / ".local/share/romp";
}

}  // namespace

std::string DataFolder() {
    const std::filesystem::path folder = ChooseFolder();
    std::error_code ignored;
    // True only when the folder was newly made, so the permissions of an existing one are left as
    // they are.
    if (std::filesystem::create_directories(folder, ignored))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    return folder.string();
}

}  // namespace romp
