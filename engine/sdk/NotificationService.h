#pragma once
// The local-notification channel of the device as the notification manager
// uses it: channels, notifications scheduled for a time, whether one is
// still scheduled, and clearing the scheduled and the displayed ones.
// ShowDue, called once a frame, shows those whose time has come.

#include "engine/runtime/Clock.h"

#include <optional>
#include <string>

namespace engine {

enum class NotificationImportance { Low, Default, High };
enum class LockScreenVisibility { Secret, Private, Public };
enum class NotificationStyle { None, BigText };

struct NotificationChannel {
    std::string id{};
    std::string name{};
    NotificationImportance importance = NotificationImportance::Default;
    std::string description{};
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct NotificationContent {
    std::string title{};
    std::string text{};
    TimePoint fireTime{};
    NotificationStyle style = NotificationStyle::None;
    // Icon resource names of the build.
    std::string largeIcon{};
    std::string smallIcon{};
};

class NotificationService {
public:
    using Id = int;

    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification on the channel; its id.
    virtual Id Schedule(const NotificationContent& content, const std::string& channelId) = 0;
    // Replaces what a scheduled notification will show, and when.
    virtual void Update(Id id, const NotificationContent& content, const std::string& channelId) = 0;
    virtual bool IsScheduled(Id id) const = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    // The notification the application was opened from, when it was.
    virtual std::optional<Id> OpenedFrom() const = 0;
    virtual void ShowDue(TimePoint now) = 0;
};

} // namespace engine
