/*
 * Drives the notification manager inside a test runtime and checks what reaches a recording
 * notification service. The fixture starts the runtime with an empty scene, hands the service to
 * the manager and runs one frame, so each test body begins after the manager's start-up work. From
 * there the tests call the manager, move the focus or the clock, run frames and compare the lists
 * and counters the service kept. Time passes on the test clock, not by real waiting.
 */
#include "online/LocalNotificationManager.h"

#include "engine/runtime/SceneObject.h"
#include "engine/sdk/testing/RecordingNotificationService.h"
#include "engine/testhost/TestHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace online {
namespace {

using namespace std::chrono_literals;

class LocalNotificationManagerTest : public ::testing::Test {
protected:
    // The service's opening value is set before the component exists, since the manager reads it
    // in its first frame. The closing RunFrame is what makes that frame happen; without it the
    // channel, the read and the cancel of displayed notifications would not be there for the tests
    // to see.
    LocalNotificationManagerTest() {
        host_.GetRuntime().AddScene("Splash", [](engine::Scene&) {});
        host_.Start();
        service_.openedFrom = 4;
        manager_ = &host_.GetRuntime().CreateObject("Notifications").AddComponent<LocalNotificationManager>(service_);
        host_.RunFrame();
    }

    engine::TimePoint Now() { return host_.GetRuntime().GetClock().UtcNow(); }

    engine::TestHost host_;
    engine::RecordingNotificationService service_;
    // Owned by its scene object, not by the fixture.
    LocalNotificationManager* manager_ = nullptr;
};

TEST_F(LocalNotificationManagerTest, AtItsFirstFrameItRegistersTheChannelReadsTheOpeningOneAndClearsTheDisplayed) {
    ASSERT_EQ(service_.channels.size(), 1u);
    const engine::NotificationChannel& channel = service_.channels[0];
    EXPECT_EQ(channel.id, "DEFAULT");
    EXPECT_EQ(channel.name, "Default");
    EXPECT_EQ(channel.importance, engine::NotificationImportance::High);
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.lockScreenVisibility, engine::LockScreenVisibility::Public);
    EXPECT_EQ(manager_->androidChannels.at(LocalNotificationChannel::DEFAULT).id, "DEFAULT");
    EXPECT_EQ(service_.openedFromReads, 1);
    EXPECT_EQ(service_.displayedCancels, 1);
    EXPECT_EQ(service_.scheduledCancels, 0);
    EXPECT_EQ(host_.GetLog().Count(engine::LogLevel::Error), 0);
}

TEST_F(LocalNotificationManagerTest, ANotificationOfAScheduledTypeReplacesItAndOneShownOrClearedIsScheduledAnew) {
    manager_->CrateAndroidNotification(LocalNotificationType::ENERGY_FULL, LocalNotificationChannel::DEFAULT, "Full",
                                       "Your energy is full", Now() + 60s, engine::NotificationStyle::None, "l", "s");
    manager_->CrateAndroidNotification(LocalNotificationType::ENERGY_FULL, LocalNotificationChannel::DEFAULT,
                                       "Full again", "Still full", Now() + 90s, engine::NotificationStyle::None, "l",
                                       "s");
    // The second call for the same type leaves one scheduled entry and adds that type's id to the
    // updated list: an update in place, not a second notification.
    ASSERT_EQ(service_.scheduled.size(), 1u);
    EXPECT_THAT(service_.updated,
                ::testing::ElementsAre(manager_->notificationsId.at(LocalNotificationType::ENERGY_FULL)));
    EXPECT_EQ(service_.scheduled.begin()->second.content.title, "Full again");

    host_.GetRuntime().SetApplicationFocused(false);
    host_.GetRuntime().SetApplicationFocused(true);
    EXPECT_EQ(service_.scheduledCancels, 1) << "regaining the focus cancels the scheduled ones";
    EXPECT_TRUE(service_.scheduled.empty());

    // With nothing scheduled any more, the same type takes the scheduling path again, so the
    // updated list keeps its one earlier entry.
    manager_->CrateAndroidNotification(LocalNotificationType::ENERGY_FULL, LocalNotificationChannel::DEFAULT, "New",
                                       "n", Now() + 60s, engine::NotificationStyle::None, "l", "s");
    EXPECT_EQ(service_.scheduled.size(), 1u) << "sent anew";
    EXPECT_EQ(service_.updated.size(), 1u);
}

TEST_F(LocalNotificationManagerTest, TheTestNotificationIsShownThirtySecondsLaterInTheBigTextStyle) {
    manager_->ScheduleTestNotification();
    // Both sides of the limit: nothing after 29 seconds, shown once the clock reaches 30.
    host_.GetClock().AdvanceSeconds(29);
    host_.RunFrame();
    EXPECT_TRUE(service_.shown.empty());
    host_.GetClock().AdvanceSeconds(1);
    host_.RunFrame();
    ASSERT_EQ(service_.shown.size(), 1u);
    EXPECT_EQ(service_.shown[0].content.title, "Test");
    EXPECT_EQ(service_.shown[0].content.style, engine::NotificationStyle::BigText);
    EXPECT_EQ(service_.shown[0].content.largeIcon, "tomble_large");
    EXPECT_EQ(service_.shown[0].content.smallIcon, "small_default");
    EXPECT_EQ(service_.shown[0].channelId, "DEFAULT");
}

TEST_F(LocalNotificationManagerTest, ASecondCopyDestroysItsObjectAndTheChannelIsRegisteredOnce) {
    engine::SceneObject& later = host_.GetRuntime().CreateObject("Notifications again");
    later.AddComponent<LocalNotificationManager>(service_);
    // Frames are needed for the second copy to start and for its destruction to take effect.
    host_.RunFrames(2);
    EXPECT_EQ(LocalNotificationManager::Instance(), manager_);
    EXPECT_EQ(host_.GetRuntime().FindObjectsOfType<LocalNotificationManager>().size(), 1u);
    EXPECT_EQ(service_.channels.size(), 1u);
}

} // namespace
} // namespace online
