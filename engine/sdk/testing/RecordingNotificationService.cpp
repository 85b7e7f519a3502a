/*
 * Scheduled notifications sit in a map under ids counted up from 1; showing the due ones moves
 * them to a list the test can read, while cancelling drops them.
 */
#include "engine/sdk/testing/RecordingNotificationService.h"

namespace engine {

NotificationService::Id RecordingNotificationService::Schedule(const NotificationContent& content,
                                                               const std::string& channelId) {
    const Id id = nextId_++;
    scheduled[id] = {content, channelId};
    return id;
}

void RecordingNotificationService::Update(Id id, const NotificationContent& content, const std::string& channelId) {
    updated.push_back(id);
    // An id that is no longer scheduled, such as one already shown, gets a new entry here.
    scheduled[id] = {content, channelId};
}

void RecordingNotificationService::CancelAllScheduled() {
    ++scheduledCancels;
    scheduled.clear();
}

std::optional<NotificationService::Id> RecordingNotificationService::OpenedFrom() const {
    ++openedFromReads;
    return openedFrom;
}

void RecordingNotificationService::ShowDue(TimePoint now) {
    for (auto it = scheduled.begin(); it != scheduled.end();) {
        // A fire time equal to now counts as due.
        if (it->second.content.fireTime > now) {
            ++it;
            continue;
        }
        shown.push_back(it->second);
        it = scheduled.erase(it);
    }
}

} // namespace engine
