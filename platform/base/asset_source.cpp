/*
 * Reads assets from disk or memory and parses them. The shared readers rest on each source's
 * TryRead, so a source has to supply only lookup and listing. A memory source answers first and
 * falls back to the one below it, and errors carry the path under assets/.
 */
#include "platform/base/asset_source.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace romp {

namespace fs = std::filesystem;

namespace {

std::string DisplayName(std::string_view path) { return fmt::format("assets/{}", path); }

JsonError Missing(std::string_view path) { return JsonError(DisplayName(path) + ": the file is missing"); }

}  // namespace

std::string AssetSource::Read(std::string_view path) const {
    std::optional<std::string> content = TryRead(path);
    if (!content) throw Missing(path);
    return std::move(*content);
}

Json AssetSource::ReadJson(std::string_view path) const { return Json::Parse(Read(path), DisplayName(path)); }

// Only a missing file gives none; malformed content still throws.
std::optional<Json> AssetSource::TryReadJson(std::string_view path) const {
    const std::optional<std::string> content = TryRead(path);
    if (!content) return std::nullopt;
    return Json::Parse(*content, DisplayName(path));
}

std::optional<std::string> FolderAssetSource::TryRead(std::string_view path) const {
    // An absolute path would replace the root when joined, and ".." could climb above it. The test
    // is on the text, so "a..b" is refused too.
    if (path.starts_with('/') || path.find("..") != std::string_view::npos) return std::nullopt;
    const fs::path location = fs::path{root} / path;
    std::error_code error;
    if (!fs::is_regular_file(location, error)) return std::nullopt;
    std::ifstream file{location, std::ios::binary};
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> FolderAssetSource::List(std::string_view folder) const {
    // The set does the sorting, as directory order is unspecified.
    std::set<std::string> paths;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range, and so an empty
    // list.
    for (const auto& entry : fs::recursive_directory_iterator{fs::path{root} / folder, error}) {
        if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> MemoryAssetSource::TryRead(std::string_view path) const {
    if (const auto file = files.find(path); file != files.end()) return file->second;
    return below ? below->TryRead(path) : std::nullopt;
}

std::vector<std::string> MemoryAssetSource::List(std::string_view folder) const {
    // A path held in both layers is listed once.
    std::set<std::string> paths;
    if (below) {
        for (std::string& path : below->List(folder)) paths.insert(std::move(path));
    }
    // The slash keeps "levels" from matching "levels2/a.json".
    const std::string prefix = fmt::format("{}/", folder);
    for (const auto& [path, content] : files) {
        if (path.starts_with(prefix)) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

const AssetSource& ShippedAssets() {
    static const FolderAssetSource assets = [] {
        std::error_code error;
        // On Linux this link names the running executable, so the working directory does not
        // matter.
        return FolderAssetSource{(fs::read_symlink("/proc/self/exe", error).parent_path() / "assets").string()};
    }();
    return assets;
}

}  // namespace romp
