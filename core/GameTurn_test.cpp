/*
 * Plays short matches on a sixteen-tile board to check how a turn runs: throw, walk, landing, end
 * of turn, hand-over, automatic auction and resuming. A test builds a match, arranges seats, jail
 * turns or the moved flag by hand, drives Game, and often compares the events heard with an exact
 * ordered list. The events belong to the Game class and not to one match, so the loops that watch
 * through the log clear them after each case. The moved flag is the gate between steps: ThrowDice
 * needs it clear and EndTurn needs it set, which is why so many tests force it.
 */
#include <gtest/gtest.h>

#include "core/Actions/CardActions/CardAction.h"
#include "core/Auction.h"
#include "core/Cards/Card.h"
#include "core/Cards/ObtainableCard.h"
#include "core/testing/MatchTest.h"

namespace {

using Json = DocumentReader::Json;

// Build must come first in a test, since game and the seats behind P(n) belong to the match it
// makes. A test may call it again for a fresh match; references taken from the earlier match must
// not be used after that.
class GameTurnTest : public MatchTest {};

// StartGame assigns the phase after raising both events, so a listener still sees the earlier
// phase. The phase checked here is the one left once the call has returned.
TEST_F(GameTurnTest, StartGameAnnouncesTheMatchThenTheFirstTurn) {
  Build();
  log.WatchAll();
  game->StartGame();
  EXPECT_EQ(log.names, (std::vector<std::string>{"onStartGame", "onStartTurnBeforeMove"}));
  EXPECT_EQ(game->GetGameState(), GameState::StartTurnBeforeMove);
  EXPECT_EQ(&game->GetActualPlayer(), &game->GetCurrentPlayer());
}

TEST_F(GameTurnTest, ThrowsByFacesJailStateAndDoubles) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> faces;
    std::int32_t jailedTurns;  // before the throw
    int start;
    // The moved flag expected after the throw; false means the player may throw again.
    bool moved;
    std::int32_t jailedAfter;
    std::string position;
    // Doubles counted in this turn. A free double raises it, a double thrown from jail does not.
    std::int32_t doubles;
    std::vector<std::string> events;
  };
  // Jail is tile 6. A jailed 3 and 3 walks to 12, yet sets the moved flag and leaves the doubles
  // at 0, so it earns no further throw. With 1 jailed turn left, 1 and 2 bring the count to 0 and
  // the player walks to 9; with 3 left it falls to 2 and he stays. A lone 4 is a double because
  // every face equals the first.
  const Case cases[] = {
      {"plain throw walks", {3, 4}, 0, 0, true, 0, "streetB1", 0, {"onEmptyObtainable"}},
      {"free double throws again", {2, 2}, 0, 0, false, 0, "taxPlain", 1, {"onPayTax"}},
      {"jailed, no double, stays", {1, 2}, 3, 6, true, 2, "cornerJail", 0, {"onFailedToExitJail"}},
      {"last jailed turn walks", {1, 2}, 1, 6, true, 0, "streetB3", 0, {"onEmptyObtainable"}},
      {"jailed double frees and walks", {3, 3}, 2, 6, true, 0, "taxSemaphore", 0, {"onSuccessToExitJail", "onSemaphore"}},
      {"single die is a double", {4}, 0, 0, false, 0, "taxPlain", 1, {"onPayTax"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    Player& p = P(0);
    Place(p, c.start);
    p.SetJailed(c.jailedTurns);
    log.Reset();
    log.Watch(Game::onEmptyObtainable, "onEmptyObtainable");
    log.Watch(Game::onPayTax, "onPayTax");
    log.Watch(Game::onFailedToExitJail, "onFailedToExitJail");
    log.Watch(Game::onSuccessToExitJail, "onSuccessToExitJail");
    log.Watch(Game::onSemaphore, "onSemaphore");
    EXPECT_TRUE(Throw(p, c.faces));
    EXPECT_EQ(game->ActualPlayerHasMoved(), c.moved);
    EXPECT_EQ(p.GetJailedTurns(), c.jailedAfter);
    EXPECT_EQ(p.GetPosition()->GetId(), c.position);
    EXPECT_EQ(game->GetAmountTurnsPlayedByActualPlayer(), c.doubles);
    EXPECT_EQ(log.names, c.events);
    // The listeners would outlive this match, so they are dropped before the next case connects
    // its own.
    Game::UnSuscribeEventFromGame();
  }
}

// ThrowDice stores the sum before its first test, so even a refused throw changes what
// GetActualDices returns. Position, moved flag and events must stay as they were.
TEST_F(GameTurnTest, RefusedThrowKeepsOnlyItsSum) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> faces;
    int thrower;
    bool movedBefore;
    std::int32_t sum;
  };
  // The sum 1 is below minDice and 13 is above maxDice. Both rows with 7 pass the range test and
  // are refused for the seat or for the moved flag. An empty throw reads as sum 0 and is refused
  // before anything else.
  const Case cases[] = {
      {"sum 1", {1}, 0, false, 1},
      {"sum 13", {6, 7}, 0, false, 13},
      {"not on turn", {3, 4}, 1, false, 7},
      {"already moved", {3, 4}, 0, true, 7},
      {"no faces", {}, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    game->SetActualPlayerMoved(c.movedBefore);
    log.Reset();
    log.WatchAll();
    EXPECT_FALSE(Throw(P(c.thrower), c.faces));
    EXPECT_EQ(game->GetActualDices(), c.sum);
    EXPECT_EQ(P(c.thrower).GetPosition()->GetId(), "cornerStart");
    EXPECT_EQ(game->ActualPlayerHasMoved(), c.movedBefore);
    EXPECT_TRUE(log.names.empty());
    Game::UnSuscribeEventFromGame();
  }
}

