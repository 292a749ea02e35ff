#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"

namespace romp {

/// The files under assets/, named by paths such as "levels/L1_Meadow.json". Safe to read from several threads.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual std::optional<std::string> TryRead(std::string_view path) const = 0;

    /// The paths of all files in and below a folder, sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;

    /// These throw a `JsonError` that names the file when it is missing or malformed.
    std::string Read(std::string_view path) const;
    Json ReadJson(std::string_view path) const;
    std::optional<Json> TryReadJson(std::string_view path) const;
};

/// Assets in a folder on disk. No path leads out of it.
class FolderAssetSource final : public AssetSource {
public:
    explicit FolderAssetSource(std::string root) : root(std::move(root)) {}

    std::optional<std::string> TryRead(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    std::string root;
};

/// Assets held in memory, laid over those of another source if one is given.
class MemoryAssetSource final : public AssetSource {
public:
    explicit MemoryAssetSource(const AssetSource* below = nullptr) : below(below) {}

    void Add(std::string path, std::string content) { files[std::move(path)] = std::move(content); }

    std::optional<std::string> TryRead(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    const AssetSource* below;
    std::map<std::string, std::string, std::less<>> files;
};

/// The game's own assets: the folder "assets" beside the executable.
const AssetSource& ShippedAssets();

}  // namespace romp
