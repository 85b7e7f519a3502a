#pragma once
// The one way the game reports what happens. Match milestones, the start of
// a new match, pauses and resumes go to the analytics SDK as design events
// and one resource event; the session start and end, screen changes, the
// user id, registrations and custom events go to the in-house analytics
// (Analytics), which sends the CRM records. The first copy to wake is the
// instance for the whole run; a later one destroys its own object. Main
// thread only.

#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Scene.h"
#include "engine/sdk/AnalyticsSdk.h"

#include <string>
#include <string_view>
#include <vector>

namespace online {

struct AnalyticsManagerOptions {
    // Not owned; must outlive the manager. None: the SDK's events are dropped.
    engine::AnalyticsSdk* sdk = nullptr;
    // The installation's identifier, sent in the CRM records.
    std::string deviceId{};
};

class AnalyticsManager : public engine::Component {
public:
    static constexpr std::string_view kSplashScene = "Splash";
    static constexpr std::string_view kEnterBackground = "Enter Background";

    explicit AnalyticsManager(AnalyticsManagerOptions options = {});

    // The stored instance; when none is stored, the AnalyticsManager of the
    // loaded scenes, stored and kept across scene loads. Null when none.
    static AnalyticsManager* instance();

    // The resource event of a new match: a sink of 1 "Energy", item type
    // "Starting", item id "Start Game".
    void StartGameEvent();
    // 1 "Match:Start", 2 "Match:Quit", 3 "Match:Resume", 4 "Match:Pause",
    // 5 "Match:End"; any other type sends nothing.
    void MatchEvent(int type);
    void SetUserId(const std::string& userId);
    void SendCustomEvent(const std::string& eventName, int count, const std::vector<std::string>& data);
    // The in-house registration event for the logged-in user; with nobody
    // logged in, one error line and nothing is sent.
    void RegistrationComplete();

    static inline thread_local base::Event<> onAnalyticsManagerInstanceCreated;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { sceneLoaded_.Reset(); }
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // The local date and time in the game's date format.
    std::string Now() const;

    engine::AnalyticsSdk* sdk_;
    std::string deviceId_;
    base::Event<engine::Scene&>::Connection sceneLoaded_;
};

} // namespace online