// The limit is the number of doubles that still walk. With limit 2 the count goes to 1 and 2 on
// walking throws; the third double makes it 3, above 2, and the player is jailed before any tile
// is visited.
TEST_F(GameTurnTest, TheDoubleAboveTheLimitJailsWithoutWalking) {
  struct Case {
    std::int32_t limit;
  };
  for (Case c : {Case{2}, Case{3}}) {
    SCOPED_TRACE(c.limit);
    Build(2, [&](Json& rules) { rules["maxTurnsOfDoubleDice"] = c.limit; });
    Player& p = P(0);
    log.Reset();
    log.Watch(Game::onJailed, "onJailed");
    log.Watch(Game::onJailedForDoubleDice, "onJailedForDoubleDice");
    for (std::int32_t i = 0; i < c.limit; ++i) {
      // Going back to 0 makes every allowed double of 1 and 1 land on tile 2, so one expected
      // position serves the whole loop.
      Place(p, 0);
      ASSERT_TRUE(Throw(p, {1, 1}));
      EXPECT_FALSE(game->ActualPlayerHasMoved());
      EXPECT_EQ(p.GetPosition()->GetId(), "cardTile0");
    }
    Place(p, 0);
    ASSERT_TRUE(Throw(p, {1, 1}));
    EXPECT_TRUE(game->ActualPlayerHasMoved());
    EXPECT_EQ(p.GetPosition()->GetId(), "cornerJail");
    EXPECT_EQ(p.GetJailedTurns(), 3);
    // onJailed is watched to show that it stays silent here: a jailing for doubles is announced by
    // its own event alone.
    EXPECT_EQ(log.names, std::vector<std::string>{"onJailedForDoubleDice"});
    Game::UnSuscribeEventFromGame();
  }
}

TEST_F(GameTurnTest, PassingTheStartPaysTheSalaryAndStoppingOnItTheLandingSalary) {
  Build();
  Player& p = P(0);
  std::vector<std::pair<std::string, std::int32_t>> paid;
  auto passed = Game::onPaySalary.Connect([&](Player&, std::int32_t salary) { paid.emplace_back("pass", salary); });
  auto landed = Game::onPaySalaryLanded.Connect([&](Player&, std::int32_t salary) { paid.emplace_back("land", salary); });
  Place(p, 14);
  ASSERT_TRUE(Throw(p, {1, 2}));  // passes 15 and 0, stops on 1
  EXPECT_EQ(p.GetPosition()->GetId(), "streetA1");
  // The starting cash of 1500 plus one salary of 200 for passing tile 0; stopping on the unowned
  // street costs nothing by itself.
  EXPECT_EQ(p.GetCash(), 1700);
  // The first throw was no double and set the moved flag, so the second would be refused without
  // this.
  game->SetActualPlayerMoved(false);
  Place(p, 12);
  ASSERT_TRUE(Throw(p, {1, 3}));  // stops on 0
  EXPECT_EQ(p.GetPosition()->GetId(), "cornerStart");
  EXPECT_EQ(paid, (std::vector<std::pair<std::string, std::int32_t>>{{"pass", 200}, {"land", 200}}));
}

