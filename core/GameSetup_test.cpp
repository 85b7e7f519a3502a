/*
 * Checks how a match is built from fixture documents, mostly through the MatchTest fixture and in
 * places by constructing Game directly to control seats, rules or randomness. Valid boards are
 * compared with what the document lists: ring, groups, decks, seats and saved holdings. Other
 * tests build matches one after another or side by side on one document, to show that neither
 * cached definitions nor reused lists carry state over. Broken boards and holdings run through
 * tables of cases that look for a fragment of the error text and then check that the loading flag
 * is down again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/Cards/Card.h"
#include "core/Cards/ObtainableCard.h"
#include "core/Neighbor.h"
#include "core/testing/MatchTest.h"

namespace {

using Json = DocumentReader::Json;

class GameSetupTest : public MatchTest {};

TEST_F(GameSetupTest, BuildsTheRingGroupsAndDecksInDocumentOrder) {
  Build(3);
  ASSERT_EQ(game->GetBoard().size(), 16u);
  // The index written on the prototype has to survive the copying, so it is read back from the
  // match's own tiles.
  for (std::size_t i = 0; i < game->GetBoard().size(); ++i) EXPECT_EQ(game->GetBoard()[i]->GetBoardIndex(), static_cast<int>(i));
  EXPECT_EQ(game->GetBoard()[6]->GetId(), "cornerJail");
  ASSERT_EQ(game->GetNeighbors().size(), 3u);
  EXPECT_EQ(game->GetNeighbors()[1]->GetId(), "\"groupB\"");  // a group id keeps its quotes
  EXPECT_EQ(T("streetB3").GetNeighbor(), game->GetNeighbors()[1].get());
  ASSERT_EQ(game->GetNormalCards().size(), 2u);
  EXPECT_EQ(game->GetNormalCards()[0].size(), 12u);
  // Naming a card by its place requires a shuffle whose outcome is known, as the decks are already
  // shuffled when the match is handed over.
  EXPECT_EQ(game->GetNormalCards()[1][1]->GetId(), "101");
  // One empty pile for each deck: the outer list gets its size during setup, not at the first
  // discard.
  EXPECT_EQ(game->GetUsedNormalCards(), (std::vector<std::vector<Card*>>{{}, {}}));
  EXPECT_EQ(game->GetInvestmentCards().size(), 7u);
  EXPECT_TRUE(game->GetUsedInvestmentCards().empty());
  EXPECT_FALSE(Game::LOADING());
}

TEST_F(GameSetupTest, PlacesEverySeatWithTheRulesBonusesAndBindsIt) {
  // The callback changes the rules before the match is built. The half-pay bonus is left alone and
  // so shows the fixture's own value, true.
  Build(2, [](Json& rules) {
    rules["freeBuilding"] = false;
    rules["trickDice"] = 1;  // a number reads false
  });
  for (const auto& player : game->GetPlayers()) {
    EXPECT_EQ(player->GetPosition(), game->GetBoard()[0].get());
    EXPECT_FALSE(player->CanUseFreeBuilding());
    EXPECT_TRUE(player->CanUseOneTimeHalfPay());
    EXPECT_FALSE(player->CanUseTrickDices());
    EXPECT_EQ(player->GetGame(), game.get());
  }
  EXPECT_EQ(&game->GetActualPlayer(), &P(0));
  EXPECT_EQ(game->GetGameState(), GameState::StartTurnBeforeMove);
}

TEST_F(GameSetupTest, ASeatFromAnEarlierMatchIsPlacedAndReboundHere) {
  Build();  // the earlier match
  // This seat still stands on a tile of the earlier match, is bound to that match and has a bonus
  // switched off. All three must be overwritten by the new match.
  Game::Players seats;
  seats.push_back(std::make_unique<Player>("again", 1500, 1));
  seats.front()->SetPosition(&T("taxPlain"));
  seats.front()->SetGame(*game);
  seats.front()->SetCanUseTrickDices(false);
  // Built while the earlier match still exists, so the seat's old pointers are valid until the
  // reset below.
  Game fresh(std::move(seats), LoadFixture("TinyBoard.json"), GameConfig(LoadFixture("Rules.json")), host);
  game.reset();
  Player& placed = *fresh.GetPlayers()[0];
  EXPECT_EQ(placed.GetGame(), &fresh);
  EXPECT_EQ(placed.GetPosition(), fresh.GetBoard()[0].get());
  EXPECT_TRUE(placed.CanUseTrickDices());
  // 1500 - 2000 leaves -500. The call comes after the earlier match is destroyed, so a seat still
  // bound to it would reach freed memory here.
  placed.AddCash(-2000);  // reaches no destroyed match
  EXPECT_EQ(placed.GetCash(), -500);
}

TEST_F(GameSetupTest, MatchesShareOneBoardDocumentWithoutWritingIt) {
  auto board = std::make_shared<const Json>(LoadFixture("TinyBoard.json"));
  // The text form taken before both matches exist; comparing it again after a throw reveals a
  // change anywhere in the document.
  const std::string before = board->dump();
  auto seats = [] {
    Game::Players players;
    players.push_back(std::make_unique<Player>("A", 1500, 0));
    players.push_back(std::make_unique<Player>("B", 1500, 1));
    return players;
  };
  Game first(seats(), board, GameConfig(LoadFixture("Rules.json")), host);
  Game second(seats(), board, GameConfig(LoadFixture("Rules.json")), host);
  EXPECT_EQ(first.GetBoard().size(), 16u);
  // Same id, different objects: the matches share the document, while the tiles are copies of
  // their own.
  EXPECT_NE(first.FindTile("streetB1"), second.FindTile("streetB1"));
  std::vector<std::int32_t> faces{3, 4};
  ASSERT_TRUE(first.ThrowDice(first.GetActualPlayer(), faces));
  EXPECT_EQ(board->dump(), before);
  // The typed empty pointer selects the constructor for shared documents. A missing document is a
  // wrong argument, whereas a document with broken content is a DocumentError, as the next check
  // shows.
  EXPECT_THROW(Game(seats(), std::shared_ptr<const Json>(), GameConfig(LoadFixture("Rules.json")), host), std::invalid_argument);
  EXPECT_THROW(Game(seats(), std::make_shared<const Json>(LoadFixture("broken/EmptyDeck.json")), GameConfig(LoadFixture("Rules.json")), host),
               DocumentError);
}

// The shared document is read once: a later match starts from the board as
// read, whatever an earlier one did to its own tiles and cards.
TEST_F(GameSetupTest, AMatchOnASharedBoardStartsFromTheBoardAsRead) {
  auto board = std::make_shared<const Json>(LoadFixture("TinyBoard.json"));
  const GameConfig rules(LoadFixture("Rules.json"));
  auto seats = [] {
    Game::Players players;
    players.push_back(std::make_unique<Player>("A", 1500, 0));
    players.push_back(std::make_unique<Player>("B", 1500, 1));
    return players;
  };
  // Finds the first keepable card in the decks, or null if there is none. It looks in the decks
  // alone, so it still finds a card whose owner was set without taking the card out.
  auto keptCard = [](const Game& match) -> ObtainableCard* {
    for (const std::vector<Card*>& deck : match.GetNormalCards()) {
      for (Card* card : deck) {
        if (card->AsObtainable() != nullptr) return card->AsObtainable();
      }
    }
    return nullptr;
  };
  auto first = std::make_unique<Game>(seats(), board, rules, host);
  auto& street = static_cast<BuildingTile&>(*first->FindTile("streetB1"));
  // Owner, buildings and mortgage are set directly on the copy, without telling the player; what
  // matters is that the first match's objects differ from the board as read.
  street.SetOwner(*first, first->GetPlayers()[0].get());
  street.SetAmountBuilt(2);
  street.SetMortgaged();
  ASSERT_NE(keptCard(*first), nullptr);
  keptCard(*first)->SetOwner(first->GetPlayers()[1].get());
  // Dropped before the second match is built, so that the second one can reuse the lists left
  // behind, and leftovers in them would show.
  first.reset();

  Game second(seats(), board, rules, host);
  const auto& fresh = static_cast<const BuildingTile&>(*second.FindTile("streetB1"));
  EXPECT_EQ(fresh.GetOwner(), nullptr);
  EXPECT_EQ(fresh.GetAmountBuilt(), 0);
  EXPECT_FALSE(fresh.IsMortgaged());
  // The copied index must lead back to this very copy, not to the prototype or to a tile of the
  // first match.
  EXPECT_EQ(second.GetBoard()[fresh.GetBoardIndex()].get(), &fresh);
  // The same for the group: its members have to be the second match's tiles, found again here by
  // id.
  for (const Tile* member : fresh.GetNeighbor()->GetTiles()) EXPECT_EQ(second.FindTile(member->GetId()), member);
  // Dereferenced without a check because the same document gave the first match such a card.
  EXPECT_EQ(keptCard(second)->GetOwner(), nullptr);
  EXPECT_EQ(second.GetInvestmentCards().size(), 7u);
}

// A broken shared document fails every time, and another document read after it builds.
TEST_F(GameSetupTest, ABrokenSharedBoardFailsForEveryMatch) {
  const GameConfig rules(LoadFixture("Rules.json"));
  auto seats = [] {
    Game::Players players;
    players.push_back(std::make_unique<Player>("A", 1500, 0));
    return players;
  };
  auto broken = std::make_shared<const Json>(LoadFixture("broken/EmptyDeck.json"));
  std::vector<std::string> messages;
  // The second attempt matters: had the failed reading been remembered as done, it would find a
  // definition that was never made, or one of another board.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      Game match(seats(), broken, rules, host);
      // Reached only if no exception came. It records the failure and lets the test go on to the
      // count of messages.
      ADD_FAILURE() << "a broken board built";
    } catch (const DocumentError& error) {
      messages.push_back(error.what());
    }
  }
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], messages[1]);
  EXPECT_NE(messages[0].find("an empty deck"), std::string::npos);
  // The failed document must leave nothing behind that disturbs the next one on this thread.
  Game good(seats(), std::make_shared<const Json>(LoadFixture("MinimalBoard.json")), rules, host);
  EXPECT_FALSE(good.GetBoard().empty());
}

TEST_F(GameSetupTest, EachDeckIsShuffledOnItsOwn) {
  // Scripted draws: deck 0 swaps its first two cards, deck 1 keeps its order.
  Json board = LoadFixture("TinyBoard.json");
  Json rules = LoadFixture("Rules.json");
  auto scripted = std::make_unique<ScriptedRandom>();
  // A single draw is scripted, and it is used up by deck 0, which setup shuffles first. In
  // document order that deck starts n00, n01, so the swap gives n01, n00.
  scripted->Push(1);
  Game::Players players;
  players.push_back(std::make_unique<Player>("A", 1500, 0));
  Game match(std::move(players), board, GameConfig(rules), host, std::move(scripted));
  EXPECT_EQ(match.GetNormalCards()[0][0]->GetId(), "n01");
  EXPECT_EQ(match.GetNormalCards()[0][1]->GetId(), "n00");
  EXPECT_EQ(match.GetNormalCards()[1][0]->GetId(), "m0");
}

TEST_F(GameSetupTest, ATileListedInTwoGroupsBelongsToTheLaterOne) {
  Json board = LoadFixture("TinyBoard.json");
  // Appended at the end, so it is the later group for these three streets, which groupB may keep
  // in its own list as well.
  board["neighbors"].push_back(Json::parse(R"({"id": "extra", "tiles": ["streetB1", "streetB2", "streetB3"]})"));
  Build(2, {}, board);
  EXPECT_EQ(T("streetB1").GetNeighbor()->GetId(), "\"extra\"");
}

TEST_F(GameSetupTest, AMatchBuiltAfterAnotherHasExactlyTheGroupsOfItsOwnBoard) {
  const Json tiny = LoadFixture("TinyBoard.json");
  Json overlapping = tiny;
  overlapping["neighbors"].push_back(Json::parse(R"({"id": "extra", "tiles": ["streetB1", "streetB2", "streetB3"]})"));
  // The cases refer to the two documents above instead of copying them, so those must outlive the
  // table.
  struct Case {
    const char* what;
    const Json& first;
    const Json& second;
  };
  // The tiny board has three groups and the overlapping one four. The cases thus drop a reused
  // group, reuse three and make a fourth, and reuse all four.
  const Case cases[] = {
      {"fewer groups than the match before", overlapping, tiny},
      {"more groups than the match before", tiny, overlapping},
      {"the same groups", overlapping, overlapping},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(2, {}, c.first);
    // Dropping the first match is what leaves its groups to the next match on this thread.
    game.reset();
    Build(2, {}, c.second);
    const Json& groups = c.second["neighbors"];
    ASSERT_EQ(game->GetNeighbors().size(), groups.size());
    // Filled in document order with later entries overwriting earlier ones, which is the same rule
    // the setup follows for a tile in several groups.
    std::map<std::string, std::string> lastGroupOf;  // tile id -> printed id of the last group listing it
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const Neighbor& group = *game->GetNeighbors()[g];
      EXPECT_EQ(group.GetId(), groups[g]["id"].dump());
      ASSERT_EQ(group.GetTiles().size(), groups[g]["tiles"].size());
      // Equal sizes, since each tile listed in these groups is a property; a group that kept
      // members from the match before would have too many.
      ASSERT_EQ(group.GetProperties().size(), groups[g]["tiles"].size());
      for (std::size_t m = 0; m < group.GetTiles().size(); ++m) {
        const std::string id = groups[g]["tiles"][m].get<std::string>();
        EXPECT_EQ(group.GetTiles()[m], &T(id));
        EXPECT_EQ(group.GetProperties()[m], T(id).AsObtainable());
        lastGroupOf[id] = groups[g]["id"].dump();
      }
    }
    for (const auto& [id, group] : lastGroupOf) EXPECT_EQ(T(id).GetNeighbor()->GetId(), group) << id;
    // A group answers for the owners of its tiles as a new one would.
    const std::set<std::string> given = {"streetB1", "streetB2", "streetB3"};
    // Ownership is given after the regrouping, so a group that still looked at old tiles or old
    // counts would answer wrongly below.
    for (const std::string& id : given) Give(P(0), id);
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const Json& members = groups[g]["tiles"];
      // The expected answer comes from the document alone: a group is owned when its members are
      // all among the three given streets, and the other groups must say no.
      const bool allGiven = std::all_of(members.begin(), members.end(),
                                        [&given](const Json& id) { return given.contains(id.get<std::string>()); });
      EXPECT_EQ(game->GetNeighbors()[g]->IsOwner(P(0)), allGiven) << groups[g]["id"];
    }
  }
}

TEST_F(GameSetupTest, RefusesBrokenBoardsNamingKeyAndElement) {
  struct Case {
    const char* file;
    const char* message;
  };
  // The second column is a fragment, not the whole text: for some files the place in the document,
  // for others the wording of the broken rule.
  const Case cases[] = {
      {"BuiltHousesBeyondRents.json", "tiles[1] (\"s1\")"},
      {"CardModeOutOfRange.json", "cardMode: no deck"},
      {"CardTypeOutOfRange.json", "cardsNormals[0][0]"},
      {"DuplicateCardId.json", "duplicate card id"},
      {"DuplicateTileId.json", "duplicate tile id"},
      {"EmptyDeck.json", "an empty deck"},
      {"MissingCardKey.json", "missing key"},
      {"MissingRootKey.json", "(root): missing key"},
      {"MissingTileKey.json", "missing key"},
      {"MixedGroup.json", "which is not a street"},
      {"NoCompany.json", "without companies"},
      {"NotJson.json", "not valid JSON"},
      {"PropertyWithoutGroup.json", "a property without a group"},
      {"RentsAsText.json", "rents"},
      {"TileTypeAsText.json", "type: expected a whole number"},
      {"TileTypeOutOfRange.json", "type: kind"},
      {"UnknownMoveToTile.json", "moveTo: unknown tile id"},
      {"UnknownTileInGroup.json", "unknown tile id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    try {
      // Loading is inside the try block because the file that is not JSON already fails while it
      // is parsed, before a match is begun.
      Build(2, {}, LoadFixture(std::string("broken/") + c.file));
      ADD_FAILURE() << "built";
    } catch (const DocumentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    // Stands behind the try block, so it is checked after a refusal as well as after an unexpected
    // success. The flag must not stay up on this thread for the cases that follow.
    EXPECT_FALSE(Game::LOADING());
  }
}

TEST_F(GameSetupTest, RefusesAnEmptySeatList) {
  EXPECT_THROW(Game(Game::Players{}, LoadFixture("TinyBoard.json"), GameConfig(LoadFixture("Rules.json")), host),
               std::invalid_argument);
  // The flag is raised before the seats are checked, so this exception too has to lower it.
  EXPECT_FALSE(Game::LOADING());
}

TEST_F(GameSetupTest, RefillsTheHoldingsOfASavedDocument) {
  Json board = LoadFixture("TinyBoard.json");
  board["tiles"][7]["builtHouses"] = 2;  // streetB1
  // The players key turns the board into a saved match. Entries belong to the seats by position,
  // the first to P(0) and the second to P(1).
  board["players"] = Json::parse(R"([
    {"ownedTiles": ["streetB1", "streetB2", "streetB3"], "ownedCards": ["n04"], "actualPosition": "taxPlain"},
    {"ownedTiles": [], "ownedCards": [], "actualPosition": "cornerJail"}])");
  Build(2, {}, board);
  EXPECT_EQ(P(0).GetOwnedTiles().size(), 3u);
  EXPECT_EQ(Property("streetB2").GetOwner(), &P(0));
  EXPECT_EQ(Street("streetB1").GetAmountBuilt(), 2);  // loading keeps the buildings
  ASSERT_EQ(P(0).GetCards().size(), 1u);
  ObtainableCard& card = *P(0).GetCards()[0];
  EXPECT_EQ(card.GetOwner(), &P(0));
  const auto& deck = game->GetNormalCards()[0];
  EXPECT_EQ(std::count(deck.begin(), deck.end(), &card), 0);  // a held card is out of its deck
  // Twelve cards in the fixture's first deck, less the held n04.
  EXPECT_EQ(deck.size(), 11u);
  EXPECT_EQ(P(0).GetPosition()->GetId(), "taxPlain");
  EXPECT_EQ(P(1).GetPosition()->GetId(), "cornerJail");
}

TEST_F(GameSetupTest, RefusesSavedHoldingsThatDoNotFit) {
  struct Case {
    const char* players;
    const char* message;
  };
  // Most cases save one player for two seats, which is allowed, so each reaches the fault it is
  // meant for. Tiles, cards and position are read in that order; the case without a position
  // therefore needs both lists, while the three empty objects already fail on their number.
  const Case cases[] = {
      {R"([{"ownedTiles": ["nowhere"], "ownedCards": [], "actualPosition": "taxPlain"}])",
       "players[0].ownedTiles[0]: unknown tile id \"nowhere\""},
      {R"([{"ownedTiles": ["taxPlain"], "ownedCards": [], "actualPosition": "taxPlain"}])", "not a property"},
      {R"([{"ownedTiles": ["streetA1"], "ownedCards": [], "actualPosition": "taxPlain"},
          {"ownedTiles": ["streetA1"], "ownedCards": [], "actualPosition": "taxPlain"}])",
       "players[1].ownedTiles[0]: a property owned twice"},
      {R"([{"ownedTiles": [], "ownedCards": ["n00"], "actualPosition": "taxPlain"}])", "not a kept card"},
      {R"([{"ownedTiles": [], "ownedCards": ["zz"], "actualPosition": "taxPlain"}])", "unknown card id \"zz\""},
      {R"([{"ownedTiles": [], "ownedCards": [], "actualPosition": "moon"}])", "actualPosition: unknown tile id"},
      {R"([{"ownedTiles": [], "ownedCards": [], "actualPosition": 3}])", "actualPosition: expected a text"},
      {R"([{"ownedTiles": [], "ownedCards": []}])", "missing key \"actualPosition\""},
      {R"([{}, {}, {}])", "saved match: players: 3 players saved for 2 seats"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.players);
    Json board = LoadFixture("TinyBoard.json");
    board["players"] = Json::parse(c.players);
    try {
      Build(2, {}, board);
      ADD_FAILURE() << "built";
    } catch (const DocumentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    EXPECT_FALSE(Game::LOADING());
  }
}

// Builds from the real asset files instead of fixtures, so a board or rules file that breaks a
// setup rule is noticed here. RONDA_ASSETS_DIR must be defined as a string when the test is
// compiled.
TEST_F(GameSetupTest, BuildsTheShippedBoardAndRules) {
  const std::string assets = RONDA_ASSETS_DIR;
  Json board = DocumentReader::ParseFile("board", assets + "/Board/Board.json");
  Json rules = DocumentReader::ParseFile("rules", assets + "/Board/GameConfig.json");
  Game::Players players;
  players.push_back(std::make_unique<Player>("A", 1500, 0));
  players.push_back(std::make_unique<Player>("B", 1500, 1));
  Game match(std::move(players), std::move(board), GameConfig(std::move(rules)), host);
  EXPECT_EQ(match.GetBoard().size(), 40u);
  EXPECT_EQ(match.GetBoard()[10]->GetId(), "cornerJail");
}

}  // namespace
