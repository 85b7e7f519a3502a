/*
 * Restores a match from its JSON document and writes a running match back into one. The restoring
 * constructor reads rules and seats first, hands them to Setup with the document, and only then
 * reads what needs finished players and tiles: lost players, creditors, investments and the turn.
 * SaveGame writes the keys that the restore reads, so the two have to change together. Players are
 * referred to by seat index, which ties the order of the player elements to the order of the
 * seats.
 */
#include <algorithm>
#include <string>

// Complete types of the members a failed restore destroys.
#include "core/Auction.h"
#include "core/Cards/Card.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/IAPlayer.h"
#include "core/Investment.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/save/RulesCheck.h"
#include "core/save/SavedMatchKeys.h"

namespace {

using Key = PersistenceHelper;
using Json = nlohmann::ordered_json;

constexpr const char* kDocument = "saved match";
// The seats a match is set up with.
constexpr std::size_t kMinSeats = 2;
constexpr std::size_t kMaxSeats = 4;

// The rules of the saved match, every key read once so that a broken rules
// object is refused here rather than in the middle of play.
GameConfig ReadRules(const DocumentReader& root) {
  DocumentReader rules = root.At(Key::GAME_CONFIG_KEY);
  if (!rules.IsObject()) rules.Fail("expected an object, found " + std::string(rules.Value().type_name()));
  GameConfig config(rules.Value());
  try {
    // Verify names places inside the rules alone; the catch below puts the place within the match
    // in front, giving "gameConfig: rules: (root): missing key ...".
    RulesCheck::Verify(config);
  } catch (const DocumentError& error) {
    rules.Fail(error.what());
  }
  return config;
}

// One seat per player element: a computer player where "isIa" is true.
Game::Players ReadSeats(const DocumentReader& root) {
  DocumentReader elements = root.At(Key::PLAYERS_KEY);
  // Both bounds are inclusive: 2, 3 and 4 elements pass, 1 and 5 are refused before a seat is
  // built.
  if (elements.Size() < kMinSeats || elements.Size() > kMaxSeats) {
    elements.Fail(std::to_string(elements.Size()) + " players; a match has " + std::to_string(kMinSeats) + " to " +
                  std::to_string(kMaxSeats));
  }
  Game::Players seats;
  for (std::size_t i = 0; i < elements.Size(); ++i) {
    DocumentReader element = elements.At(i);
    if (element.Bool(Key::PLAYER_IS_IA_KEY))
      seats.push_back(std::make_unique<IAPlayer>(element));
    else
      seats.push_back(std::make_unique<Player>(element));
  }
  return seats;
}

// A lost player keeps no property: tiles still waiting for their auction when
// the match was saved go back to the bank instead of earning rent for him.
void ReturnLostPlayersTilesToTheBank(Json& document, const Game::Players& seats) {
  // Needs ReadSeats to have run on the same document: seat i was built from element i, so at(i)
  // finds it. It also has to run before Setup receives the document.
  Json& elements = document.at(Key::PLAYERS_KEY);
  for (std::size_t i = 0; i < seats.size(); ++i) {
    if (seats[i]->HasLost()) elements.at(i)[Key::PLAYER_OWNED_TILES_KEY] = Json::array();
  }
}

// The seat index of `player`, or -1 when he holds no seat (null: none).
std::int32_t SeatOf(const Game::Players& seats, const Player* player) {
  // Compares addresses, so players of the same name stay apart. No seat holds a null pointer, so a
  // null player falls through to -1.
  for (std::size_t seat = 0; seat < seats.size(); ++seat) {
    if (seats[seat].get() == player) return static_cast<std::int32_t>(seat);
  }
  return SavedMatchKeys::kNoDebtCollector;
}

Json InvestmentsOf(const Player& player) {
  Json investments = Json::array();
  for (const std::shared_ptr<Investment>& investment : player.GetOwnedInvestments()) {
    Json entry = Json::object();
    entry[SavedMatchKeys::INVESTMENT_TILE_KEY] = investment->GetTile() ? investment->GetTile()->GetId() : std::string();
    entry[SavedMatchKeys::INVESTMENT_AMOUNT_KEY] = investment->GetAmount();
    investments.push_back(std::move(entry));
  }
  return investments;
}

}  // namespace