// Walks of a lap or more check that WalkPast jumps from one acting tile to the next without
// missing or repeating one, and that the tile of the last step is landed on, not passed.
TEST_F(GameTurnTest, AWalkVisitsEveryPassedSalaryTileAndLandsOnTheLastStep) {
  // Boards: "tiny" has its salary tile at 0; "none" has none; "two" has another at 11.
  auto edited = [](const std::string& variant) {
    Json board = LoadFixture("TinyBoard.json");
    if (variant == "none") board["tiles"][0] = {{"id", "cornerStart"}, {"type", 4}, {"image", "x"}, {"title", "x"}};
    if (variant == "two")
      board["tiles"][11] = {{"id", "cornerFree"}, {"type", 0}, {"image", "x"}, {"title", "x"}, {"salary", 200}};
    return board;
  };
  struct Case {
    const char* board;
    int start;
    std::int32_t steps;
    std::vector<std::string> paid;
    const char* last;
  };
  // From 14 by 19 on "tiny": the gap to tile 0 is 2, leaving 17; the next gap is 16, leaving 1, so
  // there are two passes and a stop on 1. From 12 by 20 the first gap leaves exactly 16, which is
  // not less than the steps left, so tile 0 is landed on. On "two", 11 by 32 uses gaps 5, 11 and
  // 5, and the last 11 steps land on 11.
  const Case cases[] = {
      {"tiny", 14, 19, {"pass", "pass"}, "streetA1"},
      {"tiny", 12, 20, {"pass", "land"}, "cornerStart"},
      {"tiny", 0, 16, {"land"}, "cornerStart"},
      {"tiny", 0, 10, {}, "companyDice"},
      {"none", 14, 19, {}, "streetA1"},
      {"two", 10, 9, {"pass", "pass"}, "streetA2"},
      {"two", 0, 16, {"pass", "land"}, "cornerStart"},
      {"two", 11, 32, {"pass", "pass", "pass", "land"}, "cornerFree"},
  };
  for (const Case& c : cases) {
    Build(2, {}, edited(c.board));
    Player& p = P(0);
    std::vector<std::string> paid;
    auto passed = Game::onPaySalary.Connect([&](Player&, std::int32_t) { paid.emplace_back("pass"); });
    auto landed = Game::onPaySalaryLanded.Connect([&](Player&, std::int32_t) { paid.emplace_back("land"); });
    Place(p, c.start);
    // CardMove has no upper bound on the steps, while a throw of more than maxDice would be
    // refused, so the long walks have to go this way.
    game->CardMove(p, c.steps);
    EXPECT_EQ(paid, c.paid) << c.board << " from " << c.start << " by " << c.steps;
    EXPECT_EQ(p.GetPosition()->GetId(), c.last) << c.board << " from " << c.start << " by " << c.steps;
  }
}

TEST_F(GameTurnTest, TheGoToJailCornerJailsOnlyWhenStoppedOn) {
  Build();
  Player& p = P(0);
  Place(p, 13);
  ASSERT_TRUE(Throw(p, {1, 3}));  // passes 14, 15, 0; stops on 1
  EXPECT_FALSE(p.IsJailed());
  EXPECT_EQ(p.GetPosition()->GetId(), "streetA1");

  // The first throw was no double, so the flag must be cleared before the same player can throw
  // again.
  game->SetActualPlayerMoved(false);
  Place(p, 12);
  log.Watch(Game::onJailed, "onJailed");
  ASSERT_TRUE(Throw(p, {1, 2}));
  // The corner is tile 15, but the player ends in jail: the landing action places him, and Move
  // skips SetPosition for a jailed mover so as not to put him back on the corner.
  EXPECT_EQ(p.GetPosition()->GetId(), "cornerJail");
  EXPECT_EQ(p.GetJailedTurns(), 3);
  EXPECT_TRUE(game->ActualPlayerHasMoved());
  EXPECT_EQ(log.names, std::vector<std::string>{"onJailed"});
}

// Guards the rule that a walk keeps hold of its own mover. If Move looked up the actual player
// after the landing, it would set the position of seat 1, who is on turn by then.
TEST_F(GameTurnTest, AHostThatEndsTheTurnInsideTheLandingMovesOnlyTheThrower) {
  Build();
  Player& thrower = P(0);
  // EndTurn is accepted here because ThrowDice sets the moved flag before the walk starts, not
  // after it.
  auto endTurn = Game::onJailed.Connect([&](Player&) { game->EndTurn(); });
  Place(thrower, 12);
  ASSERT_TRUE(Throw(thrower, {1, 2}));
  EXPECT_EQ(&game->GetActualPlayer(), &P(1));
  EXPECT_EQ(thrower.GetPosition()->GetId(), "cornerJail");
  EXPECT_EQ(P(1).GetPosition()->GetId(), "cornerStart");
}

TEST_F(GameTurnTest, ACardMoveLandsLikeAThrow) {
  Build();
  Player& p = P(0);
  Place(p, 13);
  // From 13 by 2 stops on the corner at 15, whose action runs just as it does after a throw.
  game->CardMove(p, 2);
  EXPECT_EQ(p.GetPosition()->GetId(), "cornerJail");
  EXPECT_TRUE(p.IsJailed());

  p.SetJailed(0);
  Place(p, 4);
  // Zero or negative steps leave the player where he is: Walk returns his own tile and runs no
  // action, so -3 does not walk backwards.
  game->CardMove(p, 0);
  EXPECT_EQ(p.GetPosition()->GetId(), "taxPlain");
  game->CardMove(p, -3);
  EXPECT_EQ(p.GetPosition()->GetId(), "taxPlain");
}

