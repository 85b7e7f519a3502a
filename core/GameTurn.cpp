#include <algorithm>

#include "core/Actions/TileActions/GoToJailAction.h"
#include "core/Auction.h"
#include "core/Cards/ObtainableCard.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Saturate.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Utils.h"

void Game::StartGame() {
  onStartGame.Raise(*this);
  onStartTurnBeforeMove.Raise(*this);
  gameState = GameState::StartTurnBeforeMove;
}

void Game::ResumeGame() {
  // The saved phase is checked against the moved flag: a match saved after a
  // double (phase "after move", not moved) or before its landing was shown
  // (phase "before move", moved) resumes where it can go on.
  // Saved after a bankruptcy on turn, before the host ended that turn.
  if (GetActualPlayer().HasLost()) {
    actualPlayerMoved = true;
    EndTurn();
    return;
  }
  if (gameState == GameState::EmptyObtainable) {
    Player& player = GetActualPlayer();
    if (Tile* tile = player.GetPosition()) {
      tile->RunActions(*this, player, true);
    }
    return;
  }
  if (actualPlayerMoved) {
    onStartTurnAfterMove.Raise(*this);
    gameState = GameState::StartTurnAfterMove;
  } else {
    onStartTurnBeforeMove.Raise(*this);
    gameState = GameState::StartTurnBeforeMove;
  }
}

void Game::AutoSuscribeInternalGameEvents() {
  checkJailConnection = onStartTurnBeforeMove.Connect([this](Game& game) { CheckJail(game); });
}

void Game::CheckJail(Game& game) {
  Player& player = game.GetActualPlayer();
  if (player.IsJailed() && player.GetJailedTurns() == 1) onMustPayJailBail.Raise(game);
}

namespace {
struct DiceRead {
  std::int64_t sum;
  bool isDouble;  // every face the same
};

// Two dice, the usual throw, are read without a loop.
DiceRead ReadDice(std::span<const std::int32_t> faces) {
  if (faces.size() == 2) return {std::int64_t{faces[0]} + faces[1], faces[0] == faces[1]};
  DiceRead read{0, true};
  for (std::int32_t face : faces) {
    read.sum += face;
    read.isDouble &= face == faces.front();
  }
  return read;
}
}  // namespace

inline Tile& Game::Land(Player& mover, std::int32_t index, std::int32_t steps) {
  const auto size = static_cast<std::int32_t>(board.size());
  Tile& last = *board[static_cast<std::size_t>((index + steps % size) % size)];
  last.RunActions(*this, mover, true);
  return last;
}

inline Tile* Game::Walk(Player& mover, Tile& from, std::int32_t steps) {
  const std::int32_t index = from.GetBoardIndex();
  if (steps <= 0) return board[static_cast<std::size_t>(index)].get();
  if (const std::int32_t gap = passGaps[static_cast<std::size_t>(index)]; gap != 0 && gap < steps) [[unlikely]]
    return WalkPast(mover, index, steps);
  return &Land(mover, index, steps);
}

inline void Game::Move(Player& mover, Tile& from, std::int32_t steps) {
  Tile* last = Walk(mover, from, steps);
  if (!mover.IsJailed()) mover.SetPosition(last);
}

bool Game::ThrowDice(Player& player, std::span<const std::int32_t> dices) {
  const auto [sum, isDouble] = ReadDice(dices);
  actualDices = SaturateToInt32(sum);
  if (dices.empty() || actualDices < minDice || actualDices > maxDice) return false;
  if (&player != actualPlayer || actualPlayerMoved) return false;

  // The mover and his start tile are fixed here: listeners may pass the turn
  // while the walk runs.
  Tile* start = player.GetPosition();
  if (player.IsJailed()) [[unlikely]]
    return ThrowFromJail(player, start, isDouble);
  actualPlayerMoved = !isDouble;
  if (isDouble) ++amountTurnsPlayedByActualPlayer;
  if (amountTurnsPlayedByActualPlayer > config.GetMaxTurnsOfDoubleDices()) [[unlikely]] {
    JailForDoubles(player);
    return true;
  }
  Move(player, *start, actualDices);
  return true;
}

bool Game::ThrowFromJail(Player& mover, Tile* start, bool isDouble) {
  actualPlayerMoved = true;
  if (isDouble) {
    mover.SetJailed(0);
    onSuccessToExitJail.Raise(*this);
  } else {
    mover.SetJailed(mover.GetJailedTurns() - 1);
  }
  if (amountTurnsPlayedByActualPlayer > config.GetMaxTurnsOfDoubleDices()) {
    JailForDoubles(mover);
    return true;
  }
  if (mover.IsJailed()) {
    onFailedToExitJail.Raise(*this);
    return true;
  }
  Move(mover, *start, actualDices);
  return true;
}

void Game::JailForDoubles(Player& mover) {
  actualPlayerMoved = true;
  GoToJailAction(true).DoAction(*this, mover);
  onJailedForDoubleDice.Raise(mover);
}

