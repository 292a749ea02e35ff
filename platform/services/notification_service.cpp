/*
 * Stands in for a device's notifications with a state in memory, mirrored in a JSON file. The
 * constructor reads the file, and each change writes it whole again. No timer runs: whether a
 * notification has been displayed is worked out from its fire time when some are cancelled.
 */
#include "platform/services/notification_service.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/engine/scene/calendar.h"
#include "platform/engine/storage/json_record.h"

namespace romp {

LocalNotifications::LocalNotifications(std::string filePath) : path(std::move(filePath)) {
    std::ifstream file{path};
    // No file yet is normal, so nothing is logged.
    if (!file) return;
    try {
        const std::string text{std::istreambuf_iterator<char>{file}, {}};
        // Assigned only once all of it has been read, so a damaged file leaves the state empty.
        state = ReadJsonAs<State>(Json::Parse(text, path), RecordJson{});
    } catch (const std::runtime_error& error) {
        Log::Warning("The notifications cannot be read: {}", error.what());
    }
}

bool LocalNotifications::HasPermission(std::string_view permission) const {
    return std::ranges::find(state.Permissions, permission) != state.Permissions.end();
}

void LocalNotifications::RequestPermission(std::string_view permission) {
    if (HasPermission(permission)) return;
    state.Permissions.emplace_back(permission);
    Save();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Keeps ids unique; a channel registered again moves to the end.
    std::erase_if(state.Channels, [&](const NotificationChannel& known) { return known.Id == channel.Id; });
    state.Channels.push_back(channel);
    Save();
}

void LocalNotifications::Send(const ScheduledNotification& notification) {
    // The channel must be registered before the first Send that names it.
    if (std::ranges::count(state.Channels, notification.Channel, &NotificationChannel::Id) == 0) return;
    state.Notifications.push_back(notification);
    Save();
}

void LocalNotifications::Cancel(bool displayed) {
    const LocalTime now = DeviceCalendar().LocalNow();
    const auto matches = [&](const ScheduledNotification& one) {
        // At 12:00, one due at 11:30 or 12:00 counts as displayed and one due at 12:30 as
        // scheduled.
        return (ParseLocalTime(one.FireTime) <= now) == displayed;
    };
    if (std::erase_if(state.Notifications, matches) > 0) Save();
}

void LocalNotifications::Save() const {
    // Written beside the real file and then renamed, so a write that fails partway leaves the
    // previous file intact.
    const std::string draft = path + ".new";
    std::ofstream file{draft};
    file << RecordToText(state) << '\n';
    // Closed before the check, so that an error in flushing the last data is noticed as well.
    file.close();
    if (!file || std::rename(draft.c_str(), path.c_str()) != 0) Log::Warning("Cannot write to {}", path);
}

}  // namespace romp