// The refill is lazy. Two draws empty the deck and leave both cards in the discard pile; the piles
// are swapped and shuffled only when the third draw finds the deck empty, which leaves one card in
// each.
TEST_F(GameTurnTest, TheDrawTakesTheTopCardAndRefillsFromTheDiscardPile) {
  Build();
  Player& p = P(0);
  std::vector<std::string> drawn;
  auto connection = Game::onPlayerGetCard.Connect([&](Player& owner, Card& card) {
    EXPECT_EQ(&owner, &p);
    drawn.push_back(card.GetId());
  });
  game->OnPlayerGetCard(p, 1);
  game->OnPlayerGetCard(p, 1);
  EXPECT_EQ(drawn, (std::vector<std::string>{"m0", "101"}));
  EXPECT_TRUE(game->GetNormalCards()[1].empty());
  EXPECT_EQ(game->GetUsedNormalCards()[1].size(), 2u);
  game->OnPlayerGetCard(p, 1);  // the discard pile becomes the deck again
  // This relies on the fixture's random source leaving m0 in front after the shuffle.
  EXPECT_EQ(drawn.back(), "m0");
  EXPECT_EQ(game->GetNormalCards()[1].size(), 1u);
  EXPECT_EQ(game->GetUsedNormalCards()[1].size(), 1u);
}

// A kept card is in a hand or in the piles, not in both, because the draw puts it on the discard
// pile only when AsObtainable returns null.
TEST_F(GameTurnTest, AKeptCardLeavesThePilesWhileHeld) {
  Build();
  Player& p = P(0);
  for (int i = 0; i < 5; ++i) game->OnPlayerGetCard(p, 0);  // n00 .. n04 (the jail card)
  ASSERT_EQ(p.GetCards().size(), 1u);
  ObtainableCard& jailCard = *p.GetCards().front();
  EXPECT_EQ(jailCard.GetId(), "n04");
  EXPECT_EQ(jailCard.GetOwner(), &p);
  // This reference stays good through the refills below: a refill swaps the contents of the two
  // vectors, while the pile itself remains the same object.
  const auto& discard = game->GetUsedNormalCards()[0];
  EXPECT_EQ(std::count(discard.begin(), discard.end(), &jailCard), 0);

  // Run the whole deck round: the held card is never dealt again.
  for (int i = 0; i < 30; ++i) game->OnPlayerGetCard(P(1), 0);
  EXPECT_TRUE(P(1).GetCards().empty());

  // ReturnCardToDiscardPile adds the card to the pile and clears its owner but does not touch the
  // hand's list, so the card is taken out of the hand first.
  p.RemoveCard(jailCard);
  game->ReturnCardToDiscardPile(jailCard);
  EXPECT_EQ(jailCard.GetOwner(), nullptr);
  EXPECT_EQ(std::count(discard.begin(), discard.end(), &jailCard), 1);
}

TEST_F(GameTurnTest, EndBeforeMoveAfterADoubleLetsThePlayerThrowAgain) {
  Build();
  log.WatchAll();
  ASSERT_TRUE(Throw(P(0), {5, 5}));  // lands on cornerFree, nothing paid out (pots empty)
  log.names.clear();
  // The double left the moved flag clear, so this call only announces another throw. It returns
  // before onEndTurnBeforeMove and leaves the turn with the same seat, which is why the throw
  // below is accepted.
  game->EndBeforeMove();
  EXPECT_EQ(log.names, std::vector<std::string>{"onDoubleDice"});
  EXPECT_EQ(game->GetGameState(), GameState::StartTurnBeforeMove);
  EXPECT_TRUE(Throw(P(0), {1, 2}));
}

TEST_F(GameTurnTest, EndBeforeMoveThenEndTurnPassTheTurn) {
  Build(3);
  log.WatchAll();
  // EndTurn returns at once while the moved flag is clear, so a host calling it too early neither
  // skips the player nor raises an event.
  game->EndTurn();  // before the move: ignored
  EXPECT_TRUE(log.names.empty());
  ASSERT_TRUE(Throw(P(0), {1, 3}));
  log.names.clear();
  game->EndBeforeMove();
  EXPECT_EQ(log.names, (std::vector<std::string>{"onEndTurnBeforeMove", "onStartTurnAfterMove"}));
  EXPECT_EQ(game->GetGameState(), GameState::StartTurnAfterMove);
  log.names.clear();
  game->EndTurn();
  EXPECT_EQ(log.names, (std::vector<std::string>{"onEndTurnAfterMove", "onStartTurnBeforeMove"}));
  EXPECT_EQ(game->GetActualPlayerIndex(), 1);
  EXPECT_EQ(&game->GetCurrentPlayer(), &P(1));
  EXPECT_FALSE(game->ActualPlayerHasMoved());
  EXPECT_EQ(game->GetGameState(), GameState::StartTurnBeforeMove);
}

