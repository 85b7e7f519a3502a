/*
 * Keeps scheduled notifications in a map and hands them to libnotify once they are due. Schedule
 * and Update only change the map; ShowDue, given the current time, moves due entries out of it,
 * and those shown successfully are kept in displayed_ so that they can be closed later.
 */
#include "engine/sdk/LibnotifyNotifications.h"

#include "engine/log/Log.h"

#include <libnotify/notify.h>

namespace engine {

LibnotifyNotifications::LibnotifyNotifications(const std::string& applicationName) {
    // The server query runs only if the library initialised, and it is the step that needs a
    // running service to answer.
    reachable_ = notify_init(applicationName.c_str()) && notify_get_server_info(nullptr, nullptr, nullptr, nullptr);
    if (!reachable_) Log::Warning("Notifications: no notification service answers; notifications are skipped");
}

LibnotifyNotifications::~LibnotifyNotifications() {
    // Each entry owns one reference, released before the library shuts down.
    for (NotifyNotification* shown : displayed_) g_object_unref(shown);
    if (notify_is_initted()) notify_uninit();
}

void LibnotifyNotifications::RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }

NotificationService::Id LibnotifyNotifications::Schedule(const NotificationContent& content,
                                                         const std::string& channelId) {
    // Ids count up from 1 and are not reused, so an id kept after its notification was shown finds
    // nothing.
    const Id id = nextId_++;
    scheduled_[id] = {content, channelId};
    return id;
}

void LibnotifyNotifications::Update(Id id, const NotificationContent& content, const std::string& channelId) {
    const auto found = scheduled_.find(id);
    // An id already shown or cancelled is ignored, not scheduled again.
    if (found != scheduled_.end()) found->second = {content, channelId};
}

void LibnotifyNotifications::CancelAllDisplayed() {
    for (NotifyNotification* shown : displayed_) {
        notify_notification_close(shown, nullptr);
        g_object_unref(shown);
    }
    displayed_.clear();
}

void LibnotifyNotifications::ShowDue(TimePoint now) {
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        // A fire time equal to now counts as due.
        if (it->second.content.fireTime > now) {
            ++it;
            continue;
        }
        // Without a service the entry is still erased, so it stops counting as scheduled.
        if (reachable_) Show(it->second);
        it = scheduled_.erase(it);
    }
}

void LibnotifyNotifications::Show(const Scheduled& notification) {
    NotifyNotification* shown =
        notify_notification_new(notification.content.title.c_str(), notification.content.text.c_str(), nullptr);
    const auto channel = channels_.find(notification.channelId);
    // An unregistered channel gets normal urgency, as do Default and High.
    const bool low = channel != channels_.end() && channel->second.importance == NotificationImportance::Low;
    notify_notification_set_urgency(shown, low ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);
    GError* error = nullptr;
    if (notify_notification_show(shown, &error)) {
        displayed_.push_back(shown);
        return;
    }
    Log::Warning("Notifications: a notification could not be shown");
    if (error) g_error_free(error);
    g_object_unref(shown);
}

} // namespace engine
