#pragma once
// A notification channel for tests: it keeps the channels, the scheduled
// notifications (shown once due), what was shown and how often each kind of
// clearing was asked; the test sets the notification the application was
// opened from.

#include "engine/sdk/NotificationService.h"

#include <map>
#include <vector>

namespace engine {

class RecordingNotificationService : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    Id Schedule(const NotificationContent& content, const std::string& channelId) override;
    void Update(Id id, const NotificationContent& content, const std::string& channelId) override;
    bool IsScheduled(Id id) const override { return scheduled.contains(id); }
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override { ++displayedCancels; }
    std::optional<Id> OpenedFrom() const override;
    void ShowDue(TimePoint now) override;

    struct Entry {
        NotificationContent content;
        std::string channelId;
    };
    std::vector<NotificationChannel> channels{};
    std::map<Id, Entry> scheduled{};
    std::vector<Entry> shown{};
    std::vector<Id> updated{};
    int scheduledCancels = 0;
    int displayedCancels = 0;
    std::optional<Id> openedFrom{};
    mutable int openedFromReads = 0;

private:
    Id nextId_ = 1;
};

} // namespace engine
