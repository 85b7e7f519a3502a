#pragma once
// The in-house analytics: a class-wide facade that passes each event to
// every back end in its list, in order: AnalyticsTypeBrisko (the CRM
// records) first, AnalyticsTypeSdk second. Only the session start and a
// completed registration reach the network; the user id is kept for the
// next session record; screens, the session end and custom events go
// nowhere. Created by the analytics facade's component and kept for the run.

#include "base/Event.h"
#include "online/AnalyticsBuilder.h"
#include "online/AnalyticsType.h"

#include <memory>
#include <string>
#include <vector>

namespace online {

class Analytics {
public:
    // Creates the facade when it does not exist; the device identifier goes
    // into the CRM records.
    static void Init(const std::string& deviceId);
    // The facade, or null before Init.
    static Analytics* Get();
    // Drops the facade (between tests).
    static void Shutdown();

    static void RegistrationCompleted(const AnalyticsBuilder& builder);
    static void SessionStart(const AnalyticsBuilder& builder);
    static void SessionEnd(const AnalyticsBuilder& builder);
    static void LogScreen(const AnalyticsBuilder& builder);
    static void CustomEvent(const std::string& eventName, int count, const std::vector<std::string>& data);
    static void SetUserId(const std::string& userId);

    static inline thread_local base::Event<> onAnalyticsInstanceCreated;

    std::vector<std::unique_ptr<AnalyticsType>> AnaliticsTypes;

private:
    explicit Analytics(const std::string& deviceId);
    template <typename Call>
    static void ForEachType(Call call);
};

} // namespace online
