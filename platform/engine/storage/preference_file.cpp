/*
 * Keeps preferences in an SQLite table with one row per key. The value column declares no type, so
 * whole numbers, floats and texts are stored as what they are and ValueOf can tell them apart.
 * Reading checks the database before it loads the rows; writing applies a set of changed keys in
 * one transaction.
 */
#include "platform/engine/storage/preference_file.h"

namespace romp {
namespace {

PreferenceValue ValueOf(const SqliteStatement& row, int column) {
    switch (row.TypeOf(column)) {
        case SQLITE_INTEGER: return row.Int(column);
        case SQLITE_FLOAT: return row.Float(column);
        default: return row.Text(column);
    }
}

}  // namespace

PreferenceFile::PreferenceFile(const std::string& path) : database(path) {
    database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PreferenceMap PreferenceFile::ReadAll() {
    SqliteStatement check(database, "PRAGMA quick_check(1)");
    // The check reports damage as a row of text and not as a failed statement, so it is turned
    // into an exception here.
    if (check.Step() && check.Text(0) != "ok") throw DatabaseError(check.Text(0), true);

    PreferenceMap values;
    for (SqliteStatement rows(database, "SELECT key, value FROM preferences"); rows.Step();)
        values[rows.Text(0)] = ValueOf(rows, 1);
    return values;
}

void PreferenceFile::Write(const std::set<std::string>& keys, const PreferenceMap& values) {
    database.Transact([&] {
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            const bool exists = entry != values.end();
            SqliteStatement change(
                database, exists ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
            // The key is the first parameter of both statements; only REPLACE has a second.
            change.Bind(key);
            if (exists) std::visit([&](const auto& value) { change.Bind(value); }, entry->second);
            change.Run();
        }
    });
}

}  // namespace romp
