// Saving a match into its document and restoring it: every saved value comes
// back, broken documents are refused without touching the caller's document,
// and a restored match goes on from each phase it can be saved in.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/Cards/Card.h"
#include "core/Cards/ObtainableCard.h"
#include "core/IAPlayer.h"
#include "core/Investment.h"
#include "core/save/SavedMatchKeys.h"
#include "core/testing/MatchTest.h"

namespace {

using Json = DocumentReader::Json;

// The tiny board (see testdata/README.md) with three seats: two humans and a
// computer player; shuffles keep the document order.
class SaveTest : public MatchTest {
 protected:
  // Seats 0, 1 and 2 are Ana, Luis and Bot. The names differ so that a test can tell by name which
  // seat a restored pointer leads to.
  static MatchOptions ThreeSeats() { return {.seats = {{"Ana"}, {"Luis"}, {"Bot", true}}, .cash = 1500}; }
  Game& Build() { return MatchTest::Build(ThreeSeats()); }

  // Restores `document` as a fresh match, replacing the current one.
  Game& Restore(const Json& document) {
    // The new match is complete before the assignment destroys the current one. References into
    // the earlier match, including the document SaveGame returned, dangle afterwards; if the
    // constructor throws, the current match stays.
    game = std::make_unique<Game>(document, host, std::make_unique<ScriptedRandom>());
    return *game;
  }

  // Saves, prints, parses and restores, the way a stored match travels.
  Game& RestoreThroughText() {
    // The text is taken before Restore replaces the match that owns the document.
    const std::string text = game->SaveGame().dump();
    return Restore(DocumentReader::Parse("saved match", text));
  }

