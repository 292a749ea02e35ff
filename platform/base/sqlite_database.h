#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// All inline, so that only the layers that store something link SQLite.

namespace romp {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), IsDamaged(damaged) {}

    bool IsDamaged;  ///< The content is at fault, rather than the disk, a lock or a permission.
};

/// An SQLite file whose commits survive a kill of the process. Every operation throws DatabaseError.
class SqliteDatabase {
public:
    /// Opens or creates the file.
    explicit SqliteDatabase(const std::string& path) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(path.c_str(), &opened);
        handle.reset(opened);
        Check(result);

        constexpr int LockWaitMilliseconds = 200;
        sqlite3_busy_timeout(opened, LockWaitMilliseconds);
        // With a write-ahead log a commit is atomic without waiting for the disk, so it costs no frame.
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
    }

    /// Runs statements that take no values.
    void Run(const char* sql) { Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr)); }

    /// Keeps all that `change` does, or none of it.
    template <class Change>
    void Transact(Change change) {
        Run("BEGIN IMMEDIATE");
        try {
            change();
            Run("COMMIT");
        } catch (const DatabaseError&) {
            // Some failures have rolled back already, which makes this one fail harmlessly.
            sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    friend class SqliteStatement;

    void Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
        // Our statements are sound, so a plain error means that the table is not what we made.
        const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        throw DatabaseError(sqlite3_errmsg(handle.get()), damaged);
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle{nullptr, sqlite3_close};
};

/// Renames a damaged database and its log to a name that is free, so that nothing is lost when a new one takes its
/// place, and returns that name.
inline std::string SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) aside = path + ".damaged" + std::to_string(number);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix);
    }
    return aside;
}

/// One run of one SQL statement. Values are bound in order, and bound texts are borrowed.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& database, const char* sql) : database(database) {
        database.Check(sqlite3_prepare_v2(database.handle.get(), sql, -1, &statement, nullptr));
    }
    SqliteStatement(const SqliteStatement&) = delete;
    ~SqliteStatement() { sqlite3_finalize(statement); }

    void Bind(int value) { database.Check(sqlite3_bind_int(statement, ++bound, value)); }
    void Bind(float value) { database.Check(sqlite3_bind_double(statement, ++bound, value)); }
    void Bind(const std::string& value) {
        database.Check(sqlite3_bind_text64(statement, ++bound, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(statement);
        database.Check(result);
        return result == SQLITE_ROW;
    }

    void Run() {
        while (Step()) {
        }
    }

    /// SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT and so on.
    int TypeOf(int column) const { return sqlite3_column_type(statement, column); }
    int Int(int column) const { return sqlite3_column_int(statement, column); }
    float Float(int column) const { return static_cast<float>(sqlite3_column_double(statement, column)); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string{};
    }

private:
    SqliteDatabase& database;
    sqlite3_stmt* statement = nullptr;
    int bound = 0;
};

}  // namespace romp
