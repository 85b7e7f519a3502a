#pragma once
// The desktop's notifications through libnotify (the desktop's notification
// service over D-Bus). The desktop schedules nothing itself, so scheduled
// notifications wait here and are shown by ShowDue once due, while the game
// runs. When no notification service answers at start, one warning says so
// and notifications are skipped. Icons are the build's resource names,
// which the desktop does not have: notifications show without them. The
// application is never opened from a notification.

#include "engine/sdk/NotificationService.h"

#include <map>
#include <string>
#include <vector>

typedef struct _NotifyNotification NotifyNotification; // as libnotify declares it

namespace engine {

class LibnotifyNotifications : public NotificationService {
public:
    explicit LibnotifyNotifications(const std::string& applicationName);
    ~LibnotifyNotifications() override;
    LibnotifyNotifications(const LibnotifyNotifications&) = delete;
    LibnotifyNotifications& operator=(const LibnotifyNotifications&) = delete;

    // Whether a notification service answered at start.
    bool IsReachable() const { return reachable_; }

    void RegisterChannel(const NotificationChannel& channel) override;
    Id Schedule(const NotificationContent& content, const std::string& channelId) override;
    void Update(Id id, const NotificationContent& content, const std::string& channelId) override;
    bool IsScheduled(Id id) const override { return scheduled_.contains(id); }
    void CancelAllScheduled() override { scheduled_.clear(); }
    void CancelAllDisplayed() override;
    std::optional<Id> OpenedFrom() const override { return std::nullopt; }
    void ShowDue(TimePoint now) override;

private:
    struct Scheduled {
        NotificationContent content;
        std::string channelId;
    };
    void Show(const Scheduled& notification);

    bool reachable_ = false;
    Id nextId_ = 1;
    std::map<std::string, NotificationChannel> channels_;
    std::map<Id, Scheduled> scheduled_;
    std::vector<NotifyNotification*> displayed_;
};

} // namespace engine
