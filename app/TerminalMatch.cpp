#include "app/TerminalMatch.h"

#include <algorithm>

#include "core/Actions/CardActions/CardAction.h"
#include "core/Actions/CardActions/RouletteResultAction.h"
#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Actions/TileActions/SemaphoreAction.h"
#include "core/Auction.h"
#include "core/Cards/Card.h"
#include "core/Cards/ObtainableCard.h"
#include "core/Game.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/SeededRandom.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Tiles/TaxTile.h"

namespace {

// Enough bidding rounds for any auction of a few seats; a guard against a stuck one.
constexpr int kMaxAuctionSteps = 10000;

template <typename... Args, typename Handler>
std::shared_ptr<void> Listen(base::Event<Args...>& event, Handler handler) {
  return std::make_shared<typename base::Event<Args...>::Connection>(event.Connect(std::move(handler)));
}

}  // namespace

TerminalMatch::TerminalMatch(std::ostream& out, std::uint32_t seed) : out(out), dice(seed) {}

TerminalMatch::~TerminalMatch() {
  connections.clear();
  Game::UnSuscribeEventFromGame();
}

std::string TerminalMatch::Money(std::int32_t amount) const { return PersistenceHelper::ToMoneyFormat(amount); }

std::string TerminalMatch::Play(nlohmann::ordered_json board, nlohmann::ordered_json rules,
                                const std::vector<std::string>& seats, int maxTurns) {
  GameConfig config(std::move(rules));
  Game::Players players;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    players.push_back(std::make_unique<Player>(seats[i], config.GetInitialAmountOfCash(), static_cast<std::int32_t>(i)));
  }
  game = std::make_unique<Game>(std::move(players), std::move(board), config, host,
                                std::make_unique<SeededRandom>(static_cast<std::uint32_t>(dice())));
  Subscribe();
  game->StartGame();
  for (int turn = 0; turn < maxTurns && !ended; ++turn) PlayTurn();

  Player* winner = nullptr;
  for (const std::unique_ptr<Player>& player : game->GetPlayers()) {
    if (player->HasLost()) continue;
    if (winner == nullptr || player->GetCash() > winner->GetCash()) winner = player.get();
  }
  if (!ended) out << "Turn limit reached; the richest player wins\n";
  out << "Winner: " << winner->GetName() << " with " << Money(winner->GetCash()) << "\n";
  return winner->GetName();
}