void Game::CardMove(Player& player, std::int32_t amount) {
  if (&player != actualPlayer && player.IsJailed()) return;
  Move(player, *player.GetPosition(), amount);
}

Tile* Game::WalkPast(Player& mover, std::int32_t index, std::int32_t steps) {
  // On the way only the tiles that act when passed are visited.
  const auto size = static_cast<std::int32_t>(board.size());
  for (std::int32_t gap = passGaps[static_cast<std::size_t>(index)]; gap != 0 && gap < steps;
       gap = passGaps[static_cast<std::size_t>(index)]) {
    steps -= gap;
    index = (index + gap) % size;
    board[static_cast<std::size_t>(index)]->RunActions(*this, mover, false);
  }
  return &Land(mover, index, steps);
}

bool Game::OnPlayerGetCard(Player& owner, std::int32_t mode) {
  if (mode < 0 || static_cast<std::size_t>(mode) >= normalCards.size()) return false;
  std::vector<Card*>& deck = normalCards[static_cast<std::size_t>(mode)];
  std::vector<Card*>& discardPile = usedNormalCards[static_cast<std::size_t>(mode)];
  if (deck.empty()) {
    deck.swap(discardPile);
    Utils::ShuffleList(deck, *random);
  }
  // Every card of the deck is held in a hand: nothing to draw.
  if (deck.empty()) return false;
  Card& card = *deck.front();
  deck.erase(deck.begin());
  // A kept card stays out of the piles while held, so it never frees two players.
  if (ObtainableCard* kept = card.AsObtainable()) {
    owner.AddCard(*kept);
    kept->SetOwner(&owner);
  } else {
    discardPile.push_back(&card);
  }
  onPlayerGetCard.Raise(owner, card);
  return true;
}

void Game::ReturnCardToDiscardPile(ObtainableCard& card) {
  auto found = cardModes.find(&card);
  if (found == cardModes.end()) return;
  std::vector<Card*>& discardPile = usedNormalCards[static_cast<std::size_t>(found->second)];
  if (std::find(discardPile.begin(), discardPile.end(), &card) == discardPile.end()) discardPile.push_back(&card);
  card.SetOwner(nullptr);
}

void Game::EndBeforeMove() {
  if (!actualPlayerMoved) {
    onDoubleDice.Raise(*this);
    gameState = GameState::StartTurnBeforeMove;
    return;
  }
  onEndTurnBeforeMove.Raise(*this);
  if (!actualPlayerMoved) return;
  if (actualLandedTileOnAuction) return;
  onStartTurnAfterMove.Raise(*this);
  gameState = GameState::StartTurnAfterMove;
}

void Game::EndTurn() {
  if (!actualPlayerMoved) return;
  // The match is over: nobody is left to pass the turn to.
  if (!SeveralPlayersLeft()) return;
  onEndTurnAfterMove.Raise(*this);
  NextPlayer();
  onStartTurnBeforeMove.Raise(*this);
  gameState = GameState::StartTurnBeforeMove;
}

void Game::NextPlayer() {
  // The next seat who has not lost and the wraps past the last seat on the
  // way; with every seat lost nothing changes.
  const auto lastSeat = static_cast<std::int32_t>(players.size()) - 1;
  std::int32_t next = actualPlayerIndex;
  std::int32_t wraps = 0;
  Player* found = nullptr;
  for (std::int32_t tried = 0; tried <= lastSeat + 1 && found == nullptr; ++tried) {
    if (next >= lastSeat) {
      next = 0;
      ++wraps;
    } else {
      ++next;
    }
    Player& seat = *players[static_cast<std::size_t>(next)];
    if (!seat.HasLost()) found = &seat;
  }
  if (found == nullptr) return;
  actualPlayerIndex = next;
  actualPlayer = found;
  actualPlayerMoved = false;
  amountTurnsPlayedByActualPlayer = 0;

  // A switched-off rule counts no round and starts no automatic auction; one auction at a time.
  if (!config.UseAutoAuction()) return;
  actualTurnsWithoutAutoAuction += wraps;
  if (!actualAuction && actualTurnsWithoutAutoAuction >= config.GetAutoAuctionTurns()) StartAutoAuction();
}

void Game::StartAutoAuction() {
  std::vector<ObtainableTile*> unowned;
  for (const std::unique_ptr<Tile>& tile : board) {
    ObtainableTile* property = tile->AsObtainable();
    if (property != nullptr && property->GetOwner() == nullptr) unowned.push_back(property);
  }
  if (unowned.empty()) return;
  actualTurnsWithoutAutoAuction = 0;
  ObtainableTile& tile = *unowned[static_cast<std::size_t>(random->Range(0, static_cast<std::int32_t>(unowned.size())))];
  SetStartedAuction(std::make_shared<Auction>(*this, PlayersInMatch(), tile, *actualPlayer));
}
