#pragma once
// Base of the in-house analytics back ends: one operation per event the
// game sends; each does nothing unless a back end overrides it.

#include "online/AnalyticsBuilder.h"

#include <string>
#include <vector>

namespace online {

class AnalyticsType {
public:
    virtual ~AnalyticsType() = default;

    virtual void RegistrationCompleted(const AnalyticsBuilder& /*builder*/) {}
    virtual void SessionStart(const AnalyticsBuilder& /*builder*/) {}
    virtual void SessionEnd(const AnalyticsBuilder& /*builder*/) {}
    virtual void LogScreen(const AnalyticsBuilder& /*builder*/) {}
    virtual void CustomEvent(const std::string& /*eventName*/, int /*count*/,
                             const std::vector<std::string>& /*data*/) {}
    virtual void SetUserId(const std::string& /*userId*/) {}
};

} // namespace online