// EndBeforeMove reads the moved flag again after raising onEndTurnBeforeMove. A listener that
// gives the player another throw thereby stops the step to the phase after the move.
TEST_F(GameTurnTest, AListenerThatClearsTheMovedFlagStopsEndBeforeMove) {
  Build();
  ASSERT_TRUE(Throw(P(0), {1, 3}));
  auto clear = Game::onEndTurnBeforeMove.Connect([&](Game& match) { match.SetActualPlayerMoved(false); });
  log.Watch(Game::onStartTurnAfterMove, "onStartTurnAfterMove");
  game->EndBeforeMove();
  EXPECT_TRUE(log.names.empty());
}

TEST_F(GameTurnTest, TheTurnSkipsLostSeatsAndCountsLaps) {
  // Laps are counted only while the automatic auction rule is on; a limit of 100 keeps an auction
  // from starting and resetting the count.
  Build(4, [](Json& rules) {
    rules["useAutoAuction"] = true;
    rules["autoAuctionTurns"] = 100;
  });
  P(3).SetLost(true);
  P(0).SetLost(true);
  // Seat 0 is on turn; move it to seat 2 first.
  game->SetActualPlayerMoved(true);
  game->EndTurn();  // 0 -> 1
  game->SetActualPlayerMoved(true);
  game->EndTurn();  // 1 -> 2
  ASSERT_EQ(game->GetActualPlayerIndex(), 2);
  EXPECT_EQ(game->GetActualTurnsWithoutAutoAuction(), 0);
  game->SetActualPlayerMoved(true);
  // The search tries seat 3, wraps once to seat 0, and stops at seat 1. The single wrap adds one
  // lap, however many lost seats are skipped.
  game->EndTurn();  // 2 -> (3 lost) -> (0 lost) -> 1
  EXPECT_EQ(game->GetActualPlayerIndex(), 1);
  EXPECT_EQ(game->GetActualTurnsWithoutAutoAuction(), 1);

  // The only seat left gets the turn back a lap later.
  P(2).SetLost(true);
  game->SetActualPlayerMoved(true);
  // NextPlayer is called directly because EndTurn refuses to pass the turn once only one player is
  // left. From seat 1 the search goes through 2, 3 and 0 and comes back to 1, adding one more lap.
  game->NextPlayer();
  EXPECT_EQ(game->GetActualPlayerIndex(), 1);
  EXPECT_EQ(game->GetActualTurnsWithoutAutoAuction(), 2);
  EXPECT_FALSE(game->ActualPlayerHasMoved());

  // With every seat lost nothing changes.
  P(1).SetLost(true);
  game->SetActualPlayerMoved(true);
  // The search finds nobody and returns before the seat, the flag or the lap count is written, so
  // the moved flag stays set.
  game->NextPlayer();
  EXPECT_EQ(game->GetActualPlayerIndex(), 1);
  EXPECT_EQ(game->GetActualTurnsWithoutAutoAuction(), 2);
  EXPECT_TRUE(game->ActualPlayerHasMoved());
}

// With two seats, every second EndTurn wraps past the last one. The laps reach 2 on the fourth
// call, and starting the auction sets the count back to 0.
TEST_F(GameTurnTest, AutomaticAuctionFallsDueAfterTheLapsOfTheRule) {
  Build(2, [](Json& rules) {
    rules["useAutoAuction"] = true;
    rules["autoAuctionTurns"] = 2;
  });
  std::vector<std::string> order;
  auto a = Game::onEndTurnAfterMove.Connect([&](Game&) { order.push_back("endTurn"); });
  auto b = Game::onStartTurnBeforeMove.Connect([&](Game&) { order.push_back("startTurn"); });
  Player* firstBidder = nullptr;
  auto c = Game::onAuctionStarted.Connect([&](const std::shared_ptr<Auction>&, Player& first) {
    order.push_back("auction");
    firstBidder = &first;
  });
  // Unowned properties are listed in board order and counted from 0, so 3 picks the fourth of
  // them.
  random->Push(3);  // the pick among the unowned properties: streetB1
  for (int turn = 0; turn < 4; ++turn) {
    game->SetActualPlayerMoved(true);
    game->EndTurn();
  }
  // The auction starts inside NextPlayer, after the old turn has ended and before the new one is
  // announced. The seat has already changed by then, so the first bidder is the player whose turn
  // is about to start.
  EXPECT_EQ(order, (std::vector<std::string>{"endTurn", "startTurn", "endTurn", "startTurn", "endTurn", "startTurn",
                                             "endTurn", "auction", "startTurn"}));
  EXPECT_EQ(firstBidder, &P(0));
  ASSERT_NE(game->GetActualAuction(), nullptr);
  EXPECT_EQ(&game->GetActualAuction()->GetTile(), &Property("streetB1"));
  EXPECT_EQ(game->GetActualTurnsWithoutAutoAuction(), 0);
}

