/*
 * Plays trades in fixture matches and reads back cash, owners, the players' own lists and the
 * events raised. The trades are made with std::make_shared because both answers call
 * shared_from_this, which throws for an object no shared_ptr holds. A card is given to its holder
 * with both AddCard and SetOwner, since the hand and the card keep separate records; accepting
 * looks at the hand for cards but at the owner for tiles.
 */
#include "core/Trade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Actions/CardActions/CardAction.h"
#include "core/Cards/ObtainableCard.h"
#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"

namespace {

// The kept jail card of the fixture's first deck ("n04").
ObtainableCard& JailCardOf(MatchFixture& match) {
  // Throwing when the id is not found stops the test at once, where a reference to a missing card
  // could not be returned.
  for (const auto& deck : match.game().GetNormalCards())
    for (Card* card : deck)
      if (card->GetId() == "n04") return *card->AsObtainable();
  throw std::logic_error("no jail card");
}

TEST(Trade, AcceptedDealSwapsCashTilesAndCardsAndClearsTheGroupsBuildings) {
  MatchFixture match;
  Player& proposer = match.player(0);
  Player& addressee = match.player(1);
  auto& street = match.Own(proposer, match.tile<BuildingTile>("streetB1"));
  match.Own(proposer, match.tile<BuildingTile>("streetB2"));
  // The buildings stand on the street that is not traded, so the later count of 0 shows that
  // handing over streetB1 clears its whole group.
  match.tile<BuildingTile>("streetB2").SetAmountBuilt(2);
  auto& company = match.Own(addressee, match.tile<ObtainableTile>("companyDice"));
  ObtainableCard& card = JailCardOf(match);
  addressee.AddCard(card);
  card.SetOwner(&addressee);
  auto trade = std::make_shared<Trade>(match.game(), Offer(proposer, {&street}, {}, 100), Offer(addressee, {&company}, {&card}, 0));
  std::shared_ptr<Trade> announced;
  auto accepted = Game::onPlayerAcceptsOffer.Connect([&](const std::shared_ptr<Trade>& done) { announced = done; });
  trade->AcceptOffer();
  EXPECT_EQ(announced, trade);
  // From 1000 each, the proposer ends with 1000 - 100 + 0 = 900 and the addressee with 1000 + 100
  // - 0 = 1100.
  EXPECT_EQ(proposer.GetCash(), 900);
  EXPECT_EQ(addressee.GetCash(), 1100);
  EXPECT_EQ(street.GetOwner(), &addressee);
  EXPECT_EQ(company.GetOwner(), &proposer);
  EXPECT_EQ(addressee.GetOwnedTiles(), std::vector<ObtainableTile*>{&street});
  // Order matters in this comparison: streetB1 is removed first, then the received company is
  // appended behind streetB2.
  EXPECT_EQ(proposer.GetOwnedTiles(),
            (std::vector<ObtainableTile*>{&match.tile<ObtainableTile>("streetB2"), &company}));
  EXPECT_EQ(match.tile<BuildingTile>("streetB2").GetAmountBuilt(), 0) << "the street's group lost its buildings";
  EXPECT_EQ(proposer.GetCards(), std::vector<ObtainableCard*>{&card});
  EXPECT_TRUE(addressee.GetCards().empty());
  EXPECT_EQ(card.GetOwner(), &proposer);
}

TEST(Trade, CashIsPaidBeforeTheTilesMove) {
  MatchFixture match({.cash = 50});
  Player& proposer = match.player(0);
  auto& street = match.Own(proposer, match.tile<ObtainableTile>("streetA1"));
  std::vector<std::string> seen;
  // The handler reads the street's owner at the moment the event fires, which makes the order of
  // cash and tiles visible. Both players start with 50, so paying 80 takes the proposer to -30
  // while he still owns the street.
  auto debt = Game::onPlayerHasNegativeCash.Connect([&](Player& player) {
    seen.push_back(player.GetName() + " in debt, street owned by " + street.GetOwner()->GetName());
  });
  auto trade = std::make_shared<Trade>(match.game(), Offer(proposer, {&street}, {}, 80), Offer(match.player(1), {}, {}, 0));
  trade->AcceptOffer();
  // The second notice comes from receiving the other side's 0 while in debt.
  EXPECT_EQ(seen, (std::vector<std::string>{"p0 in debt, street owned by p0", "p0 in debt, street owned by p1"}));
  EXPECT_EQ(proposer.GetCash(), -30);
  EXPECT_EQ(match.player(1).GetCash(), 130);
}

TEST(Trade, ATradedJailCardFreesItsNewKeeper) {
  MatchFixture match;
  ObtainableCard& card = JailCardOf(match);
  match.player(0).AddCard(card);
  card.SetOwner(&match.player(0));
  auto trade = std::make_shared<Trade>(match.game(), Offer(match.player(0), {}, {&card}, 0), Offer(match.player(1), {}, {}, 0));
  trade->AcceptOffer();
  Player& keeper = match.player(1);
  // The new holder is jailed and runs the card's actions directly. Being free with an empty hand
  // afterwards shows that they act on the player passed in and that the card leaves the new
  // keeper's hand, not the old one's.
  keeper.SetJailed(2);
  for (auto& action : card.GetActions(match.game())) action->DoAction(match.game(), keeper);
  EXPECT_FALSE(keeper.IsJailed());
  EXPECT_TRUE(keeper.GetCards().empty());
}

TEST(Trade, RefusedDealMovesNothingAndATradeIsAnsweredOnce) {
  MatchFixture match;
  auto& street = match.Own(match.player(0), match.tile<ObtainableTile>("streetA1"));
  auto trade = std::make_shared<Trade>(match.game(), Offer(match.player(0), {&street}, {}, 10), Offer(match.player(1), {}, {}, 0));
  int refused = 0, accepted = 0;
  auto no = Game::onPlayerRefusesOffer.Connect([&](const std::shared_ptr<Trade>&) { ++refused; });
  auto yes = Game::onPlayerAcceptsOffer.Connect([&](const std::shared_ptr<Trade>&) { ++accepted; });
  trade->RefuseOffer();
  // Both later answers stop at the answered flag, so a single refusal is counted and the 10
  // offered never leaves the proposer.
  trade->AcceptOffer();
  trade->RefuseOffer();
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(accepted, 0);
  EXPECT_EQ(street.GetOwner(), &match.player(0));
  EXPECT_EQ(match.player(0).GetCash(), 1000);

  auto second = std::make_shared<Trade>(match.game(), Offer(match.player(0), {&street}, {}, 10), Offer(match.player(1), {}, {}, 0));
  second->AcceptOffer();
  // The second accept returns before moving anything: the proposer pays 10 once and has 990, not
  // 980.
  second->AcceptOffer();
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(match.player(1).GetOwnedTiles().size(), 1u) << "the tile is listed once";
  EXPECT_EQ(match.player(0).GetCash(), 990);
}

// The match moves on while an answer waits: a side may have lost a property
// or a card it gives by the time the addressee accepts.
TEST(Trade, AcceptingRefusesWhenASideNoLongerHoldsWhatItGives) {
  struct Case {
    const char* name;
    // Runs between making the trade and accepting it, changing what one side holds while the
    // offers still name the old tiles and card.
    std::function<void(MatchFixture&, ObtainableTile& given, ObtainableTile& asked, ObtainableCard& card)> moveOn;
  };
  const Case cases[] = {
      {"the proposer's street went to a third player",
       [](MatchFixture& match, ObtainableTile& given, ObtainableTile&, ObtainableCard&) {
         match.player(0).RemoveTile(given);
         match.Own(match.player(2), given);
       }},
      {"the addressee's company went back to the bank",
       [](MatchFixture& match, ObtainableTile&, ObtainableTile& asked, ObtainableCard&) {
         match.player(1).RemoveTile(asked);
         asked.SetOwner(match.game(), nullptr);
       }},
      {"the proposer used his jail card",
       [](MatchFixture& match, ObtainableTile&, ObtainableTile&, ObtainableCard& card) { match.player(0).RemoveCard(card); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three seats are needed because the first case hands the street to player 2.
    MatchFixture match({.seats = NumberedSeats(3)});
    auto& given = match.Own(match.player(0), match.tile<ObtainableTile>("streetA1"));
    auto& asked = match.Own(match.player(1), match.tile<ObtainableTile>("companyDice"));
    ObtainableCard& card = JailCardOf(match);
    match.player(0).AddCard(card);
    card.SetOwner(&match.player(0));
    auto trade = std::make_shared<Trade>(match.game(), Offer(match.player(0), {&given}, {&card}, 100),
                                         Offer(match.player(1), {&asked}, {}, 50));
    c.moveOn(match, given, asked, card);
    // Read after moveOn, so the later checks compare with the owners it left behind, null for the
    // company returned to the bank, and not with those at the time of the offer.
    const Player* givenOwner = given.GetOwner();
    const Player* askedOwner = asked.GetOwner();
    std::vector<std::string> raised;
    // The generic handler accepts any arguments, so one helper can watch events with different
    // parameters. It writes to raised by reference, which is why raised is declared before the
    // connections and outlives them.
    auto watch = [&raised](auto& event, const char* name) {
      return event.Connect([&raised, name](auto&&...) { raised.push_back(name); });
    };
    auto accepted = watch(Game::onPlayerAcceptsOffer, "accepted");
    auto refused = watch(Game::onPlayerRefusesOffer, "refused");
    auto debt = watch(Game::onPlayerHasNegativeCash, "debt");

    // Both sides are checked before either moves. Even when only the addressee's company is gone,
    // the proposer's 100, street and card must stay where they are.
    EXPECT_FALSE(trade->AcceptOffer());
    EXPECT_TRUE(raised.empty());
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(match.player(seat).GetCash(), 1000) << "seat " << seat;
    EXPECT_EQ(given.GetOwner(), givenOwner);
    EXPECT_EQ(asked.GetOwner(), askedOwner);
    EXPECT_TRUE(match.player(1).GetCards().empty());
    // Still unanswered: the addressee refuses it instead.
    trade->RefuseOffer();
    EXPECT_EQ(raised, std::vector<std::string>{"refused"});
  }
}

TEST(Trade, AnEmptySideIsValid) {
  MatchFixture match;
  // The proposer gives nothing and asks for 25: the empty lists pass the holding check, and the
  // cash ends at 1000 + 25 = 1025 and 1000 - 25 = 975.
  auto trade = std::make_shared<Trade>(match.game(), Offer(match.player(0), {}, {}, 0), Offer(match.player(1), {}, {}, 25));
  EXPECT_TRUE(match.game().Trade(trade));
  trade->AcceptOffer();
  EXPECT_EQ(match.player(0).GetCash(), 1025);
  EXPECT_EQ(match.player(1).GetCash(), 975);
}

}  // namespace