// The document comes by value: what is changed and kept here is the match's own, and a caller's
// document stays as it was even when the restore throws halfway.
Game::Game(nlohmann::ordered_json document, GameHost& host, std::unique_ptr<RandomSource> random)
    : host(host), random(DefaultRandomIfNone(std::move(random))) {
  GameConfig rules;
  Players seats;
  {
    DocumentReader root(kDocument, document);
    rules = ReadRules(root);
    seats = ReadSeats(root);
  }
  ReturnLostPlayersTilesToTheBank(document, seats);
  Setup(std::move(seats), std::move(document), std::move(rules));

  // The argument was moved into Setup, so reading goes on from the member json.
  DocumentReader root(kDocument, json);
  DocumentReader elements = root.At(Key::PLAYERS_KEY);

  // The lost players, in the order they lost; exactly those marked lost.
  DocumentReader lost = root.At(Key::LOST_PLAYERS_KEY);
  for (std::size_t i = 0; i < lost.Size(); ++i) {
    DocumentReader entry = lost.At(i);
    // AsIndex refuses a number outside the seats before it is used as an index. With two seats, 5
    // fails here, while [1, 1] gets past this line and fails at its second entry below.
    Player* player = players[static_cast<std::size_t>(entry.AsIndex(players.size()))].get();
    if (std::find(lostPlayers.begin(), lostPlayers.end(), player) != lostPlayers.end()) entry.Fail("a player listed twice");
    if (!player->HasLost()) entry.Fail("a player listed as lost whose element says he has not lost");
    lostPlayers.push_back(player);
  }

  for (std::size_t i = 0; i < players.size(); ++i) {
    DocumentReader element = elements.At(i);
    Player& player = *players[i];
    // Setup gave every seat the rules' bonuses: the saved ones win.
    player.UpdateFromSave(element);
    // The loop above proved that listed players are marked lost; this proves the reverse, that
    // marked players are listed.
    if (player.HasLost() && std::find(lostPlayers.begin(), lostPlayers.end(), &player) == lostPlayers.end()) {
      element.At(Key::PLAYER_LOST_KEY).Fail("a lost player missing from \"lostPlayers\"");
    }

    if (element.Has(SavedMatchKeys::PLAYER_DEBT_COLLECTOR_KEY)) {
      DocumentReader collector = element.At(SavedMatchKeys::PLAYER_DEBT_COLLECTOR_KEY);
      // -1 means no creditor and has to be sorted out before AsIndex, which refuses negative
      // numbers. All seats exist by now, so seat 0 can name seat 2.
      if (collector.AsInt() != SavedMatchKeys::kNoDebtCollector)
        player.SetDebtCollector(players[static_cast<std::size_t>(collector.AsIndex(players.size()))].get());
    }
    if (element.Has(SavedMatchKeys::PLAYER_DEBT_COLLECTOR_IS_PLAYER_KEY) &&
        element.Bool(SavedMatchKeys::PLAYER_DEBT_COLLECTOR_IS_PLAYER_KEY)) {
      player.SetDebtCollectorIsPlayer();
    }

    // This skips the rest of the round, so whatever is read for every player belongs above it.
    if (!element.Has(SavedMatchKeys::PLAYER_INVESTMENTS_KEY)) continue;
    DocumentReader investments = element.At(SavedMatchKeys::PLAYER_INVESTMENTS_KEY);
    for (std::size_t n = 0; n < investments.Size(); ++n) {
      DocumentReader entry = investments.At(n);
      DocumentReader tileId = entry.At(SavedMatchKeys::INVESTMENT_TILE_KEY);
      ObtainableTile* tile = TileNamed(tileId)->AsObtainable();
      if (tile == nullptr) tileId.Fail("not a property");
      if (tile->GetOwner() != nullptr) tileId.Fail("an investment in an owned property");
      if (!tile->CanInvest()) tileId.Fail("a property invested in twice");
      // Player and tile share this one object; both links have to be set.
      auto investment = std::make_shared<Investment>(player, *tile, entry.Int(SavedMatchKeys::INVESTMENT_AMOUNT_KEY));
      player.AddInvestment(investment);
      tile->SetInvestment(std::move(investment));
    }
  }

  actualPlayerIndex = root.Index(Key::GAME_ACTUAL_PLAYER_INDEX_KEY, players.size());
  actualPlayer = players[static_cast<std::size_t>(actualPlayerIndex)].get();
  actualDices = root.Int(Key::GAME_ACTUAL_DICES_KEY);
  actualPlayerMoved = root.Bool(Key::GAME_ACTUAL_PLAYER_MOVED_KEY);
  taxesPayed = root.Int(Key::GAME_TAXES_PAYED_KEY);
  bankPayed = root.Int(Key::GAME_BANK_PAYED_KEY);
  amountTurnsPlayedByActualPlayer = root.Int(Key::GAME_AMOUNT_TURNS_PLAYED_BY_ACTUAL_PLAYER_KEY);
  actualTurnsWithoutAutoAuction = root.Int(Key::GAME_ACTUAL_TURNS_WITHOUT_AUTO_AUCTION);
  // Accepts 0 to 2, so the cast gives one of three states; a further state needs a larger bound
  // here.
  gameState = static_cast<GameState>(root.Enum(Key::GAME_STATE_KEY, 3));
}

