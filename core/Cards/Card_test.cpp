/*
 * Checks what each kind of card hands out and what a card reads from its element. The first tests
 * take cards from a match by id and compare the dynamic types of their actions; the go-to-jail
 * card has a test of its own because asking it for actions already acts. The element tests instead
 * change a loaded board document and build cards from it directly.
 */
#include "core/Cards/Card.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Actions/CardActions/CardOrPayCardAction.h"
#include "core/Actions/CardActions/CashCardAction.h"
#include "core/Actions/CardActions/CashForInvestmentCardAction.h"
#include "core/Actions/CardActions/FromDicesCashCardAction.h"
#include "core/Actions/CardActions/FromPlayersCashCardAction.h"
#include "core/Actions/CardActions/GetPropertyCardAction.h"
#include "core/Actions/CardActions/JailCardAction.h"
#include "core/Actions/CardActions/LoseInvestmentCardAction.h"
#include "core/Actions/CardActions/MoveCardAction.h"
#include "core/Actions/CardActions/MoveToCardAction.h"
#include "core/Actions/CardActions/MoveToNextCompanyCardAction.h"
#include "core/Actions/CardActions/PayHalfNextInvestmentCardAction.h"
#include "core/Actions/CardActions/PayInvestmentCardAction.h"
#include "core/Actions/CardActions/PropertiesTaxCashCardAction.h"
#include "core/Actions/CardActions/ReceiveHalfInvestmentCardAction.h"
#include "core/Actions/CardActions/ThrowDicesCardAction.h"
#include "core/Cards/CashCard.h"
#include "core/Cards/MoveCard.h"
#include "core/Cards/MoveToCard.h"
#include "core/Cards/PropertiesTaxCashCard.h"
#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"

