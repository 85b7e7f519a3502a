/*
 * Covers the plain cash card and the card that draws another one, checking both the balance and
 * the events raised.
 */
#include "core/Actions/CardActions/CashCardAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Actions/CardActions/CardOrPayCardAction.h"
#include "core/Cards/Card.h"
#include "core/testing/MatchFixture.h"

namespace {

TEST(CashCardAction, PaysOrChargesTheDrawer) {
  // A gain, a charge and zero: the balances become 1100, 970 and 1000, and the zero is still
  // announced once.
  for (std::int32_t cash : {100, -30, 0}) {
    MatchFixture match;
    std::vector<std::int32_t> gains;
    auto gained = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { gains.push_back(amount); });
    CashCardAction(cash).DoAction(match.game(), match.player(1));
    EXPECT_EQ(match.player(1).GetCash(), 1000 + cash);
    EXPECT_EQ(gains, std::vector<std::int32_t>{cash});
  }
}

TEST(CardOrPayCardAction, DrawsTheTopCardOfTheFirstDeckInsteadOfPaying) {
  MatchFixture match;
  std::vector<std::string> drawn;
  auto got = Game::onPlayerGetCard.Connect([&](Player& owner, Card& card) {
    EXPECT_EQ(&owner, &match.player(0));
    drawn.push_back(card.GetId());
  });
  // The new deck's top card is "n00"; drawing it must leave the balance at 1000.
  CardOrPayCardAction().DoAction(match.game(), match.player(0));
  EXPECT_EQ(drawn, std::vector<std::string>{"n00"});
  EXPECT_EQ(match.player(0).GetCash(), 1000);
}

}  // namespace
