/*
 * Creates and tears down a match and answers queries on its seats, tiles and money pots. Both
 * constructors settle the random source first, then hand seats, board document and rules to the
 * building step. A shared board document is read in place until OwnDocument makes a private copy.
 * Player counts are taken from the seats at each call, so a loss shows at once.
 */
#include "core/Game.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "core/Auction.h"
#include "core/BoardDefinition.h"
#include "core/Cards/Card.h"
#include "core/Player.h"
#include "core/Saturate.h"
#include "core/SeededRandom.h"
#include "core/Tiles/Tile.h"

Game::Game(Players players, nlohmann::ordered_json json, GameConfig config, GameHost& host,
           std::unique_ptr<RandomSource> random)
    : host(host), random(DefaultRandomIfNone(std::move(random))) {
  Setup(std::move(players), std::move(json), std::move(config));
}

Game::Game(Players players, std::shared_ptr<const nlohmann::ordered_json> board, GameConfig config, GameHost& host,
           std::unique_ptr<RandomSource> random)
    : host(host), random(DefaultRandomIfNone(std::move(random))) {
  if (!board) throw std::invalid_argument("a match needs a board document");
  // Stored before Build, which reads the document by reference: the match's own share keeps it
  // alive.
  sharedBoard = std::move(board);
  Build(std::move(players), *sharedBoard, std::move(config));
}

// The body runs before the members are destroyed, so the lists still exist to be handed on.
Game::~Game() { LeaveSpareLists(); }

nlohmann::ordered_json& Game::OwnDocument() {
  if (sharedBoard) {
    // Copy before reset, since this match may hold the last share. Later calls find sharedBoard
    // null and return the same json, earlier writes included.
    json = *sharedBoard;
    sharedBoard.reset();
  }
  return json;
}

std::unique_ptr<RandomSource> Game::DefaultRandomIfNone(std::unique_ptr<RandomSource> random) {
  if (random) return random;
  return std::make_unique<SeededRandom>(std::random_device{}());
}

Player& Game::GetActualPlayer() const { return *players[static_cast<std::size_t>(actualPlayerIndex)]; }

Tile* Game::GetActualPlayerPosition() const { return GetActualPlayer().GetPosition(); }

void Game::AddBankPayed(std::int32_t amount) {
  // Added in 64 bits, so the sum cannot overflow before it is clamped: 2147483000 + 1000 gives
  // 2147483647.
  bankPayed = SaturateToInt32(static_cast<std::int64_t>(bankPayed) + amount);
}

void Game::AddTaxPayed(std::int32_t amount) {
  taxesPayed = SaturateToInt32(static_cast<std::int64_t>(taxesPayed) + amount);
}

std::int32_t Game::GetIAPlayers() const {
  return static_cast<std::int32_t>(
      std::count_if(players.begin(), players.end(), [](const std::unique_ptr<Player>& player) { return player->IsIA(); }));
}

Tile* Game::FindTile(const std::string& id) const {
  // The definition's indices are used on this match's board, so both must keep the same tile
  // order.
  auto found = definition->tileIndices.find(id);
  return found == definition->tileIndices.end() ? nullptr : board[found->second].get();
}

std::vector<Player*> Game::PlayersInMatch() const {
  std::vector<Player*> inMatch;
  for (const std::unique_ptr<Player>& player : players) {
    if (!player->HasLost()) inMatch.push_back(player.get());
  }
  return inMatch;
}

bool Game::SeveralPlayersLeft() const {
  bool one = false;
  for (const std::unique_ptr<Player>& player : players) {
    if (player->HasLost()) continue;
    // With seats in, lost, in, in, this returns at the third seat; the fourth is not read.
    if (one) return true;
    one = true;
  }
  return false;
}

std::size_t Game::PlayersLeft() const {
  return static_cast<std::size_t>(std::count_if(players.begin(), players.end(),
                                                [](const std::unique_ptr<Player>& player) { return !player->HasLost(); }));
}