  // Only ids of kept cards may be passed: the result of AsObtainable is dereferenced without a
  // check.
  ObtainableCard& Card(const std::string& id) const {
    for (const std::vector<::Card*>& deck : game->GetNormalCards())
      for (::Card* card : deck)
        if (card->GetId() == id) return *card->AsObtainable();
    // Throwing ends the test with the id in its message, where a null result would fail later and
    // say less.
    throw std::logic_error("no card " + id + " in the decks");
  }
  // Hands a kept card over the way a draw does.
  void GiveCard(Player& player, const std::string& id) const {
    // Hand and holder are recorded on two sides, the player's list and the card's owner, and both
    // have to be set for the hand-over to be complete.
    ObtainableCard& card = Card(id);
    player.AddCard(card);
    card.SetOwner(&player);
  }
  // Links the two sides as the restoring constructor does: player and tile hold the same shared
  // object, so a test can compare the pointers.
  void Invest(Player& player, const std::string& id, std::int32_t amount) const {
    auto investment = std::make_shared<Investment>(player, Property(id), amount);
    player.AddInvestment(investment);
    Property(id).SetInvestment(investment);
  }
  // Ids can be compared across matches, while the tiles themselves are different objects in each
  // one. The order of the list is kept.
  static std::vector<std::string> Ids(const std::vector<ObtainableTile*>& tiles) {
    std::vector<std::string> ids;
    for (const ObtainableTile* tile : tiles) ids.push_back(tile->GetId());
    return ids;
  }
  // Looks for the card by address, not by id, and in the used piles as well as the decks, since a
  // card on a used pile could come round again.
  bool InSomeDeckOrPile(const ::Card& card) const {
    auto holds = [&card](const std::vector<::Card*>& pile) { return std::find(pile.begin(), pile.end(), &card) != pile.end(); };
    return std::any_of(game->GetNormalCards().begin(), game->GetNormalCards().end(), holds) ||
           std::any_of(game->GetUsedNormalCards().begin(), game->GetUsedNormalCards().end(), holds);
  }
};

// ---------------------------------------------------------------- round trip

// One saved value: where it lives in the document, a value other than the
// one a fresh save holds, and how the restored match shows it.
struct SavedValue {
  // Shown in failure traces and also used by Expected to pick out rows, so renaming a row listed
  // there means changing both places.
  const char* name;
  std::vector<Json> path;  // keys and indices from the root
  // Put into an otherwise fresh save with nothing else adjusted, so the document has to stay valid
  // with this single change.
  Json written;
  // Returns Json so that numbers, texts, flags and lists all go through one comparison. It is
  // handed the restored match and must not read the one that was saved.
  std::function<Json(const Game&)> restored;
};

// Follows the path step by step, a string as a key and a number as an array index: {"players", 0,
// "cash"} goes to the list, its first element, then the cash. at() throws on a missing key, so a
// mistyped path fails instead of adding a new entry. The result refers into the document, so
// assigning to it changes the document.
Json& At(Json& document, const std::vector<Json>& path) {
  Json* value = &document;
  for (const Json& step : path) value = step.is_string() ? &value->at(step.get<std::string>()) : &value->at(step.get<std::size_t>());
  return *value;
}

// The rows are plain functions outside the fixture, so they reach a seat through the match they
// are given.
const Player& Seat(const Game& game, std::size_t seat) { return *game.GetPlayers()[seat]; }

// One row for each way a value shows itself, so a key can appear twice: actualPlayerIndex is read
// back once as the number and once through the player it selects, because the constructor sets
// both. The cash of 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold; a
// detour through float would give 16777216.
std::vector<SavedValue> SavedValues() {
  const Json players = "players";
  // The tile numbers in the rows are positions in the tiny board's list: 5 has to be companyCount
  // and 8 streetB2, or the row writes to one tile and reads another.
  const Json tiles = "tiles";
  return {
      {"actual player", {"actualPlayerIndex"}, 1, [](const Game& g) { return Json(g.GetActualPlayerIndex()); }},
      {"actual player object", {"actualPlayerIndex"}, 2, [](const Game& g) { return Json(g.GetCurrentPlayer().GetName()); }},
      {"dice sum", {"actualDices"}, 11, [](const Game& g) { return Json(g.GetActualDices()); }},
      {"moved flag", {"actualPlayerMoved"}, true, [](const Game& g) { return Json(g.ActualPlayerHasMoved()); }},
      {"taxes pot", {"taxesPayed"}, 345, [](const Game& g) { return Json(g.GetTaxPayed()); }},
      {"bank pot, negative", {"bankPayed"}, -60, [](const Game& g) { return Json(g.GetBankPayed()); }},
      {"doubles count", {"amountTurnsPLayedByActualPlayer"}, 2, [](const Game& g) { return Json(g.GetAmountTurnsPlayedByActualPlayer()); }},
      {"automatic-auction counter", {"actualTurnsWithoutAutoAuction"}, 4, [](const Game& g) { return Json(g.GetActualTurnsWithoutAutoAuction()); }},
      {"phase", {"gameState"}, 2, [](const Game& g) { return Json(static_cast<int>(g.GetGameState())); }},
      {"rules", {"gameConfig", "bail"}, 75, [](const Game& g) { return Json(g.GetGameConfig().GetJailBail()); }},
      {"mortgage mark", {tiles, 5, "isMortgaged"}, true, [](const Game& g) { return Json(g.FindTile("companyCount")->AsObtainable()->IsMortgaged()); }},
      {"buildings", {tiles, 8, "builtHouses"}, 4, [](const Game& g) { return Json(g.FindTile("streetB2")->AsBuilding()->GetAmountBuilt()); }},
      {"cash, negative", {players, 0, "cash"}, -250, [](const Game& g) { return Json(Seat(g, 0).GetCash()); }},
      {"cash above 2^24", {players, 1, "cash"}, 16777217, [](const Game& g) { return Json(Seat(g, 1).GetCash()); }},
      {"name", {players, 1, "name"}, "Luisa", [](const Game& g) { return Json(Seat(g, 1).GetName()); }},
      {"holdings in order", {players, 0, "ownedTiles"}, Json::array({"streetB3", "streetA1"}),
       [](const Game& g) {
         // Collected in the player's own order, so streetB3 before streetA1 has to come back just
         // so; a restore that sorted the holdings would fail this row.
         Json ids = Json::array();
         for (const ObtainableTile* tile : Seat(g, 0).GetOwnedTiles()) ids.push_back(tile->GetId());
         return ids;
       }},
      {"owner of a holding", {players, 2, "ownedTiles"}, Json::array({"companyDice"}),
       [](const Game& g) { return Json(g.FindTile("companyDice")->AsObtainable()->GetOwner()->GetName()); }},
      {"jailed turns", {players, 2, "jailedTurns"}, 2, [](const Game& g) { return Json(Seat(g, 2).GetJailedTurns()); }},
      {"position", {players, 1, "actualPosition"}, "roulette", [](const Game& g) { return Json(Seat(g, 1).GetPosition()->GetId()); }},
      {"kept card", {players, 1, "ownedCards"}, Json::array({"n04"}),
       [](const Game& g) {
         Json ids = Json::array();
         for (const ObtainableCard* card : Seat(g, 1).GetCards()) ids.push_back(card->GetId());
         return ids;
       }},
      {"kept card holder", {players, 1, "ownedCards"}, Json::array({"n04"}),
       [](const Game& g) { return Json(Seat(g, 1).GetCards().at(0)->GetOwner()->GetName()); }},
      {"free building", {players, 0, "canUseFreeBuilding"}, false, [](const Game& g) { return Json(Seat(g, 0).CanUseFreeBuilding()); }},
      {"half payment", {players, 0, "canUseOneTimeHalfPay"}, false, [](const Game& g) { return Json(Seat(g, 0).CanUseOneTimeHalfPay()); }},
      {"trick dice", {players, 2, "canUseTrickDices"}, false, [](const Game& g) { return Json(Seat(g, 2).CanUseTrickDices()); }},
      {"colour", {players, 0, "color"}, 3, [](const Game& g) { return Json(Seat(g, 0).GetColorType()); }},
      {"computer seat", {players, 1, "isIa"}, true, [](const Game& g) { return Json(Seat(g, 1).IsIA()); }},
      {"human seat", {players, 2, "isIa"}, false, [](const Game& g) { return Json(Seat(g, 2).IsIA()); }},
      {"investment", {players, 1, "investments"}, Json::array({{{"tile", "streetB1"}, {"amount", 33}}}),
       [](const Game& g) {
         // Starts from the tile and compares with the player's list, which checks both links at
         // once: the investor's name, the amount, the length of his list and whether both sides
         // hold the same object.
         const std::shared_ptr<Investment>& investment = g.FindTile("streetB1")->AsObtainable()->GetInvestment();
         const auto& held = Seat(g, 1).GetOwnedInvestments();
         return Json::array({investment->GetOwner()->GetName(), investment->GetAmount(), held.size(), held.at(0) == investment});
       }},
      {"creditor", {players, 0, "debtCollector"}, 2, [](const Game& g) { return Json(Seat(g, 0).GetDebtCollector()->GetName()); }},
      {"creditor is a player", {players, 0, "debtCollectorIsPlayer"}, true,
       [](const Game& g) { return Json(Seat(g, 0).GetDebtCollectorIsPlayer()); }},
  };
}

// What each row expects to read back, where it differs from the written value.
Json Expected(const SavedValue& value) {
  // These rows write an index or an id but read a name or a list. Index 2 is the third seat, hence
  // "Bot" for the actual player and the creditor; the holding and the kept card are written into
  // seats 2 and 1, hence "Bot" and "Luis".
  const std::string name = value.name;
  if (name == "actual player object") return "Bot";
  if (name == "owner of a holding") return "Bot";
  if (name == "kept card holder") return "Luis";
  if (name == "investment") return Json::array({"Luis", 33, 1, true});
  if (name == "creditor") return "Bot";
  return value.written;
}

TEST_F(SaveTest, EverySavedValueComesBackAndIsSavedAgain) {
  Build();
  // A copy, because SaveGame returns a reference into the match that the first Restore destroys.
  const Json fresh = game->SaveGame();
  for (const SavedValue& value : SavedValues()) {
    SCOPED_TRACE(value.name);
    // Each row starts again from the fresh save, so changes do not add up and a failure points to
    // one value.
    Json document = fresh;
    At(document, value.path) = value.written;
    Game& restored = Restore(document);
    EXPECT_EQ(value.restored(restored), Expected(value));
    // Comparing the whole document also catches a value that was disturbed elsewhere while the
    // row's own value came back right.
    EXPECT_EQ(restored.SaveGame(), document) << "saving the restored match gives the document back";
  }
}

TEST_F(SaveTest, AMatchStateTravelsThroughTextAndSavingIsAFixpoint) {
  Build();
  Give(P(0), "streetA1");
  Give(P(0), "streetA2");
  Street("streetA1").SetAmountBuilt(3);
  Street("streetA2").SetAmountBuilt(2);
  Give(P(1), "companyCount");
  Property("companyCount").SetMortgaged();
  Give(P(1), "streetB3");
  Property("streetB3").SetMortgaged();
  GiveCard(P(1), "n04");
  P(1).SetDebtCollector(&P(0));
  P(1).SetDebtCollectorIsPlayer();
  // 1500 - 1600 leaves -100, so the debt to seat 0 set above goes with a negative balance.
  P(1).AddCash(-1600);
  Invest(P(2), "streetB1", 30);
  P(2).SetJailed(2);
  P(2).SetCanUseFreeBuilding(false);
  P(0).SetCanUseTrickDices(false);
  game->AddBankPayed(321);
  game->AddTaxPayed(45);
  // Seat 2 holds no tiles, so no auction gets in the way here; his investment in streetB1 stays
  // with him and is expected back below.
  game->SetBankrupt(P(2));
  // Passes the turn from seat 0 to seat 1, so that the restored index differs from the one a new
  // match starts with.
  game->NextPlayer();
  game->SetActualPlayerMoved(true);
  game->EndBeforeMove();
  // Asserted, because the phase check after the restore would mean little if the match had been
  // saved in another phase.
  ASSERT_EQ(game->GetGameState(), GameState::StartTurnAfterMove);
  const Json saved = game->SaveGame();

  // From here on P, Street and Property look into the restored match, so the pointer checks below
  // compare objects of one and the same match.
  Game& restored = RestoreThroughText();
  EXPECT_EQ(Ids(P(0).GetOwnedTiles()), (std::vector<std::string>{"streetA1", "streetA2"}));
  EXPECT_EQ(Street("streetA1").GetAmountBuilt(), 3);
  EXPECT_EQ(Street("streetA2").GetAmountBuilt(), 2);
  EXPECT_EQ(Property("streetA2").GetOwner(), &P(0));
  EXPECT_EQ(Property("companyCount").GetOwner(), &P(1));
  EXPECT_TRUE(Property("companyCount").IsMortgaged());
  EXPECT_EQ(Property("streetB3").GetOwner(), &P(1));
  EXPECT_TRUE(Property("streetB3").IsMortgaged());
  // Never mortgaged, though its neighbours in the checks are: a mark set on the wrong tile would
  // show here.
  EXPECT_FALSE(Property("streetB2").IsMortgaged());
  EXPECT_EQ(P(1).GetCash(), -100);
  EXPECT_EQ(P(1).GetDebtCollector(), &P(0));
  EXPECT_TRUE(P(1).GetDebtCollectorIsPlayer());
  ASSERT_EQ(restored.GetLostPlayers().size(), 1u);
  EXPECT_EQ(restored.GetLostPlayers()[0], &P(2));
  EXPECT_TRUE(P(2).HasLost());
  EXPECT_TRUE(P(2).IsIA());
  EXPECT_FALSE(P(2).CanUseFreeBuilding()) << "a computer player keeps its saved bonuses";
  EXPECT_EQ(P(2).GetJailedTurns(), 2);
  ASSERT_EQ(P(2).GetOwnedInvestments().size(), 1u);
  EXPECT_EQ(Property("streetB1").GetInvestment(), P(2).GetOwnedInvestments()[0]);
  EXPECT_FALSE(P(0).CanUseTrickDices()) << "the saved bonus, not the rules' one";
  // Seat 1 was left alone, so his bonus still stands; only seat 0 gave his up.
  EXPECT_TRUE(P(1).CanUseTrickDices());
  EXPECT_EQ(restored.GetActualPlayerIndex(), 1);
  EXPECT_EQ(&restored.GetCurrentPlayer(), &P(1));
  EXPECT_EQ(restored.GetBankPayed(), 321);
  EXPECT_EQ(restored.GetTaxPayed(), 45);
  EXPECT_EQ(restored.GetGameState(), GameState::StartTurnAfterMove);
  EXPECT_TRUE(restored.ActualPlayerHasMoved());
  // The second save equals the first as a whole, so nothing is lost or added by going through text
  // once.
  EXPECT_EQ(restored.SaveGame(), saved);
}

TEST_F(SaveTest, AHeldKeptCardIsInTheHandAndInNoDeck) {
  Build();
  GiveCard(P(1), "n04");
  RestoreThroughText();
  ASSERT_EQ(P(1).GetCards().size(), 1u);
  EXPECT_EQ(P(1).GetCards()[0]->GetId(), "n04");
  EXPECT_EQ(P(1).GetCards()[0]->GetOwner(), &P(1));
  // Tests the very object in the hand: the restore has to take the card out of the decks when it
  // gives it to the player.
  EXPECT_FALSE(InSomeDeckOrPile(*P(1).GetCards()[0])) << "one card never frees two players";
}

TEST_F(SaveTest, ALostPlayersTilesWaitingForTheirAuctionGoBackToTheBank) {
  Build();
  Give(P(1), "streetB1");
  Give(P(1), "companyDice");
  Json document = game->SaveGame();
  // The mark and the list have to be set together, since the constructor refuses either one
  // without the other. The two tiles stay listed in the player's element, which is the state the
  // restore has to clear up.
  At(document, {"players", 1, "lost"}) = true;
  At(document, {"lostPlayers"}) = Json::array({1});
  Restore(document);
  EXPECT_TRUE(P(1).GetOwnedTiles().empty());
  EXPECT_EQ(Property("streetB1").GetOwner(), nullptr);
  EXPECT_EQ(Property("companyDice").GetOwner(), nullptr);
}

// A bankrupt who owed the bank: his first tile is being auctioned, the other
// waits in the queue. Neither the auction nor the queue is saved; restored,
// both tiles are the bank's and nobody who has lost earns rent.
TEST_F(SaveTest, ABankruptcyAuctionSavedHalfWayLeavesTheBankruptsTilesToTheBank) {
  Build();
  Give(P(1), "streetB1");
  Give(P(1), "companyDice");
  game->SetBankrupt(P(1));
  // Together with the queue check below, this makes sure the match is saved in the middle of the
  // auctions: one tile under the hammer, one waiting. Otherwise the checks after the restore would
  // prove nothing.
  ASSERT_NE(game->GetActualAuction(), nullptr);
  ASSERT_EQ(game->GetAuctionQueue().size(), 1u);
  Game& restored = RestoreThroughText();
  EXPECT_EQ(restored.GetActualAuction(), nullptr);
  EXPECT_TRUE(P(1).HasLost());
  EXPECT_TRUE(P(1).GetOwnedTiles().empty());
  EXPECT_EQ(Property("streetB1").GetOwner(), nullptr);
  EXPECT_EQ(Property("companyDice").GetOwner(), nullptr);
}

// Matches may share one board document: a save writes into the match's own
// copy and leaves the shared board as it was.
TEST_F(SaveTest, AMatchOnASharedBoardSavesLikeOneOnItsOwnCopy) {
  Build();
  P(0).AddCash(-300);
  Give(P(0), "streetA1");
  // Copied, since the second Build replaces the match that owns this document.
  const Json ownCopy = game->SaveGame();

  auto board = std::make_shared<const Json>(LoadFixture("TinyBoard.json"));
  // A copy by value to compare with later; the shared pointer alone would show the same object
  // before and after.
  const Json untouched = *board;
  MatchOptions onSharedBoard = ThreeSeats();
  onSharedBoard.sharedBoard = board;
  MatchTest::Build(std::move(onSharedBoard));
  // The same steps as on the first match, so the two saved documents may differ only by where the
  // board came from.
  P(0).AddCash(-300);
  Give(P(0), "streetA1");
  EXPECT_EQ(game->SaveGame(), ownCopy);
  EXPECT_EQ(*board, untouched);
}

TEST_F(SaveTest, SavingTwiceKeepsOneValuePerKeyAndReturnsTheKeptDocument) {
  Build();
  // Held as a reference on purpose: the test compares its address with that of the second save.
  Json& first = game->SaveGame();
  P(0).AddCash(-500);
  game->AddTaxPayed(10);
  Json& second = game->SaveGame();
  EXPECT_EQ(&first, &second);
  // 1500 - 500: the second save replaced the cash written by the first.
  EXPECT_EQ(At(second, {"players", 0, "cash"}), 1000);
  EXPECT_EQ(At(second, {"taxesPayed"}), 10);
  const std::string text = second.dump();
  std::size_t occurrences = 0;
  // Counts in the printed text, because a lookup by key finds one entry even if the key were there
  // twice. Searching on from at + 1 steps past the match just counted.
  for (std::size_t at = text.find("\"taxesPayed\""); at != std::string::npos; at = text.find("\"taxesPayed\"", at + 1)) ++occurrences;
  EXPECT_EQ(occurrences, 1u);
}

TEST_F(SaveTest, AnOlderDocumentWithoutInvestmentsOrCreditorsRestores) {
  Build();
  Json document = game->SaveGame();
  // By reference, so that the keys are erased from the document itself. The three keys are the
  // ones the constructor asks for with Has before it reads them.
  for (Json& player : document.at("players")) {
    player.erase(SavedMatchKeys::PLAYER_INVESTMENTS_KEY);
    player.erase(SavedMatchKeys::PLAYER_DEBT_COLLECTOR_KEY);
    player.erase(SavedMatchKeys::PLAYER_DEBT_COLLECTOR_IS_PLAYER_KEY);
  }
  Restore(document);
  EXPECT_FALSE(P(0).HasInvestments());
  EXPECT_EQ(P(0).GetDebtCollector(), nullptr);
  EXPECT_FALSE(P(0).GetDebtCollectorIsPlayer());
}

// A name with quotes, a backslash or a would-be key cannot break the document
// or inject a value: the quotes go, everything else comes back as typed.
TEST_F(SaveTest, ANameCannotBreakTheDocumentOrInjectKeys) {
  Build();
  const std::string name = "x\",\"cash\":99999999,\"y\":\"\\";
  Json document = game->SaveGame();
  At(document, {"players", 0, "name"}) = name;
  Restore(DocumentReader::Parse("saved match", document.dump()));
  EXPECT_EQ(P(0).GetName(), "x,cash:99999999,y:\\");
  // Still the starting cash, so the number inside the name was not read as a value.
  EXPECT_EQ(P(0).GetCash(), 1500);
}

// ---------------------------------------------------------------- refusals

struct BrokenSave {
  // Has to start with "save_" and end in ".json", because the name of the test is cut out of it.
  const char* file;
  const char* message;  // expected within the error text
};

class BrokenSaveTest : public SaveTest, public ::testing::WithParamInterface<BrokenSave> {};

// Opened in binary so that the text before and after a restore can be compared byte for byte. A
// file that cannot be opened gives an empty text. It returns plain text because one fixture is not
// JSON at all.
std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST_P(BrokenSaveTest, IsRefusedNamingKeyAndElementAndLeavesTheDocumentAlone) {
  const BrokenSave& broken = GetParam();
  const std::string path = std::string(CORE_TESTDATA_DIR) + "/" + broken.file;
  const std::string text = ReadText(path);
  // A missing fixture would otherwise be refused as broken JSON and look like a test that worked.
  ASSERT_FALSE(text.empty()) << path;
  // Two stages can refuse a document. The outer catch takes errors from parsing, where there is no
  // document to compare yet; the inner one takes errors from the constructor, after which the
  // parsed document is compared with its copy. An exception of another type is caught by neither
  // and fails the test.
  try {
    const Json document = DocumentReader::Parse("saved match", text);
    const Json untouched = document;
    try {
      Game restored(document, host, std::make_unique<ScriptedRandom>());
      // Reached only when the constructor accepts the broken document.
      ADD_FAILURE() << "restored";
    } catch (const DocumentError& error) {
      EXPECT_NE(std::string(error.what()).find(broken.message), std::string::npos) << error.what();
    }
    EXPECT_EQ(document, untouched);
  } catch (const DocumentError& error) {
    EXPECT_NE(std::string(error.what()).find(broken.message), std::string::npos) << error.what();
  }
  // Asked of the class, not of a match, so a restore that throws must not leave it switched on for
  // the next match.
  EXPECT_FALSE(Game::LOADING());
  EXPECT_EQ(ReadText(path), text);
}

// Several cases sit right on a limit: 1 and 5 players around the allowed 2 to 4, index 2 with two
// players, phase 3 where 0 to 2 are valid. The messages carry the path to the value, so a change
// to the wording or the order of the checks can show up here. The two lost-player mismatches cover
// both directions, listed but not marked and marked but not listed.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenSaveTest,
    ::testing::Values(
        BrokenSave{"save_NotJson.json", "saved match: not valid JSON"},
        BrokenSave{"save_RootArray.json", "saved match: (root): expected an object"},
        BrokenSave{"save_MissingGameConfig.json", "(root): missing key \"gameConfig\""},
        BrokenSave{"save_RulesMissingKey.json", "saved match: gameConfig: rules: (root): missing key \"bail\""},
        BrokenSave{"save_RulesNotObject.json", "saved match: gameConfig: expected an object"},
        BrokenSave{"save_MissingPlayers.json", "(root): missing key \"players\""},
        BrokenSave{"save_PlayersNotArray.json", "players: expected an array"},
        BrokenSave{"save_OnePlayer.json", "players: 1 players; a match has 2 to 4"},
        BrokenSave{"save_FivePlayers.json", "players: 5 players; a match has 2 to 4"},
        BrokenSave{"save_PlayerMissingCash.json", "players[0]: missing key \"cash\""},
        BrokenSave{"save_PlayerMissingIsIa.json", "players[1]: missing key \"isIa\""},
        BrokenSave{"save_CashAsText.json", "players[0].cash: expected a number"},
        BrokenSave{"save_UnknownOwnedTile.json", "players[0].ownedTiles[1]: unknown tile id \"nowhere\""},
        BrokenSave{"save_OwnedTileNotProperty.json", "players[0].ownedTiles[1]: not a property"},
        BrokenSave{"save_TileOwnedTwice.json", "players[1].ownedTiles[1]: a property owned twice"},
        BrokenSave{"save_UnknownPosition.json", "players[1].actualPosition: unknown tile id \"s9\""},
        BrokenSave{"save_UnknownCard.json", "players[0].ownedCards[0]: unknown card id \"k9\""},
        BrokenSave{"save_CardNotKept.json", "players[0].ownedCards[0]: not a kept card"},
        BrokenSave{"save_ActualPlayerIndexOutOfRange.json", "actualPlayerIndex: index 2 out of range (size 2)"},
        BrokenSave{"save_ActualPlayerIndexNegative.json", "actualPlayerIndex: index -1 out of range"},
        BrokenSave{"save_LostPlayerOutOfRange.json", "lostPlayers[0]: index 5 out of range"},
        BrokenSave{"save_LostPlayerTwice.json", "lostPlayers[1]: a player listed twice"},
        BrokenSave{"save_LostPlayerNotMarkedLost.json", "lostPlayers[0]: a player listed as lost"},
        BrokenSave{"save_LostPlayerNotListed.json", "players[1].lost: a lost player missing from \"lostPlayers\""},
        BrokenSave{"save_GameStateOutOfRange.json", "gameState: kind 3 out of range (0 to 2)"},
        BrokenSave{"save_GameStateAsText.json", "gameState: expected a whole number"},
        BrokenSave{"save_MissingActualDices.json", "(root): missing key \"actualDices\""},
        BrokenSave{"save_UnknownTileType.json", "tiles[2] (\"cardTile\").type: kind 42 out of range"},
        BrokenSave{"save_BuiltHousesBeyondMax.json", "tiles[3] (\"s2\"): \"builtHouses\" 3 is outside 0..2"},
        BrokenSave{"save_InvestmentUnknownTile.json", "players[0].investments[0].tile: unknown tile id \"s7\""},
        BrokenSave{"save_InvestmentInOwnedTile.json", "players[0].investments[0].tile: an investment in an owned property"},
        BrokenSave{"save_DebtCollectorOutOfRange.json", "players[0].debtCollector: index 7 out of range"}),
    [](const ::testing::TestParamInfo<BrokenSave>& info) {
      std::string name = info.param.file;
      // Drops the 5 characters of "save_" in front and the 5 of ".json" behind:
      // "save_OnePlayer.json" has 19, so 9 are taken from position 5, giving "OnePlayer". Test
      // names have to be unique and free of dots.
      return name.substr(5, name.size() - 10);
    });