namespace {

// Every card of the match's decks by id.
std::map<std::string, Card*> CardsById(const Game& game) {
  // A repeated id would keep only the card written last, investment cards after the decks.
  std::map<std::string, Card*> cards;
  for (const auto& deck : game.GetNormalCards())
    for (Card* card : deck) cards[card->GetId()] = card;
  for (Card* card : game.GetInvestmentCards()) cards[card->GetId()] = card;
  return cards;
}

std::vector<std::type_index> KindsOf(const CardActions& actions) {
  std::vector<std::type_index> kinds;
  // typeid on the dereferenced action gives its concrete class, and the order is kept, so pay
  // before draw is checked for n10.
  for (const auto& action : actions) kinds.emplace_back(typeid(*action));
  return kinds;
}

TEST(Card, EveryKindHandsOutItsActions) {
  struct Case {
    const char* id;
    CardType type;
    std::vector<std::type_index> actions;
  };
  // Lists 18 of the 19 kinds: GoToJail is left out, since its GetActions would jail the player and
  // break the last check.
  const Case cases[] = {
      {"n00", CardType::Cash, {typeid(CashCardAction)}},
      {"n01", CardType::MoveAmount, {typeid(MoveCardAction)}},
      {"n02", CardType::Roulette, {}},
      {"n03", CardType::MoveTo, {typeid(MoveToCardAction)}},
      {"n04", CardType::Jail, {typeid(JailCardAction)}},
      {"n05", CardType::FromPlayersCash, {typeid(FromPlayersCashCardAction)}},
      {"n06", CardType::ThrowDices, {typeid(ThrowDicesCardAction)}},
      {"n07", CardType::FromDicesCash, {typeid(FromDicesCashCardAction)}},
      {"n08", CardType::PropertiesTax, {typeid(PropertiesTaxCashCardAction)}},
      {"n09", CardType::MoveToNextCompany, {typeid(MoveToNextCompanyCardAction)}},
      {"n10", CardType::CardOrPay, {typeid(CashCardAction), typeid(CardOrPayCardAction)}},
      {"v12", CardType::GetProperty, {typeid(GetPropertyCardAction)}},
      {"v13", CardType::PayInvestment, {typeid(PayInvestmentCardAction)}},
      {"v14", CardType::ReceiveHalfInvestment, {typeid(ReceiveHalfInvestmentCardAction)}},
      {"v15", CardType::PayHalfNextInvestment, {typeid(PayHalfNextInvestmentCardAction)}},
      {"v16", CardType::LoseInvestment, {typeid(LoseInvestmentCardAction)}},
      {"v17", CardType::CashForInvestment, {typeid(CashForInvestmentCardAction)}},
      {"v18", CardType::BuyOtherPlayerInvestment, {}},
  };
  MatchFixture match;
  const auto cards = CardsById(match.game());
  for (const Case& c : cases) {
    // at throws on an id the decks lack, so a missing card fails the test.
    Card& card = *cards.at(c.id);
    EXPECT_EQ(card.GetCardType(), c.type) << c.id;
    EXPECT_EQ(KindsOf(card.GetActions(match.game())), c.actions) << c.id;
  }
  EXPECT_FALSE(match.player(0).IsJailed()) << "only the go-to-jail card acts when asked for its actions";
}

TEST(Card, TheGoToJailCardJailsTheActualPlayerWhenAskedForItsActions) {
  MatchFixture match;
  int jailed = 0;
  auto announced = Game::onJailed.Connect([&](Player&) { ++jailed; });
  // The call itself does the jailing; the empty list leaves the host nothing to run.
  EXPECT_TRUE(CardsById(match.game()).at("n11")->GetActions(match.game()).empty());
  EXPECT_EQ(match.player(0).GetJailedTurns(), 3);
  EXPECT_EQ(match.player(0).GetPosition(), &match.tile("cornerJail"));
  EXPECT_EQ(jailed, 1);
  EXPECT_TRUE(match.game().ActualPlayerHasMoved());
}

TEST(Card, EachCallHandsOutFreshActions) {
  MatchFixture match;
  Card& cash = *CardsById(match.game()).at("n00");
  const CardActions first = cash.GetActions(match.game());
  const CardActions second = cash.GetActions(match.game());
  // Both lists are alive here, so equal addresses could only mean a shared action.
  EXPECT_NE(first.front().get(), second.front().get());
}

TEST(Card, ReadsItsElement) {
  auto board = LoadFixture("TinyBoard.json");
  auto& deck = board["cardsNormals"][0];
  deck[0]["cash"] = -150.9;
  // The escaped quotes are part of the id's text, so the reader has to strip them.
  deck[0]["id"] = "\"c7\"";
  const DocumentReader cards = DocumentReader("board", board).At("cardsNormals").At(std::size_t{0});
  const CashCard cash(cards.At(std::size_t{0}));
  EXPECT_EQ(cash.GetId(), "c7") << "ids lose every double quote";
  EXPECT_EQ(cash.GetTitleId(), "\"title n00\"") << "texts keep their JSON quotes";
  EXPECT_EQ(cash.GetDescriptionId(), "\"text n00\"");
  EXPECT_EQ(cash.GetImageId(), "\"card\"");
  const MoveCard move(cards.At(std::size_t{1}));
  EXPECT_EQ(move.GetMoveAmount(), 3);
  const MoveToCard moveTo(cards.At(std::size_t{3}));
  // Unlike the title, the target id comes without JSON quotes.
  EXPECT_EQ(moveTo.GetTileId(), "cornerStart");
  // Takes the first card of the second deck.
  const CashCard numbered(DocumentReader("board", board).At("cardsNormals").At(std::size_t{1}).At(std::size_t{0}));
  EXPECT_EQ(numbered.GetId(), "m0");

  MatchFixture match;
  EXPECT_EQ(CardsById(match.game()).count("101"), 1u) << "a numeric id reads as its digits";
}

TEST(Card, RefusesAMissingKeyAndATargetThatIsNoText) {
  auto board = LoadFixture("TinyBoard.json");
  auto& deck = board["cardsNormals"][0];
  deck[0].erase("cash");
  // A number is refused as a target, though a number is accepted as a card id.
  deck[3]["moveTo"] = 5;
  const DocumentReader cards = DocumentReader("board", board).At("cardsNormals").At(std::size_t{0});
  // Both checks expect the constructor to throw, so no card with a half-read element comes to
  // exist.
  EXPECT_THROW(CashCard{cards.At(std::size_t{0})}, DocumentError);
  EXPECT_THROW(MoveToCard{cards.At(std::size_t{3})}, DocumentError);
}

TEST(Card, CashCardsShowTheirAmount) {
  MatchFixture match;
  // The static casts below are unchecked, so each id used here must belong to CashCard or a class
  // derived from it.
  const auto cards = CardsById(match.game());
  EXPECT_EQ(static_cast<CashCard&>(*cards.at("n00")).GetCash(match.game()), 100);
  // CardOrPayCard inherits its amount from CashCard; a cost shows as a negative number.
  EXPECT_EQ(static_cast<CashCard&>(*cards.at("n10")).GetCash(match.game()), -50);
  // The properties tax card shows minus what the actual player owes: 2 houses at 40.
  match.Own(match.player(0), match.tile<BuildingTile>("streetA1")).SetAmountBuilt(2);
  // Building the houses above changes this amount, so it has to be worked out from the game passed
  // in.
  EXPECT_EQ(static_cast<CashCard&>(*cards.at("n08")).GetCash(match.game()), -80);
}

}  // namespace
