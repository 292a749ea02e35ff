/*
 * Ties reminders to the app's focus: losing it schedules one random notification from each group,
 * and regaining it cancels both the scheduled and the displayed ones. The manager decides when,
 * and AndroidNotifications turns each step into a call on the device's service.
 */
#include "meta/services/notifications_manager.h"

#include "meta/services/first_instance.h"
#include "platform/base/json.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/calendar.h"
#include "platform/engine/scene/random_source.h"
#include "platform/services/notification_service.h"

namespace romp {
namespace {

// Registration and sending must use the same id, since recent Android versions drop a notification
// whose channel does not exist.
constexpr const char* ChannelId = "game_channel";
constexpr std::string_view Permission = "android.permission.POST_NOTIFICATIONS";

NotificationService& Device() { return Engine::Current().Service<NotificationService>(); }

}  // namespace

std::chrono::seconds NotificationsGroup::FireTime() const {
    using namespace std::chrono;
    // The parts add up: 1 day, 2 hours and 30 minutes give 95400 seconds.
    return days{Days} + hours{Hours} + minutes{Minutes} + seconds{Seconds};
}

void NotificationsGroup::Validate(const Json& json) const {
    // Refused on loading, because ScheduleNotifications picks an element of this list without
    // checking that there is one.
    if (NotificationsData.empty()) json.Fail("needs at least one of NotificationsData");
}

void AndroidNotifications::RequestAuthorization() {
    if (!Device().HasPermission(Permission)) Device().RequestPermission(Permission);
}

void AndroidNotifications::CreateNotificationChannel() {
    Device().RegisterChannel({ChannelId, "Game notifications", "Game activity notifications"});
}

void AndroidNotifications::ScheduleNotification(const Notification& notification, std::chrono::seconds delay) {
    // The texts are resolved now, not when the notification appears. The delay becomes a local
    // clock time: 3600 seconds from 20:00 gives 21:00.
    Device().Send({ChannelId, notification.Title.Text(), notification.Text.Text(), "icon_0", "icon_1",
                   FormatLocalTime(DeviceCalendar().LocalNow() + delay)});
}

void AndroidNotifications::CancelNotifications() {
    Device().CancelAllScheduled();
    Device().CancelAllDisplayed();
}

void NotificationsManager::OnCreate() { BecomeLastingInstance(*this, Instance()); }

void NotificationsManager::Start() {
    AndroidNotifications::RequestAuthorization();
    AndroidNotifications::CreateNotificationChannel();
}

void NotificationsManager::OnFocus(bool focused) {
    if (focused) {
        AndroidNotifications::CancelNotifications();
    } else {
        ScheduleNotifications();
    }
}

void NotificationsManager::ScheduleNotifications() const {
    for (const NotificationsGroup& group : notificationsGroups) {
        // Relies on Integer leaving out its upper bound, so that three reminders give 0, 1 or 2.
        const int pick = RandomNumbers().Integer(0, static_cast<int>(group.NotificationsData.size()));
        AndroidNotifications::ScheduleNotification(group.NotificationsData[pick], group.FireTime());
    }
}

}  // namespace romp
