#pragma once

#include <map>

#include "platform/net/master/master_server.h"

namespace romp {

class SqliteDatabase;

/// What the server keeps for one user: a text for each declared property.
class Profile {
public:
    using Values = std::map<NameCode, std::string>;

    explicit Profile(Values initial) : values{std::move(initial)} {}

    const std::string& Get(NameCode key) const { return values.at(key); }

    void Set(NameCode key, const std::string& value) {
        if (std::exchange(values.at(key), value) != value) OnChanged.Raise(key, value);
    }

    ObserverList<NameCode, const std::string&> OnChanged;

private:
    Values values;
};

/// Keeps the profile of each user who is logged in, and stores every change at once.
class ProfilesModule final : public ServerModule {
public:
    /// Anyone can make up users, so only `maxProfiles` get a profile. The file and its folder are made readable by
    /// the server's user alone. A damaged file is set aside, and a new one started. Throws std::runtime_error when the
    /// file cannot be used at all.
    ProfilesModule(MasterServer& server, const std::string& databasePath, int maxProfiles = 1'000'000);
    ~ProfilesModule() override;

    /// A profile made from now on starts with the value; an older one that lacks the property has it empty.
    void DeclareProperty(NameCode key, std::string valueForNewUsers);
    /// Null when the user is not logged in, or the profile could not be loaded.
    Profile* Find(const std::string& userId);

private:
    struct Session {
        int Connections = 0;
        std::optional<Profile> Loaded;
        Subscription Saving;
    };

    /// Returns how many profiles the file holds.
    int Open(const std::string& databasePath);
    void OnLoggedIn(const std::string& userId);
    void OnLoggedOut(const std::string& userId);
    Profile::Values LoadOrCreate(const std::string& userId);
    void Store(const std::string& userId, NameCode key, const std::string& value);

    std::unique_ptr<SqliteDatabase> database;
    int freePlaces;
    Profile::Values newUserValues;
    std::map<std::string, Session> sessions;
    Subscription logins;
    Subscription logouts;
};

}  // namespace romp
