#pragma once
// Test helper: the match scene "InGame" on the test host, headless, through
// the real runtime, toolkit, renderer, physics and sound manager (a
// recording backend), with the app-wide services, an empty "MainMenu" to
// leave to, and a held match set through GameManager before the scene
// opens: seats of the given kinds on the shipped board (or a saved match),
// the match's random source seeded. An invariant checker watches every
// event of the match, subscribed before the screen. RunUntil's stall
// report names what the screen waits for.
//
//     MatchScreenHost screen({.seats = {Seat::Computer, Seat::Computer}, .seed = 3});
//     screen.Open();
//     EXPECT_TRUE(screen.RunUntil([&] { return screen.EndOfMatchShown(); }, 3600));

#include "core/testing/HeadlessHost.h"
#include "core/testing/HeadlessMatch.h"
#include "core/testing/InvariantChecker.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "engine/testhost/InterfaceProbe.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/UiSystem.h"
#include "match/GameViewController.h"
#include "popups/EndGamePopUp.h"
#include "scenes/GameSceneContext.h"
#include "scenes/testing/PlayedScreen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scenes {

struct MatchScreenOptions {
    // The seats in turn order (the seat colours red, yellow, green, gray);
    // none: no match is held and the screen makes its fallback match.
    std::vector<Seat> seats = {Seat::Computer, Seat::Computer};
    std::uint32_t seed = 1;
    // The rules; the shipped ones when none.
    std::optional<nlohmann::ordered_json> rules{};
    // The board; the shipped one when none.
    std::optional<nlohmann::ordered_json> board{};
    // A saved match to restore instead (seats and rules are not used).
    std::optional<nlohmann::ordered_json> saved{};
    int width = 1080;
    int height = 1920;
    bool checkInvariants = true;
};

class MatchScreenHost : public PlayedScreen {
public:
    explicit MatchScreenHost(MatchScreenOptions options = {});
    ~MatchScreenHost();

    // Sets the held match (before anything else subscribes, the checker),
    // then loads the match scene and runs its first frame (its start-up).
    void Open();

    engine::InterfaceProbe& Probe() override { return probe; }
    match::GameViewController& Screen() override;
    Game& GetGame() const;
    // The end-of-match dialog is shown.
    bool EndOfMatchShown();
    // Frames until the condition holds; the failure names what the screen
    // waits for, and a broken invariant or protocol fault ends the run.
    testing::AssertionResult RunUntil(const std::function<bool()>& condition, double maxGameSeconds) override;
    // The first broken invariant or protocol fault; empty while none.
    std::string Failure();

    // Draws the frame and writes it as <name>.png into the screenshots folder.
    engine::Screenshot Shoot(const std::string& name);
    // The window pixel of a canvas point.
    engine::Vector2 PixelOf(engine::Vector2 canvasPoint) const;

    static nlohmann::ordered_json ShippedRules();

    // Outlives the host, whose services write into it as they stop.
    engine::TemporaryFolder data;
    engine::TestHost host;
    engine::RecordingAudioBackend audio;
    std::unique_ptr<engine::RenderSurface> surface;
    engine::UiSystem ui{host.GetRuntime()};
    engine::InterfaceProbe probe{host, ui};
    GameSceneContext context;

private:
    void HoldMatch();

    MatchScreenOptions options_;
    // The source of the cash changes no event reports, for the checker.
    HeadlessHost reports_;
    std::unique_ptr<InvariantChecker> checker_;
    base::Event<engine::Scene&>::Connection sceneLoaded_;
    base::Event<Player&, std::int32_t>::Connection forwarded_;
    base::Event<engine::StallReport&>::Connection stallReporter_;
    // Found once the scene is open.
    engine::Ref<match::GameViewController> screen_;
    engine::Ref<popups::EndGamePopUp> endGame_;
};

} // namespace scenes
