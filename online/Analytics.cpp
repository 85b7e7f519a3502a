/*
 * Holds the one facade and turns each static event call into a loop over its back ends. Init must
 * come first: until then, and again after Shutdown, such a call finds no facade and does nothing.
 */
#include "online/Analytics.h"

#include "online/AnalyticsTypeBrisko.h"
#include "online/AnalyticsTypeSdk.h"

namespace online {
namespace {

// One per thread: a call made on another thread finds no facade there and is dropped.
thread_local std::unique_ptr<Analytics> facade;

} // namespace

Analytics::Analytics(const std::string& deviceId) {
    AnaliticsTypes.push_back(std::make_unique<AnalyticsTypeBrisko>(deviceId));
    AnaliticsTypes.push_back(std::make_unique<AnalyticsTypeSdk>());
}

void Analytics::Init(const std::string& deviceId) {
    // A second Init keeps the facade with its first device identifier and raises nothing.
    if (facade) return;
    facade.reset(new Analytics(deviceId));
    // Raised after the facade is stored, so that a listener can already use Get().
    onAnalyticsInstanceCreated.Raise();
}

Analytics* Analytics::Get() { return facade.get(); }

void Analytics::Shutdown() { facade.reset(); }

template <typename Call>
void Analytics::ForEachType(Call call) {
    if (!facade) return;
    for (const std::unique_ptr<AnalyticsType>& type : facade->AnaliticsTypes) call(*type);
}

void Analytics::RegistrationCompleted(const AnalyticsBuilder& builder) {
    ForEachType([&](AnalyticsType& type) { type.RegistrationCompleted(builder); });
}

void Analytics::SessionStart(const AnalyticsBuilder& builder) {
    ForEachType([&](AnalyticsType& type) { type.SessionStart(builder); });
}

void Analytics::SessionEnd(const AnalyticsBuilder& builder) {
    ForEachType([&](AnalyticsType& type) { type.SessionEnd(builder); });
}

void Analytics::LogScreen(const AnalyticsBuilder& builder) {
    ForEachType([&](AnalyticsType& type) { type.LogScreen(builder); });
}

void Analytics::CustomEvent(const std::string& eventName, int count, const std::vector<std::string>& data) {
    ForEachType([&](AnalyticsType& type) { type.CustomEvent(eventName, count, data); });
}

void Analytics::SetUserId(const std::string& userId) {
    ForEachType([&](AnalyticsType& type) { type.SetUserId(userId); });
}

} // namespace online
