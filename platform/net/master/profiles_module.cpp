/*
 * Stores user profiles in SQLite, one row for each user and property, and holds those of logged-in
 * users in memory. A login loads the profile, or creates it while there are free places, and
 * subscribes to its changes so that each one is written through Store. Connections of the same
 * user share one session, which ends with the last of them. The constructor opens the file, counts
 * its profiles against the limit, and starts a new file if the old one is damaged.
 */
#include "platform/net/master/profiles_module.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/base/sqlite_database.h"

namespace romp {
namespace {

/// Profiles say who plays here, so only the server's own user may read them. SQLite gives its log files the
/// permissions of the database.
void MakePrivate(const std::filesystem::path& database) {
    namespace fs = std::filesystem;
    if (database.has_parent_path()) {
        // A folder that the operator named, such as their home, stays as they keep it.
        const fs::path folder = database.parent_path();
        // The call returns true only when it made the folder, so the mode of an existing one is
        // merely checked. Mode 0755 shares the bits 055 with group and others and is warned about;
        // 0700 is not.
        if (fs::create_directories(folder)) {
            fs::permissions(folder, fs::perms::owner_all);
        } else if (const fs::perms mode = fs::status(folder).permissions();
                   (mode & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
            Log::Warning("The data folder {} has mode {:04o}, so others may see who plays here", folder.string(),
                         static_cast<unsigned>(mode));
        }
    }
    // Making the file here with mode 0600 means that it is private before SQLite first writes to
    // it.
    const int file = open(database.c_str(), O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);
    if (file < 0)
        throw fs::filesystem_error("cannot be made", database, std::error_code{errno, std::generic_category()});
    close(file);
    // Opening an existing file does not change its mode, so the database and any log files beside
    // it are narrowed here.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path part = database.string() + suffix;
        if (fs::exists(part)) fs::permissions(part, fs::perms::owner_read | fs::perms::owner_write);
    }
}

}  // namespace

ProfilesModule::ProfilesModule(MasterServer& server, const std::string& databasePath, int maxProfiles)
    : freePlaces{maxProfiles},
      logins{server.OnLoggedIn.Subscribe(this, &ProfilesModule::OnLoggedIn)},
      logouts{server.OnLoggedOut.Subscribe(this, &ProfilesModule::OnLoggedOut)} {
    try {
        // SQLite keeps this special name in memory, so there is no file to protect.
        if (databasePath != ":memory:") MakePrivate(databasePath);
        int profiles = 0;
        try {
            profiles = Open(databasePath);
        } catch (const DatabaseError& error) {
            // Any other error goes on to the caller, so a file that is not damaged is never
            // replaced.
            if (!error.IsDamaged) throw;
            Log::Error("{} is damaged ({}). It is kept as {}; starting afresh.", databasePath, error.what(),
                       SetAside(databasePath));
            if (databasePath != ":memory:") MakePrivate(databasePath);
            profiles = Open(databasePath);
        }
        // This may go below zero: a limit of 100 with 120 stored profiles gives -20. Existing
        // users still load, and new ones are refused.
        freePlaces -= profiles;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", databasePath, error.what()));
    }
}

int ProfilesModule::Open(const std::string& databasePath) {
    database = std::make_unique<SqliteDatabase>(databasePath);
    database->Run(
        "CREATE TABLE IF NOT EXISTS profile_properties "
        "(user_id TEXT, key INTEGER, value TEXT NOT NULL, PRIMARY KEY (user_id, key)) WITHOUT ROWID");
    // Each property has its own row, so users are counted, not rows: two users with three
    // properties each make 2, not 6.
    SqliteStatement count{*database, "SELECT COUNT(DISTINCT user_id) FROM profile_properties"};
    return count.Step() ? count.Int(0) : 0;
}

ProfilesModule::~ProfilesModule() = default;

// Profiles already loaded do not gain the property, and Profile::Get throws for a key it lacks, so
// declare properties before users log in.
void ProfilesModule::DeclareProperty(NameCode key, std::string valueForNewUsers) {
    newUserValues[key] = std::move(valueForNewUsers);
}

Profile* ProfilesModule::Find(const std::string& userId) {
    const auto session = sessions.find(userId);
    // Map entries stay in place, so the pointer holds until the user's last connection logs out.
    return session != sessions.end() && session->second.Loaded ? &*session->second.Loaded : nullptr;
}

void ProfilesModule::OnLoggedIn(const std::string& userId) {
    Session& session = sessions[userId];
    // Counted even if loading fails, so that OnLoggedOut finds a session to count down. A further
    // login of the same user then tries to load again.
    ++session.Connections;
    if (session.Loaded) return;
    try {
        session.Loaded.emplace(LoadOrCreate(userId));
    } catch (const DatabaseError& error) {
        return Log::Error("The profile of user {} could not be loaded: {}", userId, error.what());
    }
    // The user id is captured by value, since the callback outlives this call.
    session.Saving = session.Loaded->OnChanged.Subscribe([this, userId](NameCode key, const std::string& value) {
        try {
            Store(userId, key, value);
        } catch (const DatabaseError& error) {
            Log::Error("The profile of user {} could not be stored: {}", userId, error.what());
        }
    });
}

void ProfilesModule::OnLoggedOut(const std::string& userId) {
    if (--sessions.at(userId).Connections == 0) sessions.erase(userId);
}

Profile::Values ProfilesModule::LoadOrCreate(const std::string& userId) {
    Profile::Values values;
    SqliteStatement rows{*database, "SELECT key, value FROM profile_properties WHERE user_id = ?"};
    rows.Bind(userId);
    while (rows.Step()) values[static_cast<NameCode>(rows.Int(0))] = rows.Text(1);

    if (values.empty()) {
        if (freePlaces <= 0) throw DatabaseError{"the server has no room for another profile", false};
        // One transaction, because a profile with only some of its rows would pass for an existing
        // one at the next login.
        database->Transact([&] {
            for (const auto& [key, value] : newUserValues) Store(userId, key, value);
        });
        // Reached only when the transaction did not throw, so a failed creation uses up no place.
        --freePlaces;
        return newUserValues;
    }
    // Adds an empty text for each property declared since the profile was made and leaves stored
    // values alone. The addition reaches the database only when the property is set.
    for (const auto& [key, value] : newUserValues) values.try_emplace(key);
    return values;
}

void ProfilesModule::Store(const std::string& userId, NameCode key, const std::string& value) {
    // The primary key is user and property together, so this inserts a new row or overwrites the
    // old one.
    SqliteStatement change{*database, "REPLACE INTO profile_properties VALUES (?, ?, ?)"};
    change.Bind(userId);
    change.Bind(int{key});
    change.Bind(value);
    change.Run();
}

}  // namespace romp
