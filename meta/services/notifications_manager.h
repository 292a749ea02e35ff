#pragma once

#include <chrono>

#include "platform/engine/scene/component.h"
#include "platform/engine/text/localization.h"

namespace romp {

/// One reminder.
struct Notification {
    LocalizedString Title;
    LocalizedString Text;

    ROMP_FIELDS(Title, Text)
};

/// Reminders of which one is shown, this long after the player has left.
struct NotificationsGroup {
    std::vector<Notification> NotificationsData;
    std::string Subtitle;  ///< Not shown: a notification has no line for it.
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    ROMP_FIELDS(NotificationsData, Subtitle, Days, Hours, Minutes, Seconds)

    std::chrono::seconds FireTime() const;
    void Validate(const Json& json) const;
};

/// The app's channel and permission on the device's NotificationService.
class AndroidNotifications {
public:
    static void RequestAuthorization();
    static void CreateNotificationChannel();
    static void ScheduleNotification(const Notification& notification, std::chrono::seconds delay);
    static void CancelNotifications();
};

/// Schedules reminders when the app loses focus, and withdraws them when it is back. It lasts from the first menu on.
class NotificationsManager final : public Component {
public:
    static inline PerEngine<Ref<NotificationsManager>> Instance;

    ROMP_FIELDS(notificationsGroups)

private:
    void OnCreate() override;
    void Start() override;
    void OnFocus(bool focused) override;

    void ScheduleNotifications() const;

    std::vector<NotificationsGroup> notificationsGroups;
};

}  // namespace romp