TEST_F(SaveTest, TheValidFixtureRestoresAndLeavesItsDocumentAlone) {
  const Json document = LoadFixture("save_Valid.json");
  const Json untouched = document;
  Game& restored = Restore(document);
  EXPECT_EQ(document, untouched);
  EXPECT_EQ(restored.GetPlayers().size(), 2u);
  EXPECT_TRUE(P(1).IsIA());
  EXPECT_EQ(Property("c1").GetOwner(), &P(1));
  EXPECT_TRUE(Property("s1").IsMortgaged());
  EXPECT_EQ(restored.GetGameState(), GameState::StartTurnAfterMove);
  // Holds only while the fixture contains every key that SaveGame writes, with the values it would
  // write. A new saved key therefore has to be added to the fixture too.
  EXPECT_EQ(restored.SaveGame(), document);
}

// ---------------------------------------------------------------- phases

// A restored match, resumed, raises its phase's event and goes on from there.
class ResumeTest : public SaveTest {
 protected:
  // Saves the built match with these root values, restores and resumes it.
  Game& SaveRestoreResume(GameState state, bool moved) {
    // A copy, edited directly instead of through the match, so that phase and moved flag can be
    // paired in ways that disagree.
    Json document = game->SaveGame();
    document["gameState"] = static_cast<int>(state);
    document["actualPlayerMoved"] = moved;
    Restore(DocumentReader::Parse("saved match", document.dump()));
    // The host subscribes first, the match's jail check last.
    log.WatchAll();
    // Both subscriptions have to be in place before ResumeGame, which raises the events the tests
    // look for.
    game->AutoSuscribeInternalGameEvents();
    game->ResumeGame();
    return *game;
  }
};