// Returns the document the match keeps, not a copy: a later save changes what an earlier caller
// still refers to. Assigning by key replaces the old value, and keys not written here stay as they
// are.
nlohmann::ordered_json& Game::SaveGame() {
  // A match on a shared board writes into its own copy from the first save on.
  Json& document = OwnDocument();
  document[Key::GAME_CONFIG_KEY] = config.GetJson();
  document[Key::GAME_ACTUAL_PLAYER_INDEX_KEY] = actualPlayerIndex;
  document[Key::GAME_ACTUAL_DICES_KEY] = actualDices;
  document[Key::GAME_ACTUAL_PLAYER_MOVED_KEY] = actualPlayerMoved;
  document[Key::GAME_TAXES_PAYED_KEY] = taxesPayed;
  document[Key::GAME_BANK_PAYED_KEY] = bankPayed;
  document[Key::GAME_AMOUNT_TURNS_PLAYED_BY_ACTUAL_PLAYER_KEY] = amountTurnsPlayedByActualPlayer;
  document[Key::GAME_ACTUAL_TURNS_WITHOUT_AUTO_AUCTION] = actualTurnsWithoutAutoAuction;
  document[Key::GAME_STATE_KEY] = static_cast<std::int32_t>(gameState);

  // Tile i of the board belongs to element i. Owners are not written here, since they follow from
  // the players' tile lists.
  Json& tileElements = document.at(Key::TILES_KEY);
  for (std::size_t i = 0; i < board.size(); ++i) {
    const ObtainableTile* property = board[i]->AsObtainable();
    if (property == nullptr) continue;
    Json& element = tileElements.at(i);
    element[Key::TILE_IS_MORTGAGED_KEY] = property->IsMortgaged();
    if (const BuildingTile* street = property->AsBuilding()) element[Key::TILE_BUILT_HOUSES_KEY] = street->GetAmountBuilt();
  }

  // Built afresh in seat order on each save; the indices saved for the actual player, creditors
  // and lost players count in this order.
  Json savedPlayers = Json::array();
  for (const std::unique_ptr<Player>& player : players) {
    Json element = player->GetJson();
    element[Key::PLAYER_IS_IA_KEY] = player->IsIA();
    element[SavedMatchKeys::PLAYER_INVESTMENTS_KEY] = InvestmentsOf(*player);
    element[SavedMatchKeys::PLAYER_DEBT_COLLECTOR_KEY] = SeatOf(players, player->GetDebtCollector());
    element[SavedMatchKeys::PLAYER_DEBT_COLLECTOR_IS_PLAYER_KEY] = player->GetDebtCollectorIsPlayer();
    savedPlayers.push_back(std::move(element));
  }
  document[Key::PLAYERS_KEY] = std::move(savedPlayers);

  Json lost = Json::array();
  for (const Player* player : lostPlayers) lost.push_back(SeatOf(players, player));
  document[Key::LOST_PLAYERS_KEY] = std::move(lost);
  return document;
}