TEST_F(GameTurnTest, NoAutomaticAuctionWithoutUnownedPropertyOrWithTheRuleOff) {
  Build(2, [](Json& rules) {
    rules["useAutoAuction"] = true;
    rules["autoAuctionTurns"] = 1;
  });
  // With every property owned, a due auction finds nothing to sell.
  for (const auto& tile : game->GetBoard()) {
    if (tile->AsObtainable()) Give(P(1), tile->GetId());
  }
  log.Watch(Game::onAuctionStarted, "onAuctionStarted");
  for (int turn = 0; turn < 4; ++turn) {
    game->SetActualPlayerMoved(true);
    game->EndTurn();
  }
  EXPECT_TRUE(log.names.empty());
  // StartAutoAuction returns before it resets the count when nothing is unowned, so the two laps
  // of these four turns remain. An auction therefore stays due and is tried again at each later
  // hand-over.
  EXPECT_EQ(game->GetActualTurnsWithoutAutoAuction(), 2);

  // A limit of 0 would be due at once, so the silence below comes from the rule being off and not
  // from too few laps.
  Build(2, [](Json& rules) {
    rules["useAutoAuction"] = false;
    rules["autoAuctionTurns"] = 0;
  });
  for (int turn = 0; turn < 4; ++turn) {
    game->SetActualPlayerMoved(true);
    game->EndTurn();
  }
  EXPECT_TRUE(log.names.empty());
}

// ResumeGame takes the moved flag as decisive and the saved phase as secondary, except on an
// unowned property, where the choice still has to be made.
TEST_F(GameTurnTest, ResumeGameGoesOnFromEveryPhase) {
  // A free player's double that bought its landing: phase "after move", not moved.
  Build();
  PlayerActions choices;
  {
    auto keep = Game::onEmptyObtainable.Connect([&](Game&, const PlayerActions& offered, ObtainableTile&) { choices = offered; });
    Place(P(0), 1);
    ASSERT_TRUE(Throw(P(0), {3, 3}));  // streetB1, unowned
  }
  ASSERT_FALSE(choices.empty());
  // Buying moves the phase on to "after move" although the double left the flag clear. That gives
  // the mismatched pair the first resume has to settle.
  ASSERT_TRUE(choices.front()->DoAction(*game));  // buy
  ASSERT_EQ(game->GetGameState(), GameState::StartTurnAfterMove);
  ASSERT_FALSE(game->ActualPlayerHasMoved());
  log.WatchAll();
  game->ResumeGame();
  EXPECT_EQ(log.names, std::vector<std::string>{"onStartTurnBeforeMove"});
  EXPECT_EQ(game->GetGameState(), GameState::StartTurnBeforeMove);

  // Thrown but the landing not yet shown: phase "before move", moved.
  log.names.clear();
  game->SetActualPlayerMoved(true);
  game->ResumeGame();
  EXPECT_EQ(log.names, std::vector<std::string>{"onStartTurnAfterMove"});
  EXPECT_EQ(game->GetGameState(), GameState::StartTurnAfterMove);

  // Standing on an unowned property: offered again.
  Build();
  ASSERT_TRUE(Throw(P(0), {3, 4}));
  ASSERT_EQ(game->GetGameState(), GameState::EmptyObtainable);
  ObtainableTile* offered = nullptr;
  auto again = Game::onEmptyObtainable.Connect([&](Game&, const PlayerActions&, ObtainableTile& tile) { offered = &tile; });
  // Resuming runs the tile's actions again, which raises the offer anew with fresh choices and
  // leaves the phase as it was.
  game->ResumeGame();
  EXPECT_EQ(offered, &Property("streetB1"));
  EXPECT_EQ(game->GetGameState(), GameState::EmptyObtainable);
}

TEST_F(GameTurnTest, ResumingTheTurnOfAPlayerWhoHasLostPassesIt) {
  // Three seats leave two players after the bankruptcy; with only two seats the match would be
  // over and EndTurn would return without passing the turn.
  Build(3);
  game->SetBankrupt(P(0));  // on his own turn: moved is set, the host has not ended the turn yet
  log.WatchAll();
  game->ResumeGame();
  EXPECT_EQ(log.names, (std::vector<std::string>{"onEndTurnAfterMove", "onStartTurnBeforeMove"}));
  EXPECT_EQ(&game->GetActualPlayer(), &P(1));
  EXPECT_EQ(game->GetGameState(), GameState::StartTurnBeforeMove);
}

// CheckJail runs at the start of a turn and answers only when the jailed turns equal 1. Seat 1
// with 2 turns left is passed over in silence; seat 0 with 1 left is asked for bail.
TEST_F(GameTurnTest, TheJailCheckAsksForBailOnTheLastJailedTurn) {
  Build();
  // The check is a listener like others, so nobody is asked for bail until this call has connected
  // it.
  game->AutoSuscribeInternalGameEvents();
  log.Watch(Game::onMustPayJailBail, "onMustPayJailBail");
  P(1).SetJailed(2);
  game->SetActualPlayerMoved(true);
  game->EndTurn();
  EXPECT_TRUE(log.names.empty());
  P(0).SetJailed(1);
  game->SetActualPlayerMoved(true);
  game->EndTurn();
  EXPECT_EQ(log.names, std::vector<std::string>{"onMustPayJailBail"});
}