void TerminalMatch::Subscribe() {
  auto name = [](const Player& player) { return player.GetName(); };
  connections = {
      Listen(Game::onStartGame, [this](Game& match) { out << "Match starts with " << match.GetPlayers().size() << " players\n"; }),
      Listen(Game::onStartTurnBeforeMove, [this, name](Game& match) {
        out << "Turn of " << name(match.GetActualPlayer()) << " (" << Money(match.GetActualPlayer().GetCash()) << ")\n";
      }),
      Listen(Game::onDoubleDice, [this, name](Game& match) { out << name(match.GetActualPlayer()) << " threw a double and throws again\n"; }),
      Listen(Game::onEmptyObtainable, [this, name](Game& match, const PlayerActions& choices, ObtainableTile& tile) {
        out << name(match.GetActualPlayer()) << " stops on " << tile.GetId() << ", unowned\n";
        std::shared_ptr<PlayerAction> chosen;
        for (const std::shared_ptr<PlayerAction>& choice : choices) {
          if (std::dynamic_pointer_cast<BuyTileAction>(choice)) chosen = choice;
        }
        if (!chosen) {
          for (const std::shared_ptr<PlayerAction>& choice : choices) {
            if (std::dynamic_pointer_cast<StartAuctionAction>(choice)) chosen = choice;
          }
        }
        if (chosen) landingChoices.push_back([this, chosen] { chosen->DoAction(*game); });
      }),
      Listen(Game::onTileBought, [this, name](Game&, Player& player, ObtainableTile& tile, std::int32_t amount) {
        out << name(player) << " buys " << tile.GetId() << " for " << Money(amount) << "\n";
      }),
      Listen(Game::onAuctionStarted, [this](const std::shared_ptr<Auction>& auction, Player&) {
        out << "Auction of " << auction->GetTile().GetId() << "\n";
      }),
      Listen(Game::onAuctionEnded, [this, name](Player* winner, ObtainableTile& tile, std::int32_t bid) {
        if (winner == nullptr) {
          out << "Auction of " << tile.GetId() << " ends without a buyer\n";
        } else {
          out << name(*winner) << " wins the auction of " << tile.GetId() << " for " << Money(bid) << "\n";
        }
      }),
      Listen(Game::onPayRent, [this, name](Player& occupier, Player& owner, std::int32_t rent, ObtainableTile& tile) {
        out << name(occupier) << " pays " << Money(rent) << " rent for " << tile.GetId() << " to " << name(owner) << "\n";
      }),
      Listen(Game::onPayCompany, [this, name](Player& occupier, Player& owner, std::int32_t fee, ObtainableTile& tile) {
        out << name(occupier) << " pays " << Money(fee) << " for " << tile.GetId() << " to " << name(owner) << "\n";
      }),
      Listen(Game::onPaySalary, [this, name](Player& player, std::int32_t salary) {
        out << name(player) << " passes the start and earns " << Money(salary) << "\n";
      }),
      Listen(Game::onPaySalaryLanded, [this, name](Player& player, std::int32_t salary) {
        out << name(player) << " stops on the start and earns " << Money(salary) << "\n";
      }),
      Listen(Game::onPayTax, [this, name](Player& player, std::int32_t amount, TaxTile& tile) {
        out << name(player) << " pays " << Money(-amount) << " tax at " << tile.GetId() << "\n";
      }),
      Listen(Game::onSemaphore, [this](Game&, Player&, const std::shared_ptr<SemaphoreAction>& action) { semaphores.push_back(action); }),
      Listen(Game::onRoulette, [this](Game&, Player&, const std::shared_ptr<RouletteResultAction>& action) {
        landingChoices.push_back([this, action] { PlayRoulette(*action); });
      }),
      Listen(Game::onRouletteResult, [this, name](Player& player, RouletteResult, std::int32_t amount) {
        out << name(player) << " plays the roulette: " << Money(amount) << "\n";
      }),
      Listen(Game::onPlayerGetCard, [this, name](Player& owner, Card& card) {
        out << name(owner) << " draws card " << card.GetId() << ": " << PersistenceHelper::ToStringUnquoted(card.GetTitleId()) << "\n";
        drawnCards.push_back(&card);
      }),
      Listen(Game::onPlayerGainsMoney, [this, name](Player& player, std::int32_t amount) {
        out << name(player) << (amount < 0 ? " pays " : " receives ") << Money(amount < 0 ? -amount : amount) << "\n";
      }),
      Listen(Game::onJailed, [this, name](Player& player) { out << name(player) << " goes to jail\n"; }),
      Listen(Game::onJailedForDoubleDice, [this, name](Player& player) { out << name(player) << " threw too many doubles and goes to jail\n"; }),
      Listen(Game::onFailedToExitJail, [this, name](Game& match) { out << name(match.GetActualPlayer()) << " stays in jail\n"; }),
      Listen(Game::onSuccessToExitJail, [this, name](Game& match) { out << name(match.GetActualPlayer()) << " leaves jail with a double\n"; }),
      Listen(Game::onPlayerMortgaged, [this, name](Player& player, ObtainableTile& tile, std::int32_t amount) {
        out << name(player) << " mortgages " << tile.GetId() << " for " << Money(amount) << "\n";
      }),
      Listen(Game::onPlayerHasNegativeCash, [this, name](Player& player) { out << name(player) << " is in debt\n"; }),
      Listen(Game::onPlayerBankrupt, [this, name](Player& player) { out << name(player) << " goes bankrupt\n"; }),
      Listen(Game::onPlayerGetsTilesFromBankrupt, [this, name](const std::vector<ObtainableTile*>& tiles, Player& player) {
        out << name(player) << " receives " << tiles.size() << " properties from the bankrupt\n";
      }),
      Listen(Game::onEndGame, [this](Game&) {
        out << "The match is over\n";
        ended = true;
      }),
  };
}

