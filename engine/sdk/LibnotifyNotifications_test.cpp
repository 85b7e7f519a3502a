// These tests run with no notification service reachable (the test
// environment points D-Bus at nothing), as on a desktop without one.
#include "engine/sdk/LibnotifyNotifications.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A fixed instant, midnight UTC, so that the tests choose every time themselves and do not depend
// on the real clock.
const TimePoint kNow = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};

TEST(LibnotifyNotifications, WithNoNotificationServiceTheyAreSkippedWithOneWarning) {
    // Created before the notifications because the one expected warning comes from their
    // constructor.
    LogCapture log;
    LibnotifyNotifications notifications("Ronda tests");
    EXPECT_FALSE(notifications.IsReachable());
    notifications.RegisterChannel({.id = "DEFAULT", .name = "Default", .importance = NotificationImportance::High});
    const auto first = notifications.Schedule({.title = "A", .text = "a", .fireTime = kNow}, "DEFAULT");
    const auto second = notifications.Schedule({.title = "B", .text = "b", .fireTime = kNow + 1s}, "DEFAULT");

    // Both fire times, kNow and kNow + 1s, have passed, so one call removes both entries although
    // neither can be shown.
    notifications.ShowDue(kNow + 2s);
    // Nothing was displayed, so this also covers clearing an empty list.
    notifications.CancelAllDisplayed();

    EXPECT_FALSE(notifications.IsScheduled(first));
    EXPECT_FALSE(notifications.IsScheduled(second));
    // Still the constructor's warning alone: the two skipped notifications add none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no notification service answers"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(LibnotifyNotifications, ANotificationWaitsUntilItsTimeCanBeMovedAndIsClearedWithTheScheduledOnes) {
    LibnotifyNotifications notifications("Ronda tests");
    const auto id = notifications.Schedule({.title = "Full", .fireTime = kNow + 30s}, "DEFAULT");
    // One second early, so the entry has to stay.
    notifications.ShowDue(kNow + 29s);
    EXPECT_TRUE(notifications.IsScheduled(id));

    notifications.Update(id, {.title = "Full", .fireTime = kNow + 60s}, "DEFAULT");
    // At 45 seconds the first time (30) has passed but the new one (60) has not; had Update
    // changed nothing, the entry would be gone.
    notifications.ShowDue(kNow + 45s);
    EXPECT_TRUE(notifications.IsScheduled(id)) << "moved later";

    notifications.CancelAllScheduled();
    EXPECT_FALSE(notifications.IsScheduled(id));
    EXPECT_FALSE(notifications.OpenedFrom());
}

} // namespace
} // namespace engine
