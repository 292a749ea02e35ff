#pragma once

#include <string>
#include <vector>

#include "platform/base/fields.h"
#include "platform/engine/scene/engine_service.h"

namespace romp {

/// A kind of notification, which the player can silence as a whole.
struct NotificationChannel {
    static constexpr int DefaultImportance = 3;

    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = DefaultImportance;

    ROMP_FIELDS(Id, Name, Description, Importance)
};

/// A message that the device is to show while the app is away.
struct ScheduledNotification {
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string FireTime;  ///< Local, as FormatLocalTime writes it.

    ROMP_FIELDS(Channel, Title, Text, SmallIcon, LargeIcon, FireTime)
};

/// The device's notifications.
class NotificationService : public EngineService {
public:
    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
    /// Replaces a channel of the same id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// One whose channel is not registered is dropped.
    virtual void Send(const ScheduledNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};

/// Keeps what a phone would in a JSON file, and shows nothing. Every permission is granted; a notification counts as
/// displayed once its time has come.
class LocalNotifications final : public NotificationService {
public:
    /// The content of the file.
    struct State {
        std::vector<std::string> Permissions;
        std::vector<NotificationChannel> Channels;
        std::vector<ScheduledNotification> Notifications;

        ROMP_FIELDS(Permissions, Channels, Notifications)
    };

    /// A damaged file is logged, and counts as empty.
    explicit LocalNotifications(std::string path);

    const State& Current() const { return state; }

    bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const ScheduledNotification& notification) override;
    void CancelAllScheduled() override { Cancel(false); }
    void CancelAllDisplayed() override { Cancel(true); }

private:
    void Cancel(bool displayed);
    void Save() const;

    std::string path;
    State state;
};

}  // namespace romp
