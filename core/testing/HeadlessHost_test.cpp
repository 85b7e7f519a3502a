// Landings whose only announcement is no hand-back event of its own: the
// host must still hand the turn back to the engine, exactly once.
#include "core/testing/HeadlessHost.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/testing/EventRecorder.h"
#include "core/testing/MatchFixture.h"

namespace {

// The tiny board (testdata/README.md): 11 cornerFree, 12 taxSemaphore (red
// up to a sum of 4 pays the whole tax, 5 to 9 the green 0 percent).
TEST(HeadlessHostTest, EveryLandingIsHandedBackOnce) {
  struct Case {
    const char* name;
    int start;
    std::array<std::int32_t, 2> faces;
    std::int32_t taxesPot;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"free parking paying out", 8, {1, 2}, 100, {"onPlayerGainsMoney", "onStartTurnAfterMove"}},
      {"free parking paying nothing", 8, {1, 2}, 0, {"onNothingHappensFreeParking", "onStartTurnAfterMove"}},
      {"semaphore charging its tax", 9, {1, 2}, 0, {"onSemaphore", "onPayTax", "onStartTurnAfterMove"}},
      {"semaphore charging nothing", 5, {3, 4}, 0, {"onSemaphore", "onStartTurnAfterMove"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game::UnSuscribeEventFromGame();
    HeadlessHost host(1);
    const auto match = MatchFixture::NewMatch({.seats = {{"Ana"}, {"Bruno"}}, .cash = 1500, .seed = 1}, host);
    Game& game = *match;
    EventRecorder log;
    log.Watch(Game::onPlayerGainsMoney, "onPlayerGainsMoney");
    log.Watch(Game::onNothingHappensFreeParking, "onNothingHappensFreeParking");
    log.Watch(Game::onPayTax, "onPayTax");
    log.Watch(Game::onSemaphore, "onSemaphore");
    log.Watch(Game::onStartTurnAfterMove, "onStartTurnAfterMove");
    host.Attach(game);
    Player& ana = *game.GetPlayers()[0];
    ana.SetPosition(game.GetBoard()[static_cast<std::size_t>(c.start)].get());
    game.AddTaxPayed(c.taxesPot);

    host.GetProtocol().Throw(ana, c.faces);
    // Two frames: the landing's answer, then the hand-back (a person answers later).
    host.RunFrame();
    host.RunFrame();

    EXPECT_EQ(log.names, c.events);
    EXPECT_EQ(host.Failure(), "");
    host.Detach();
    Game::UnSuscribeEventFromGame();
  }
}

}  // namespace