TEST_F(GameTurnTest, EventsCarryTheMatchAndThePlayerConcerned) {
  Build(3);
  std::vector<std::string> seen;
  auto match = [&](const char* name) {
    // The address is compared because the events are shared by all matches: the argument is how a
    // listener tells which match is speaking.
    return [&, name](Game& raised) { seen.push_back(std::string(name) + (&raised == game.get() ? " this match" : " other")); };
  };
  auto player = [&](const char* name) { return [&, name](Player& who) { seen.push_back(std::string(name) + " " + who.GetName()); }; };
  auto a = Game::onStartTurnBeforeMove.Connect(match("startTurn"));
  auto b = Game::onEndTurnAfterMove.Connect(match("endTurn"));
  auto c = Game::onJailed.Connect(player("jailed"));
  auto d = Game::onJailedForDoubleDice.Connect(player("doubles"));
  auto e = Game::onPlayerBankrupt.Connect(player("bankrupt"));
  auto f = Game::onEndGame.Connect(match("endGame"));
  Place(P(0), 12);
  ASSERT_TRUE(Throw(P(0), {1, 2}));  // the go-to-jail corner
  game->EndTurn();
  // Three doubles walk and the fourth goes over the limit of these rules, so seat 1 adds "doubles
  // P1" once and no "jailed P1".
  for (int i = 0; i < 4; ++i) {
    Place(P(1), 0);
    ASSERT_TRUE(Throw(P(1), {1, 1}));
  }
  // Seat 2 goes bankrupt out of turn and two players remain, so nothing ends; only the next
  // bankruptcy leaves one player and raises onEndGame.
  game->SetBankrupt(P(2));
  game->SetBankrupt(P(1));
  EXPECT_EQ(seen, (std::vector<std::string>{"jailed P0", "endTurn this match", "startTurn this match", "doubles P1",
                                            "bankrupt P2", "bankrupt P1", "endGame this match"}));
}

TEST_F(GameTurnTest, AJailCardSendsTheDrawerToJail) {
  Build();
  Player& p = P(0);
  Place(p, 0);
  Card* drawn = nullptr;
  auto connection = Game::onPlayerGetCard.Connect([&](Player&, Card& card) { drawn = &card; });
  // Draws until the wanted card turns up, with 12 as a bound so that a deck lacking one fails the
  // assertion below instead of looping forever.
  for (int i = 0; i < 12 && (drawn == nullptr || drawn->GetCardType() != CardType::GoToJail); ++i) game->OnPlayerGetCard(p, 0);
  ASSERT_NE(drawn, nullptr);
  ASSERT_EQ(drawn->GetCardType(), CardType::GoToJail);
  EXPECT_FALSE(p.IsJailed());  // the draw only announces
  // For this card, asking for the actions is what carries it out: the list comes back empty and
  // the player is already in jail. The call must not be made just to look at what the card offers.
  EXPECT_TRUE(drawn->GetActions(*game).empty());
  EXPECT_EQ(p.GetPosition()->GetId(), "cornerJail");
  EXPECT_EQ(p.GetJailedTurns(), 3);
  // Going to jail by card also uses up the move, so the turn can be ended without a throw.
  EXPECT_TRUE(game->ActualPlayerHasMoved());
}

// Raising an event nobody listens to must do no harm, and no step of a turn may depend on a
// listener's answer.
TEST_F(GameTurnTest, AMatchWithoutListenersRunsToItsEnd) {
  Build(2);
  game->AutoSuscribeInternalGameEvents();
  game->StartGame();
  ASSERT_TRUE(Throw(P(0), {1, 3}));  // the plain tax
  game->EndBeforeMove();
  game->EndTurn();
  ASSERT_TRUE(Throw(P(1), {3, 4}));
  game->SetBankrupt(P(1));
  EXPECT_TRUE(P(1).HasLost());
  EXPECT_EQ(game->GetLostPlayers(), std::vector<Player*>{&P(1)});
}

TEST_F(GameTurnTest, ClearingTheEventsSilencesEveryListenerButTheAuctions) {
  Build(2, [](Json& rules) {
    rules["useAutoAuction"] = true;
    rules["autoAuctionTurns"] = 1;
  });
  log.WatchAll();
  Game::UnSuscribeEventFromGame();
  ASSERT_TRUE(Throw(P(0), {1, 3}));
  game->EndBeforeMove();
  game->EndTurn();
  game->SetActualPlayerMoved(true);
  // The second hand-over wraps past the last seat, which makes one lap and reaches the limit of 1.
  game->EndTurn();  // back to seat 0: the automatic auction starts
  EXPECT_TRUE(log.names.empty());
  std::shared_ptr<Auction> auction = game->GetActualAuction();
  ASSERT_NE(auction, nullptr);
  int turns = 0;
  auto own = auction->onAuctionPlayerTurnStarted.Connect([&](Player&) { ++turns; });
  // onAuctionPlayerTurnStarted belongs to this one auction, so clearing the shared events of Game
  // leaves its listener connected and the count reaches 1.
  Game::UnSuscribeEventFromGame();
  auction->StartAuction();
  EXPECT_EQ(turns, 1);
  EXPECT_TRUE(log.names.empty());
}