void TerminalMatch::PlayTurn() {
  Player& player = game->GetActualPlayer();
  if (player.IsJailed() && player.GetJailedTurns() == 1) {
    auto card = std::find_if(player.GetCards().begin(), player.GetCards().end(),
                             [](const ObtainableCard* held) { return held->GetCardType() == CardType::Jail; });
    if (card != player.GetCards().end()) {
      out << player.GetName() << " uses a card to leave jail\n";
      for (const std::unique_ptr<CardAction>& action : (*card)->GetActions(*game)) action->DoAction(*game, player);
    } else {
      out << player.GetName() << " pays the bail\n";
      game->PayToExitJail(player);
    }
    SettlePending();
  }
  std::uniform_int_distribution<std::int32_t> face(1, 6);
  while (!ended && &game->GetActualPlayer() == &player && !game->ActualPlayerHasMoved()) {
    std::vector<std::int32_t> faces{face(dice), face(dice)};
    out << player.GetName() << " throws " << faces[0] << " and " << faces[1] << "\n";
    game->ThrowDice(player, faces);
    SettlePending();
    if (ended) return;
    game->EndBeforeMove();
    SettlePending();
  }
  if (ended) return;
  if (!game->ActualPlayerHasMoved()) game->SetActualPlayerMoved(true);
  game->EndTurn();
  SettlePending();
}

void TerminalMatch::SettlePending() {
  while (!ended && (!drawnCards.empty() || !semaphores.empty() || !landingChoices.empty() || game->GetActualAuction())) {
    if (!landingChoices.empty()) {
      std::function<void()> choice = std::move(landingChoices.front());
      landingChoices.erase(landingChoices.begin());
      choice();
    } else if (!semaphores.empty()) {
      std::shared_ptr<SemaphoreAction> semaphore = semaphores.front();
      semaphores.pop_front();
      semaphore->PayTax(*game, game->GetActualPlayer(), game->GetActualDices());
    } else if (!drawnCards.empty()) {
      Card& card = *drawnCards.front();
      drawnCards.pop_front();
      Player& drawer = game->GetActualPlayer();
      if (card.AsObtainable() != nullptr) continue;  // kept for later
      if (card.GetCardType() == CardType::Roulette) {
        RouletteResultAction bet(*game, drawer);
        PlayRoulette(bet);
        continue;
      }
      CardActions actions = card.GetActions(*game);
      // A card that offers two choices: the first (pay) is taken.
      if (card.GetCardType() == CardType::CardOrPay && actions.size() > 1) actions.resize(1);
      for (const std::unique_ptr<CardAction>& action : actions) action->DoAction(*game, drawer);
    } else {
      RunAuction();
    }
    for (const std::unique_ptr<Player>& player : game->GetPlayers()) {
      if (!player->HasLost() && player->GetCash() < 0) SettleDebt(*player);
    }
  }
}

void TerminalMatch::PlayRoulette(RouletteResultAction& bet) {
  const std::int32_t stake = game->GetGameConfig().GetRouletteMinBid();
  // A doubled stake spins again; a few spins at most.
  for (int spin = 0; spin < 4; ++spin) {
    auto result = static_cast<RouletteResult>(std::uniform_int_distribution<int>(0, 6)(dice));
    bet.DoAction(result, stake);
    if (result != RouletteResult::DoubleBid) break;
  }
}

void TerminalMatch::RunAuction() {
  std::shared_ptr<Auction> auction = game->GetActualAuction();
  auction->StartAuction();
  for (int step = 0; step < kMaxAuctionSteps && game->GetActualAuction() == auction; ++step) {
    Player& bidder = auction->GetActualPlayer();
    const std::int32_t highest = auction->GetMinBid();
    // Raises by a twentieth of the price, so an auction settles in a few rounds.
    const std::int32_t next = highest + std::max(10, auction->GetTile().GetPrice() / 20);
    if (!auction->HasBids()) {
      if (bidder.GetCash() > 0) {
        auction->PlaceBid(bidder, 1);
      } else {
        auction->Forfeit(bidder);
      }
    } else if (next < bidder.GetCash() && next <= auction->GetTile().GetPrice()) {
      auction->PlaceBid(bidder, next);
    } else {
      auction->Forfeit(bidder);
    }
  }
  if (game->GetActualAuction() == auction) {
    out << "The auction of " << auction->GetTile().GetId() << " did not settle\n";
    ended = true;
  }
}

void TerminalMatch::SettleDebt(Player& player) {
  while (!player.HasLost() && player.GetCash() < 0) {
    const std::vector<ObtainableTile*>& tiles = player.GetOwnedTiles();
    auto unmortgaged = std::find_if(tiles.begin(), tiles.end(), [](const ObtainableTile* tile) { return !tile->IsMortgaged(); });
    if (unmortgaged == tiles.end()) {
      game->SetBankrupt(player);
      return;
    }
    game->Mortgage(player, **unmortgaged);
  }
}
