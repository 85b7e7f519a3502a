#pragma once
// The application's local notifications: at its first frame it registers
// the one channel ("DEFAULT", "Default", high importance, "Generic
// notifications", shown on the lock screen), reads which notification opened
// the application (nothing is done with it) and clears the displayed
// notifications; whenever the application regains focus it cancels the
// scheduled ones. A notification of a type replaces the one of that type
// still scheduled. The first copy to wake is the instance for the whole run;
// a later one destroys its own object.

#include "engine/runtime/Component.h"
#include "engine/sdk/NotificationService.h"

#include <chrono>
#include <map>
#include <string>

namespace online {

enum class LocalNotificationType { ENERGY_FULL = 0, TEST = 1 };
enum class LocalNotificationChannel { DEFAULT = 0 };

class LocalNotificationManager : public engine::Component {
public:
    static constexpr std::chrono::seconds kTestDelay{30};

    // Not owned; must outlive the manager.
    explicit LocalNotificationManager(engine::NotificationService& service) : service_(service) {}

    // The stored instance; when none is stored, the LocalNotificationManager
    // of the loaded scenes, stored and kept across scene loads. Null when none.
    static LocalNotificationManager* Instance();

    void CrateAndroidNotification(LocalNotificationType type, LocalNotificationChannel channel,
                                  const std::string& title, const std::string& description, engine::TimePoint fireTime,
                                  engine::NotificationStyle style, const std::string& largeIcon,
                                  const std::string& smallIcon);
    // A TEST notification 30 s from now in the big-text style.
    void ScheduleTestNotification();
    void ResetNotifications() { service_.CancelAllScheduled(); }

    std::map<LocalNotificationType, engine::NotificationService::Id> notificationsId;
    std::map<LocalNotificationChannel, engine::NotificationChannel> androidChannels;

    void Awake() override;
    void Start() override { AndroidManagerInitialization(); }
    // Shows the notifications that are due.
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void AndroidManagerInitialization();
    void CrateAndroidNotificationChannel(LocalNotificationChannel channel);

    engine::NotificationService& service_;
};

} // namespace online
