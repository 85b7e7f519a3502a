#pragma once
// An in-house analytics back end for tests: each event it is given becomes
// a line of text ("screen MainMenu", "user u-1", ...), the builder's entries
// in key order.

#include "online/AnalyticsType.h"

#include <string>
#include <vector>

namespace online {

class RecordingAnalyticsType : public AnalyticsType {
public:
    // The lines go into the given list, which must outlive the back end.
    explicit RecordingAnalyticsType(std::vector<std::string>& lines) : lines_(lines) {}

    void RegistrationCompleted(const AnalyticsBuilder& builder) override { Add("registration", builder); }
    void SessionStart(const AnalyticsBuilder& builder) override { Add("session start", builder); }
    void SessionEnd(const AnalyticsBuilder& builder) override { Add("session end", builder); }
    void LogScreen(const AnalyticsBuilder& builder) override { Add("screen", builder); }
    void CustomEvent(const std::string& eventName, int count, const std::vector<std::string>& data) override;
    void SetUserId(const std::string& userId) override { lines_.push_back("user " + userId); }

private:
    void Add(const char* event, const AnalyticsBuilder& builder);

    std::vector<std::string>& lines_;
};

} // namespace online
