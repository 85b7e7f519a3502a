#pragma once
// The start-up scene's decision of when to open the main menu. With network
// reachability it waits for the remote values (the language table is one of
// them), then loads the language table and goes on at once. Without
// reachability, or when the remote values fail or are not there within the
// wait's bound, it loads the built-in or last-known table and goes on no
// sooner than five game seconds after the scene woke. Its subscriptions end
// with it.

#include "base/ConnectionBag.h"
#include "engine/runtime/Component.h"

namespace scenes {

class Splash : public engine::Component {
public:
    // The shortest showing on the offline path, in game seconds.
    static constexpr float kOfflineSeconds = 5;

    // remoteValuesWait: the longest wait for the remote values, in real seconds.
    explicit Splash(float remoteValuesWait) : remoteValuesWait_(remoteValuesWait) {}

    // Game seconds since the scene woke.
    float splashtime = 0;
    bool trackSplashTime = false;

    // The remote values arrived: the language table is loaded from them,
    // then the main menu opens.
    void OnMediatorDataArrived();
    // The table is loaded on the offline path: the main menu opens once
    // five game seconds have passed since the scene woke.
    void DelayedTravel();
    // Loads "MainMenu" (once).
    void CargarMainMenu();
    bool IsWaitingForRemoteValues() const { return waitingOnline_; }

    // Flushes the preferences, then starts the online or the offline path.
    void Awake() override;
    // Counts the showing time and keeps the bound on the online wait.
    void Update() override;
    void OnDestroy() override { connections_.Clear(); }

private:
    void GoOffline();

    float remoteValuesWait_;
    float waitedOnline_ = 0;
    bool waitingOnline_ = false;
    bool offline_ = false;
    bool leaving_ = false;
    base::ConnectionBag connections_;
};

} // namespace scenes
