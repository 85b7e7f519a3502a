#pragma once
// The in-house analytics' CRM back end: it posts two records to the CRM
// service, the session record at every start (through WebConnector's queue)
// and the registration record (sent at once, its answer unread), each with
// the Basic client credential whatever the session, and keeps the user id
// for the next session record. The CRM's base address and the credential
// are KestroManager's settings; without either, or without the manager,
// nothing is sent. Failures are not reported to anyone.

#include "online/AnalyticsType.h"

#include <string>

namespace online {

class AnalyticsTypeBrisko : public AnalyticsType {
public:
    // The longest part of the session answer that is logged.
    static constexpr std::size_t kLoggedAnswerChars = 200;

    explicit AnalyticsTypeBrisko(std::string deviceId) : deviceId_(std::move(deviceId)) {}

    // Needs RegisteringTo, Game and Label: POST "register/create" {"user",
    // "device_id", "game" (the remote values' game id), "bundle_code" (the
    // bundle identifier), "bundle_version", "origin" (the Label)}.
    void RegistrationCompleted(const AnalyticsBuilder& builder) override;
    // Needs Game: POST "session/create" {"user", "device_id", "game",
    // "bundle_id", "platform", "bundle_code" (the app version),
    // "bundle_version"}; the answer is logged, shortened.
    void SessionStart(const AnalyticsBuilder& builder) override;
    void SetUserId(const std::string& id) override { userId = id; }

    std::string userId;

private:
    std::string deviceId_;
};

} // namespace online
