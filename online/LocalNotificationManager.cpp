/*
 * Schedules, replaces and shows local notifications through the notification service. Awake
 * settles which copy is the instance, Start registers the channel, and Update asks the service
 * each frame to show what is due. The ids kept by type let a new request update one still waiting,
 * and regaining focus cancels whatever is scheduled.
 */
#include "online/LocalNotificationManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"
#include "online/SceneInstance.h"

namespace online {
namespace {

thread_local engine::Ref<LocalNotificationManager> storedInstance;

// Registration and scheduling both take the id from here, so a notification always names a channel
// under the id it was registered with. A value outside the enum also gets "DEFAULT".
std::string ChannelId(LocalNotificationChannel channel) {
    switch (channel) {
    case LocalNotificationChannel::DEFAULT:
        return "DEFAULT";
    }
    return "DEFAULT";
}

} // namespace

LocalNotificationManager* LocalNotificationManager::Instance() { return FindSceneInstance(storedInstance); }

void LocalNotificationManager::Awake() {
    // Instance() may have stored this very copy before its Awake ran, so only a different stored
    // instance makes this one a duplicate.
    if (storedInstance && storedInstance.Get() != this) {
        // Disabled at once, so that it never registers the channel.
        SetEnabled(false);
        GetObject().Destroy();
        return;
    }
    // Reached by the first copy to wake or by one already stored; storing it again changes
    // nothing.
    storedInstance.Reset(this);
    GetObject().MarkPersistent();
}

void LocalNotificationManager::AndroidManagerInitialization() {
    CrateAndroidNotificationChannel(LocalNotificationChannel::DEFAULT);
    // Which notification opened the application; nothing is done with it.
    static_cast<void>(service_.OpenedFrom());
    service_.CancelAllDisplayed();
}

void LocalNotificationManager::CrateAndroidNotificationChannel(LocalNotificationChannel channel) {
    const engine::NotificationChannel registered{.id = ChannelId(channel),
                                                 .name = "Default",
                                                 .importance = engine::NotificationImportance::High,
                                                 .description = "Generic notifications",
                                                 .lockScreenVisibility = engine::LockScreenVisibility::Public};
    service_.RegisterChannel(registered);
    // Keeps a copy of what was registered, by channel; registering the same channel again
    // overwrites the entry.
    androidChannels[channel] = registered;
}

void LocalNotificationManager::CrateAndroidNotification(LocalNotificationType type, LocalNotificationChannel channel,
                                                        const std::string& title, const std::string& description,
                                                        engine::TimePoint fireTime, engine::NotificationStyle style,
                                                        const std::string& largeIcon, const std::string& smallIcon) {
    const engine::NotificationContent content{.title = title,
                                              .text = description,
                                              .fireTime = fireTime,
                                              .style = style,
                                              .largeIcon = largeIcon,
                                              .smallIcon = smallIcon};
    const auto stored = notificationsId.find(type);
    // A stored id alone is not enough, because ids stay in the map after their notification is
    // shown or cancelled. For example, a second TEST request updates the first while it waits, but
    // after ResetNotifications it schedules a new one.
    if (stored != notificationsId.end() && service_.IsScheduled(stored->second)) {
        service_.Update(stored->second, content, ChannelId(channel));
        return;
    }
    // Adds the type's first id or overwrites the stale one, so each type has at most one id.
    notificationsId[type] = service_.Schedule(content, ChannelId(channel));
}

// The fire time comes from the same runtime clock that Update passes to ShowDue: scheduled at
// 12:00:00, it is due at 12:00:30.
void LocalNotificationManager::ScheduleTestNotification() {
    CrateAndroidNotification(
        LocalNotificationType::TEST, LocalNotificationChannel::DEFAULT, "Test",
        "This is a test notification in the big-text style: its body is long enough to need more than one line, so "
        "the notification shows it whole when it is expanded.",
        GetRuntime().GetClock().UtcNow() + kTestDelay, engine::NotificationStyle::BigText, "tomble_large",
        "small_default");
}

void LocalNotificationManager::Update() { service_.ShowDue(GetRuntime().GetClock().UtcNow()); }

void LocalNotificationManager::OnApplicationFocus(bool focused) {
    // Losing focus does nothing, so scheduled notifications stay pending while the application is
    // in the background. Gaining it cancels those of every type, including a test notification not
    // yet due.
    if (focused) ResetNotifications();
}

} // namespace online
