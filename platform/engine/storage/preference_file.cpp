#include "platform/engine/storage/preference_file.h"

#include <sqlite3.h>

namespace romp {
namespace {

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are sound, so a plain error means that the table is not what we made.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PreferenceFileError(sqlite3_errmsg(database), damaged);
}

/// One run of one SQL statement. Bound texts are borrowed.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int value) { Check(database, sqlite3_bind_int(statement, ++bound, value)); }
    void Bind(float value) { Check(database, sqlite3_bind_double(statement, ++bound, value)); }
    void Bind(const std::string& value) {
        Check(database,
              sqlite3_bind_text64(statement, ++bound, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(statement);
        Check(database, result);
        return result == SQLITE_ROW;
    }

    void Run() {
        while (Step()) {
        }
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                    : std::string{};
    }

    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            default: return Text(column);
        }
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
    int bound = 0;
};

}  // namespace

PreferenceFile::PreferenceFile(const std::string& path) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    database.reset(opened);
    Check(opened, result);

    constexpr int LockWaitMilliseconds = 200;
    sqlite3_busy_timeout(opened, LockWaitMilliseconds);
    // With a write-ahead log a commit is atomic without waiting for the disk, so it costs no frame.
    Statement(opened, "PRAGMA journal_mode = WAL").Run();
    Statement(opened, "PRAGMA synchronous = NORMAL").Run();
    Statement(opened, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID").Run();
}

PreferenceMap PreferenceFile::ReadAll() {
    Statement check(database.get(), "PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw PreferenceFileError(check.Text(0), true);

    PreferenceMap values;
    for (Statement rows(database.get(), "SELECT key, value FROM preferences"); rows.Step();)
        values[rows.Text(0)] = rows.Value(1);
    return values;
}

void PreferenceFile::Write(const std::set<std::string>& keys, const PreferenceMap& values) {
    Statement(database.get(), "BEGIN IMMEDIATE").Run();
    try {
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            const bool exists = entry != values.end();
            Statement change(database.get(), exists ? "REPLACE INTO preferences VALUES (?, ?)"
                                                    : "DELETE FROM preferences WHERE key = ?");
            change.Bind(key);
            if (exists) std::visit([&](const auto& value) { change.Bind(value); }, entry->second);
            change.Run();
        }
        Statement(database.get(), "COMMIT").Run();
    } catch (const PreferenceFileError&) {
        // Some failures have rolled back already, which makes this one fail harmlessly.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace romp
