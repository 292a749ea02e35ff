#pragma once

#include <stdexcept>

#include "platform/engine/storage/preference_store.h"

struct sqlite3;

namespace romp {

struct PreferenceFileError : std::runtime_error {
    PreferenceFileError(const std::string& message, bool damaged) : std::runtime_error(message), IsDamaged(damaged) {}

    bool IsDamaged;  ///< The content is at fault, rather than the disk, a lock or a permission.
};

/// The SQLite database behind a PreferenceStore. Every operation throws PreferenceFileError.
class PreferenceFile {
public:
    /// Opens or creates the file.
    explicit PreferenceFile(const std::string& path);

    PreferenceMap ReadAll();

    /// Stores `keys` as they are in `values`, deleting those that are not there: all of them or none.
    void Write(const std::set<std::string>& keys, const PreferenceMap& values);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace romp
