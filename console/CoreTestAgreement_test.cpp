// The console carries out the host protocol as the headless host does: the
// same seats, match seed and dice give the same events in the same order,
// frame by frame, and the same match at the end.
#include "console/testing/ConsoleTestScene.h"

#include "app/ShippedDocuments.h"
#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "core/SeededRandom.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/testing/EventRecorder.h"
#include "core/testing/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace console {
namespace {

// What one host leaves behind for comparison. Cash is in seat order and owners in board order, so
// two runs compare element by element, and an unowned property counts as "-".
struct Played {
    std::vector<std::string> events;
    std::vector<std::int32_t> cash;
    std::vector<std::string> owners;
};

// Must run while the match is alive. Owners are stored as names because the two runs have separate
// player objects, whose pointers would never be equal.
void Note(const Game& match, Played& played) {
    for (const auto& player : match.GetPlayers()) played.cash.push_back(player->GetCash());
    for (const auto& tile : match.GetBoard())
        if (const ObtainableTile* property = tile->AsObtainable())
            played.owners.push_back(property->GetOwner() ? property->GetOwner()->GetName() : "-");
}

Played PlayOnTheHeadlessHost(int computers, std::uint32_t matchSeed, std::uint32_t hostSeed, int frames) {
    const app::ShippedDocuments documents{engine::Resources(ConsoleTestScene::ShippedAssets())};
    Game::Players seats;
    for (int i = 0; i < computers; ++i)
        seats.push_back(std::make_unique<IAPlayer>("ia" + std::to_string(i), CoreTestController::kSeatCash,
                                                   static_cast<std::int32_t>(ColorType::Red)));
    HeadlessHost host(hostSeed);
    // Declared outside the inner block so that the result outlives the match, which is destroyed
    // before the events are unsubscribed.
    Played played;
    {
        Game match(std::move(seats), documents.Load(app::ShippedDocuments::kBoard),
                   GameConfig(documents.Load(app::ShippedDocuments::kRules)), host,
                   std::make_unique<SeededRandom>(matchSeed));
        EventRecorder recorder;
        // Watching begins before StartGame, so the events of the start itself are recorded too.
        recorder.WatchAll();
        host.Attach(match);
        match.StartGame();
        for (int frame = 0; frame < frames && !host.MatchEnded(); ++frame) host.RunFrame();
        EXPECT_EQ(host.Failure(), "");
        played.events = recorder.names;
        Note(match, played);
        host.Detach();
    }
    // Game's events are static and are not tied to one match object, so this run drops its
    // subscriptions before the console run begins.
    Game::UnSuscribeEventFromGame();
    return played;
}

Played PlayOnTheConsole(int computers, std::uint32_t matchSeed, std::uint32_t hostSeed, int frames) {
    // The headless host's draws: its generator on the seed it is given.
    SeededRandom draws(hostSeed);
    // The recorder and the draws are declared before the scene, which holds references to them,
    // and are therefore destroyed after it.
    EventRecorder recorder;
    Played played;
    ConsoleTestScene scene({.matchSeed = matchSeed, .chance = &draws, .watch = [&](Game&) { recorder.WatchAll(); }});
    scene.OpenConsole(0, computers);
    // The console's first frame started the match and ran its first steps.
    for (int frame = 1; frame < frames && scene.Log().find("Ha finalizado el juego.") == std::string::npos; ++frame)
        scene.host.RunFrame();
    EXPECT_EQ(scene.Console().GetMatchHost()->Failure(), "");
    played.events = recorder.names;
    Note(scene.Match(), played);
    return played;
}

// Skips the common prefix, then prints five pairs from there. For {x, y} and {x, z} the index is 1
// and the text starts "y/z (end)/(end)"; a list that ran out shows "(end)".
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    std::string text = "first difference at event " + std::to_string(at) + ": ";
    for (std::size_t i = at; i < at + 5; ++i)
        text += (i < a.size() ? a[i] : "(end)") + "/" + (i < b.size() ? b[i] : "(end)") + " ";
    return text;
}

TEST(CoreTestAgreement, TheConsoleAndTheHeadlessHostPlayTheSameMatchFromTheSameSeedAndDice) {
    struct Line {
        int computers;
        std::uint32_t matchSeed;
        std::uint32_t hostSeed;
    };
    for (const Line& line : {Line{2, 3, 11}, Line{3, 8, 5}, Line{4, 21, 2}}) {
        SCOPED_TRACE(std::to_string(line.computers) + " computer players, seeds " + std::to_string(line.matchSeed) +
                     " and " + std::to_string(line.hostSeed));
        // Both hosts get the same frame budget. The console loop counts from 1 because opening the
        // console already used one frame.
        constexpr int kFrames = 1500;
        const Played headless = PlayOnTheHeadlessHost(line.computers, line.matchSeed, line.hostSeed, kFrames);
        const Played console = PlayOnTheConsole(line.computers, line.matchSeed, line.hostSeed, kFrames);
        // Two runs that stopped early could agree with almost nothing compared, so a minimum
        // length is required first.
        EXPECT_GT(headless.events.size(), 500u) << "a long stretch of the match was played";
        EXPECT_EQ(console.events, headless.events) << FirstDifference(console.events, headless.events);
        EXPECT_EQ(console.cash, headless.cash);
        EXPECT_EQ(console.owners, headless.owners);
    }
}

} // namespace
} // namespace console
