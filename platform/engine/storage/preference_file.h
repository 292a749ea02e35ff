#pragma once

#include "platform/base/sqlite_database.h"
#include "platform/engine/storage/preference_store.h"

namespace romp {

/// The SQLite database behind a PreferenceStore. Every operation throws DatabaseError.
class PreferenceFile {
public:
    /// Opens or creates the file.
    explicit PreferenceFile(const std::string& path);

    PreferenceMap ReadAll();

    /// Stores `keys` as they are in `values`, deleting those that are not there: all of them or none.
    void Write(const std::set<std::string>& keys, const PreferenceMap& values);

private:
    SqliteDatabase database;
};

}  // namespace romp