TEST_F(ResumeTest, BeforeTheMoveTheActualPlayerThrows) {
  Build();
  Game& restored = SaveRestoreResume(GameState::StartTurnBeforeMove, false);
  EXPECT_EQ(log.names, std::vector<std::string>{"onStartTurnBeforeMove"});
  // 1 + 3 carries seat 0 four tiles on, to taxPlain. That the throw is accepted shows the restored
  // match waits for it and does not merely report the phase.
  EXPECT_TRUE(restored.ThrowDice(P(0), std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(P(0).GetPosition()->GetId(), "taxPlain");
}

TEST_F(ResumeTest, OnAnUnownedPropertyTheSameChoiceIsOfferedAgain) {
  Build();
  P(0).SetPosition(game->FindTile("streetA2"));
  game->SetActualPlayerMoved(true);
  // Stays null if the event is never raised, which the assertion after the restore turns into a
  // clear failure.
  ObtainableTile* offered = nullptr;
  PlayerActions choices;
  // The event belongs to the class, so a handler connected now also hears the match restored
  // later. It has to be connected before SaveRestoreResume, which raises the event before it
  // returns.
  auto connection = Game::onEmptyObtainable.Connect([&](Game&, const PlayerActions& actions, ObtainableTile& tile) {
    offered = &tile;
    choices = actions;
  });
  Game& restored = SaveRestoreResume(GameState::EmptyObtainable, true);
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->GetId(), "streetA2");
  EXPECT_EQ(restored.GetGameState(), GameState::EmptyObtainable);
  ASSERT_FALSE(choices.empty());
  // The first choice is the purchase. Carrying it out on the restored match makes seat 0 the owner
  // and moves the phase on, so the offer is a working one.
  EXPECT_TRUE(choices.front()->DoAction(restored)) << "the purchase is still on offer";
  EXPECT_EQ(Property("streetA2").GetOwner(), &P(0));
  EXPECT_EQ(restored.GetGameState(), GameState::StartTurnAfterMove);
}

TEST_F(ResumeTest, AfterTheMoveTheTurnEnds) {
  Build();
  Game& restored = SaveRestoreResume(GameState::StartTurnAfterMove, true);
  EXPECT_EQ(log.names, std::vector<std::string>{"onStartTurnAfterMove"});
  restored.EndTurn();
  EXPECT_EQ(restored.GetActualPlayerIndex(), 1);
}

// Saved after a double (phase after the move, not moved) or before the landing
// was shown (phase before the move, moved): the match resumes where it can go on.
TEST_F(ResumeTest, APhaseThatDisagreesWithTheMovedFlagStillGoesOn) {
  struct Case {
    GameState saved;
    bool moved;
    const char* event;
    GameState resumed;
  };
  // The moved flag wins over the saved phase: not moved leads back to the phase before the move,
  // moved leads on to the phase after it.
  for (const Case& c : {Case{GameState::StartTurnAfterMove, false, "onStartTurnBeforeMove", GameState::StartTurnBeforeMove},
                        Case{GameState::StartTurnBeforeMove, true, "onStartTurnAfterMove", GameState::StartTurnAfterMove}}) {
    SCOPED_TRACE(c.event);
    Build();
    // The log belongs to the fixture and outlives each round, so the first round's events would
    // otherwise count in the second.
    log.Reset();
    Game& restored = SaveRestoreResume(c.saved, c.moved);
    EXPECT_EQ(log.names, std::vector<std::string>{c.event});
    EXPECT_EQ(restored.GetGameState(), c.resumed);
    // Each round takes the next step its phase allows: a player who has moved ends his turn and
    // seat 1 follows, one who has not still throws.
    if (c.moved) {
      restored.EndTurn();
      EXPECT_EQ(restored.GetActualPlayerIndex(), 1);
    } else {
      EXPECT_TRUE(restored.ThrowDice(P(0), std::vector<std::int32_t>{1, 2}));
    }
  }
}

// Saved after the player on turn went bankrupt, before the host ended his turn.
TEST_F(ResumeTest, TheTurnOfAPlayerWhoHasLostPassesToTheNext) {
  Build();
  // Seat 0 is still the actual player when the match is saved, so the restore brings back a turn
  // that nobody can play until ResumeGame passes it on.
  game->SetBankrupt(P(0));
  Game& restored = SaveRestoreResume(GameState::StartTurnAfterMove, true);
  EXPECT_EQ(restored.GetActualPlayerIndex(), 1);
  EXPECT_EQ(restored.GetGameState(), GameState::StartTurnBeforeMove);
  // Guards back(), which must not be called on an empty list. Only the last event is compared,
  // since passing the turn may raise others before it.
  ASSERT_FALSE(log.names.empty());
  EXPECT_EQ(log.names.back(), "onStartTurnBeforeMove");
  EXPECT_TRUE(restored.ThrowDice(P(1), std::vector<std::int32_t>{1, 2}));
}

TEST_F(ResumeTest, AJailedPlayerStaysInJailOnAMiss) {
  Build();
  P(0).SetPosition(game->FindTile("cornerJail"));
  // Two turns left, so no bail is asked for on resuming. 1 and 2 are no double: he stays where he
  // is and the count falls from 2 to 1.
  P(0).SetJailed(2);
  Game& restored = SaveRestoreResume(GameState::StartTurnBeforeMove, false);
  EXPECT_EQ(log.names, std::vector<std::string>{"onStartTurnBeforeMove"});
  EXPECT_TRUE(restored.ThrowDice(P(0), std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(P(0).GetPosition()->GetId(), "cornerJail");
  EXPECT_EQ(P(0).GetJailedTurns(), 1);
}

TEST_F(ResumeTest, AJailedPlayerOnHisLastTurnIsAskedForBail) {
  Build();
  P(0).SetPosition(game->FindTile("cornerJail"));
  // With one turn left the bail falls due at once. The order of the two events follows from the
  // subscriptions: the log hears the start of the turn before the jail check reacts to it.
  P(0).SetJailed(1);
  SaveRestoreResume(GameState::StartTurnBeforeMove, false);
  EXPECT_EQ(log.names, (std::vector<std::string>{"onStartTurnBeforeMove", "onMustPayJailBail"}));
}

TEST_F(ResumeTest, BuildingsAndMortgagesChargeAsSaved) {
  Build();
  Give(P(1), "streetB1");
  Give(P(1), "streetB2");
  Give(P(1), "streetB3");
  Street("streetB2").SetAmountBuilt(3);
  // A mortgaged street of the same group: the rent for streetB2 is still expected to be its plain
  // table price.
  Property("streetB1").SetMortgaged();
  P(0).SetPosition(game->FindTile("taxPlain"));
  Game& restored = SaveRestoreResume(GameState::StartTurnBeforeMove, false);
  ASSERT_TRUE(restored.ThrowDice(P(0), std::vector<std::int32_t>{1, 3}));  // 4 + 4: streetB2
  // Entry 3 is the rent with three buildings, the number set before saving. If the buildings were
  // lost on the way, another entry would be charged and both balances below would be off.
  const std::int32_t rent = Street("streetB2").GetRentPrices()[3];
  EXPECT_EQ(P(0).GetCash(), 1500 - rent);
  EXPECT_EQ(P(1).GetCash(), 1500 + rent);
  EXPECT_TRUE(Property("streetB1").IsMortgaged());
}

TEST_F(ResumeTest, AKeptCardIsNeverDrawnAgain) {
  Build();
  GiveCard(P(1), "n04");
  Game& restored = SaveRestoreResume(GameState::StartTurnBeforeMove, false);
  std::vector<std::string> drawn;
  auto connection = Game::onPlayerGetCard.Connect([&](Player&, ::Card& card) { drawn.push_back(card.GetId()); });
  // Deck 0 has one card fewer than the fixture lists, as n04 is held. With n cards listed, 2n
  // draws exceed two rounds of the remaining n - 1, so the deck has to be refilled from its used
  // cards, and n04 must not come back in then either.
  for (std::size_t i = 0; i < 2 * LoadFixture("TinyBoard.json").at("cardsNormals").at(0).size(); ++i) restored.OnPlayerGetCard(P(0), 0);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "n04"), 0);
  EXPECT_EQ(P(1).GetCards().size(), 1u);
}

}  // namespace
