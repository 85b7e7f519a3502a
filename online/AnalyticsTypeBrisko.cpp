/*
 * Builds the two CRM records as JSON and posts them, each only when its builder holds the required
 * keys and the CRM is configured. Both take their address and headers from AddressOf, which reads
 * the settings of KestroManager at each call. They part at the sending: the registration goes
 * straight to the HTTP client, the session through WebConnector's queue.
 */
#include "online/AnalyticsTypeBrisko.h"

#include "engine/log/Log.h"
#include "online/AnswerFields.h"
#include "online/DynamicValues.h"
#include "online/KestroManager.h"
#include "online/VersionTracker.h"
#include "online/WebConnector.h"

#include <optional>

namespace online {
namespace {

struct CrmAddress {
    std::string url;
    engine::HttpHeaders headers;
};

// The record's address and headers; none while the CRM is not configured.
std::optional<CrmAddress> AddressOf(std::string_view record) {
    const KestroManager* manager = KestroManager::instance();
    if (!manager) return std::nullopt;
    const engine::ServiceSettings& settings = manager->Settings();
    if (!settings.crmUrl || !settings.clientCredential) return std::nullopt;
    // The two parts are joined without a separator, so the base address has to end in a slash:
    // ".../crm/" and "session/create" give ".../crm/session/create".
    return CrmAddress{*settings.crmUrl + std::string(record),
                      {{"Content-Type", "application/json"}, {"Authorization", "Basic " + *settings.clientCredential}}};
}

} // namespace

void AnalyticsTypeBrisko::RegistrationCompleted(const AnalyticsBuilder& builder) {
    // Game must be present although the body takes its game id from the remote values, not from
    // the builder.
    if (!builder.Assert({DataType::RegisteringTo, DataType::Game, DataType::Label})) return;
    const std::optional<CrmAddress> address = AddressOf("register/create");
    engine::HttpClient* http = KestroManager::instance() ? KestroManager::instance()->Http() : nullptr;
    if (!address || !http) return;
    const DynamicValues* values = DynamicValues::Instance();
    const VersionData version = VersionTracker::Data();
    Json body = Json::object();
    body["user"] = builder[DataType::RegisteringTo];
    body["device_id"] = deviceId_;
    // Without a DynamicValues the field is still sent, as an empty text.
    body["game"] = values ? values->GetGameId() : std::string();
    body["bundle_code"] = version.bundleIdentifier;
    body["bundle_version"] = version.bundleVersion;
    body["origin"] = builder[DataType::Label];
    http->Send({.url = address->url, .body = PrintJson(body), .headers = address->headers, .name = "CRM - Register"},
               [](const engine::HttpResponse&) {});
}

void AnalyticsTypeBrisko::SessionStart(const AnalyticsBuilder& builder) {
    if (!builder.Assert({DataType::Game})) return;
    const std::optional<CrmAddress> address = AddressOf("session/create");
    if (!address) return;
    const VersionData version = VersionTracker::Data();
    Json body = Json::object();
    // Empty until SetUserId is called. The body is built here, so an id set later does not change
    // a record already in the queue.
    body["user"] = userId;
    body["device_id"] = deviceId_;
    body["game"] = builder[DataType::Game];
    body["bundle_id"] = version.bundleIdentifier;
    body["platform"] = version.platform;
    // The registration puts the bundle identifier under this key, so code shared by the two
    // records must keep them apart.
    body["bundle_code"] = version.appVersion;
    body["bundle_version"] = version.bundleVersion;
    WebConnector::MakeCall({.url = address->url,
                            .postData = PrintJson(body),
                            .headers = address->headers,
                            .onResponse =
                                [](const std::string& response) {
                                    // substr leaves an answer of up to 200 characters whole; one
                                    // of 1000 is cut to its first 200.
                                    engine::Log::Error("Server Response to Start Session: " +
                                                       response.substr(0, kLoggedAnswerChars));
                                    return true;
                                },
                            .onFailure = [](const std::string&) {},
                            .name = "CRM - Session"});
}

} // namespace online