TEST_F(GameTurnTest, ADestroyedMatchNoLongerChecksTheJail) {
  Build();
  game->AutoSuscribeInternalGameEvents();
  // Destroying the match must also drop its connection to the shared event; a listener left behind
  // would hold a pointer to a match that is gone.
  game.reset();
  Build();
  P(0).SetJailed(1);
  log.Watch(Game::onMustPayJailBail, "onMustPayJailBail");
  // The new match did not connect a check of its own. Seat 0 has 1 jailed turn left, so a check
  // surviving from the old match would raise the bail event here.
  game->StartGame();
  EXPECT_TRUE(log.names.empty());  // only a live match's own check would answer
}

// Deck 0 holds only the kept jail card, deck 1 only the pay-or-draw card.
Json HeldDeckBoard() {
  Json board = LoadFixture("TinyBoard.json");
  Json& decks = board["cardsNormals"];
  // Both cards are copied out before decks is overwritten, since decks refers to the very array
  // that holds them.
  Json jailCard = decks[0][4];
  Json cardOrPay = decks[0][10];
  decks = Json::array({Json::array({jailCard}), Json::array({cardOrPay})});
  return board;
}

TEST_F(GameTurnTest, ALandingOnADeckWhoseEveryCardIsHeldIsALandingWithoutEffect) {
  Build(2, {}, HeldDeckBoard());
  // Seat 1 takes the only card of deck 0, and as a kept card it does not reach the discard pile.
  // Deck and pile are now both empty.
  ASSERT_TRUE(game->OnPlayerGetCard(P(1), 0));
  ASSERT_EQ(P(1).GetCards().size(), 1u);
  std::vector<std::string> quietTiles;
  auto quiet = Game::onNothingHappens.Connect([&](Tile& tile) { quietTiles.push_back(tile.GetId()); });
  log.WatchAll();
  Place(P(0), 15);
  ASSERT_TRUE(Throw(P(0), {1, 2}));  // past the start onto cardTile0
  // From 15 by 3 the walk passes tile 0, which pays the salary, and lands on 2. The draw there
  // returns false, and the tile reports that nothing happens, so the host still gets an event to
  // go on from.
  EXPECT_EQ(log.names, (std::vector<std::string>{"onPaySalary", "onNothingHappens"}));
  EXPECT_EQ(quietTiles, std::vector<std::string>{"cardTile0"});
  EXPECT_FALSE(game->OnPlayerGetCard(P(0), 0));
  EXPECT_EQ(P(1).GetCards().size(), 1u);
  EXPECT_TRUE(P(0).GetCards().empty());

  // The host's usual answer to a quiet landing carries the turn on.
  log.names.clear();
  game->EndBeforeMove();
  EXPECT_EQ(log.names, (std::vector<std::string>{"onEndTurnBeforeMove", "onStartTurnAfterMove"}));
  EXPECT_EQ(game->GetGameState(), GameState::StartTurnAfterMove);
}

TEST_F(GameTurnTest, DrawingInsteadOfPayingFromADeckWhoseEveryCardIsHeldEndsTheCardWhereThePlayerStands) {
  Build(2, {}, HeldDeckBoard());
  ASSERT_TRUE(game->OnPlayerGetCard(P(1), 0));
  Place(P(0), 14);
  ASSERT_TRUE(game->OnPlayerGetCard(P(0), 1));
  // This card is not a kept one, so the draw has already put it on the discard pile, where it can
  // be found at the front.
  Card& cardOrPay = *game->GetUsedNormalCards()[1].front();
  ASSERT_EQ(cardOrPay.GetCardType(), CardType::CardOrPay);
  CardActions actions = cardOrPay.GetActions(*game);
  ASSERT_EQ(actions.size(), 2u);
  std::vector<std::string> quietTiles;
  auto quiet = Game::onNothingHappens.Connect([&](Tile& tile) { quietTiles.push_back(tile.GetId()); });
  log.WatchAll();
  // The second action draws from deck 0, whose single card seat 1 holds. The failed draw is
  // reported for tile 14, where the player stands, and he is not charged the payment instead.
  actions[1]->DoAction(*game, P(0));  // draw instead of paying
  EXPECT_EQ(log.names, std::vector<std::string>{"onNothingHappens"});
  EXPECT_EQ(quietTiles, std::vector<std::string>{"cardTile1"});
  EXPECT_EQ(P(0).GetCash(), 1500);
  EXPECT_TRUE(P(0).GetCards().empty());
}

}  // namespace
