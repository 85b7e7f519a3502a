#include "core/testing/HeadlessHost.h"

#include <array>
#include <utility>

#include "core/Actions/CardActions/CardAction.h"
#include "core/Actions/CardActions/MoveToCardAction.h"
#include "core/Actions/CardActions/RouletteResultAction.h"
#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Actions/TileActions/SemaphoreAction.h"
#include "core/Auction.h"
#include "core/Cards/CashCard.h"
#include "core/Cards/MoveCard.h"
#include "core/Cards/ObtainableCard.h"
#include "core/Game.h"
#include "core/IAPlayer.h"
#include "core/Trade.h"
#include "core/testing/ScriptedHuman.h"

namespace {
// More bidder decisions than this in one call means a bidder keeps asking
// for something the auction refuses.
constexpr std::size_t kMaxDecisionsInOneCall = 100000;
}  // namespace

HeadlessHost::HeadlessHost(std::uint32_t seed) : random(seed), humans(std::make_unique<ScriptedHuman>(*this)) {}

HeadlessHost::~HeadlessHost() { Detach(); }

void HeadlessHost::Queue(std::function<void()>&& action, std::int32_t turn, bool afterAuction) {
  pending.emplace_back(std::move(action), turn, afterAuction);
}

void HeadlessHost::DelayedMethod(std::function<void()> action) { Queue(std::move(action), kAnyTurn, false); }

bool HeadlessHost::RunFrame() {
  if (pending.empty()) return false;
  running.swap(pending);
  for (Work& work : running) {
    if (work.turn != kAnyTurn && (work.turn != turnsPlayed || ended)) continue;
    if (work.afterAuction && game->GetActualAuction() != nullptr)
      Queue(std::move(work.action), work.turn, true);  // the auction board is still open
    else
      work.action();
  }
  running.clear();
  return true;
}

void HeadlessHost::Attach(Game& match) {
  game = &match;
  Subscribe();
  for (const auto& player : game->GetPlayers())
    if (IAPlayer* computer = player->AsIA()) computer->SuscribeEvents();
  game->AutoSuscribeInternalGameEvents();
}

void HeadlessHost::Detach() {
  connections.clear();
  pending.clear();
  running.clear();
  bids.clear();
  roulette.reset();
  game = nullptr;
}

void HeadlessHost::Fail(std::string message) {
  if (failure.empty()) failure = std::move(message);
}

void HeadlessHost::HandBack(std::function<void()> action) { Queue(std::move(action), turnsPlayed, false); }

void HeadlessHost::ThrowDice(Player& player) {
  std::uniform_int_distribution<std::int32_t> face(1, 6);
  const std::array<std::int32_t, 2> dices{face(random), face(random)};
  Walk([&] { return game->ThrowDice(player, dices); });
}

void HeadlessHost::HandBackEndBeforeMove() {
  HandBack([this] { game->EndBeforeMove(); });
}

void HeadlessHost::MoveCashSilently(const std::vector<Player*>& players, const std::function<void()>& operation) {
  std::vector<std::int32_t> before;
  for (const Player* player : players) before.push_back(player->GetCash());
  operation();
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i]->GetCash() != before[i]) onUnreportedCashChange.Raise(*players[i], players[i]->GetCash() - before[i]);
}

void HeadlessHost::Bid(std::function<void(Auction&)> decision) {
  bids.push_back(std::move(decision));
  if (biddingInProgress) return;
  biddingInProgress = true;
  std::size_t carried = 0;
  while (!bids.empty()) {
    std::function<void(Auction&)> next = std::move(bids.front());
    bids.pop_front();
    const std::shared_ptr<Auction> auction = game->GetActualAuction();
    if (auction == nullptr) {
      Fail("a bidder answered with no auction running");
      bids.clear();
      break;
    }
    if (++carried > kMaxDecisionsInOneCall) {
      Fail("a bidder keeps asking for what the auction refuses");
      bids.clear();
      break;
    }
    next(*auction);
  }
  biddingInProgress = false;
}

void HeadlessHost::ResumeComputer(IAPlayer& player) {
  if (player.IAIsBeforeMove())
    player.OnStartTurnBeforeMove(*game);
  else
    player.OnStartTurnAfterMove(*game);
}

void HeadlessHost::ResumeComputerOnTurn() {
  if (IAPlayer* computer = game->GetActualPlayer().AsIA()) ResumeComputer(*computer);
}

void HeadlessHost::HandBackAfterAuction(std::function<void()> action) { Queue(std::move(action), turnsPlayed, true); }

void HeadlessHost::SpinRoulette(std::shared_ptr<RouletteResultAction> action, std::int32_t stake) {
  HandBack([this, action = std::move(action), stake] {
    roulette = action;
    const std::int32_t answers = rouletteAnswers;
    std::uniform_int_distribution<std::int32_t> sector(0, 6);
    action->DoAction(static_cast<RouletteResult>(sector(random)), stake);
    if (rouletteAnswers == answers) {
      Fail("the roulette refused a stake within its bounds");
      game->EndBeforeMove();
    }
  });
}

void HeadlessHost::HandleCard(Player& drawer, Card& card) {
  CardActions actions = card.GetActions(*game);
  auto runAll = [&] {
    for (const auto& action : actions) action->DoAction(*game, drawer);
  };
  auto walk = [&] {
    Walk([&] {
      runAll();
      return true;
    });
  };
  switch (card.GetCardType()) {
    case CardType::CardOrPay:
      // A computer always pays; a person may draw another card instead.
      if (actions.size() < 2) {
        Fail("a pay-or-draw card without its two choices");
        game->EndBeforeMove();
      } else if (!drawer.IsIA() && std::bernoulli_distribution(0.5)(random)) {
        actions[1]->DoAction(*game, drawer);
      } else {
        actions[0]->DoAction(*game, drawer);
        game->EndBeforeMove();
      }
      return;
    case CardType::FromPlayersCash: {
      // Each payer's share is announced by nobody: report it before it moves.
      const std::int32_t share = static_cast<CashCard&>(card).GetCash(*game);
      for (const auto& player : game->GetPlayers())
        if (player.get() != &drawer && !player->HasLost()) onUnreportedCashChange.Raise(*player, -share);
      runAll();
      game->EndBeforeMove();
      return;
    }
    case CardType::Cash:
    case CardType::FromDicesCash:
    case CardType::PropertiesTax:
    case CardType::ThrowDices:
      runAll();
      game->EndBeforeMove();
      return;
    case CardType::MoveAmount:
      // A move of no tile lands nowhere, so nothing else would hand back.
      if (static_cast<MoveCard&>(card).GetMoveAmount() <= 0) {
        game->EndBeforeMove();
        return;
      }
      walk();
      return;
    case CardType::MoveTo:
      if (!actions.empty() && static_cast<MoveToCardAction&>(*actions.front()).GetMoveAmount(*game, drawer) == 0) {
        game->EndBeforeMove();
        return;
      }
      walk();
      return;
    case CardType::MoveToNextCompany:
      walk();
      return;
    case CardType::GoToJail:
      // The jail sequence hands back.
      runAll();
      return;
    case CardType::Jail:
      card.AsObtainable()->SetOwner(&drawer);
      game->EndBeforeMove();
      return;
    case CardType::Roulette: {
      std::uniform_int_distribution<std::int32_t> stake(game->GetGameConfig().GetRouletteMinBid(),
                                                        game->GetGameConfig().GetRouletteMaxBid());
      SpinRoulette(std::make_shared<RouletteResultAction>(*game, drawer), stake(random));
      return;
    }
    default:
      // The investment cards are only shown.
      game->EndBeforeMove();
      return;
  }
}

template <typename... Args, typename Handler>
void HeadlessHost::On(base::Event<Args...>& event, Handler handler) {
  connections.push_back(
      std::make_shared<typename base::Event<Args...>::Connection>(event.Connect(std::function<void(Args...)>(std::move(handler)))));
}

void HeadlessHost::Subscribe() {
  auto endBeforeMove = [this] { HandBack([this] { game->EndBeforeMove(); }); };
  auto endTurn = [this] { HandBack([this] { game->EndTurn(); }); };
  // Every landing answers with one of these; Walk hands back for one that does not.
  auto landed = [this](auto&... event) { (On(event, [this](auto&&...) { ++landingsAnswered; }), ...); };
  landed(Game::onEmptyObtainable, Game::onPayRent, Game::onPayCompany, Game::onPayTax, Game::onPaySalaryLanded,
         Game::onFailedToExitJail, Game::onNothingHappens, Game::onNothingHappensFreeParking,
         Game::onNothingHappensBuildingTile, Game::onNothingHappensCompanyTile, Game::onNothingHappensJailTile,
         Game::onSemaphore, Game::onPlayerGetCard, Game::onRoulette, Game::onJailed, Game::onJailedForDoubleDice);

  // Turn phases.
  On(Game::onStartTurnBeforeMove, [this](Game& match) {
    Player& player = match.GetActualPlayer();
    if (!player.IsIA()) humans->OnTurnStart(player);
  });
  On(Game::onDoubleDice, [this, endTurn](Game& match) {
    Player& player = match.GetActualPlayer();
    if (player.HasLost())
      endTurn();
    else if (IAPlayer* computer = player.AsIA())
      computer->OnStartTurnBeforeMove(match);
    else
      humans->OnTurnStart(player);
  });
  On(Game::onStartTurnAfterMove, [this](Game& match) {
    Player& player = match.GetActualPlayer();
    if (!player.IsIA()) humans->OnAfterMove(player);
  });
  On(Game::onEndTurnAfterMove, [this](Game&) {
    ++turnsPlayed;
    iaJailed = false;  // whatever sequence ran, it ended with the turn
    computerThrowPending = false;
  });
  On(Game::onEndGame, [this](Game&) { ended = true; });

  // Landings and their hand-backs.
  On(Game::onEmptyObtainable, [this](Game& match, const PlayerActions& actions, ObtainableTile&) {
    Player& player = match.GetActualPlayer();
    if (!player.IsIA()) humans->OnUnowned(player, actions);
  });
  On(Game::onTileBought, [endBeforeMove](Game&, Player&, ObtainableTile&, std::int32_t) { endBeforeMove(); });
  On(Game::onTileInvested, [endBeforeMove](Game&, Investment&) { endBeforeMove(); });
  On(Game::onPayRent, [this, endBeforeMove](Player& occupier, Player& owner, std::int32_t rent, ObtainableTile&) {
    if (!occupier.IsIA()) humans->OnPaid(occupier, owner, rent);
    endBeforeMove();
  });
  On(Game::onPayCompany, [this, endBeforeMove](Player& occupier, Player& owner, std::int32_t fee, ObtainableTile&) {
    if (!occupier.IsIA()) humans->OnPaid(occupier, owner, fee);
    endBeforeMove();
  });
  On(Game::onPayTax, [this, endBeforeMove](Player&, std::int32_t, TaxTile&) {
    ++taxesCharged;
    endBeforeMove();
  });
  On(Game::onPaySalaryLanded, [endBeforeMove](Player&, std::int32_t) { endBeforeMove(); });
  On(Game::onFailedToExitJail, [endBeforeMove](Game&) { endBeforeMove(); });
  On(Game::onNothingHappens, [endBeforeMove](Tile&) { endBeforeMove(); });
  On(Game::onNothingHappensFreeParking, [endBeforeMove](FreeParkingTile&) { endBeforeMove(); });
  On(Game::onNothingHappensBuildingTile, [endBeforeMove](BuildingTile&) { endBeforeMove(); });
  On(Game::onNothingHappensCompanyTile, [endBeforeMove](CompanyTile&) { endBeforeMove(); });
  On(Game::onNothingHappensJailTile, [endBeforeMove](JailTile&) { endBeforeMove(); });
  // The semaphore charges by the dice; a tax of 0 announces nothing, so hand back here.
  On(Game::onSemaphore, [this](Game& match, Player& player, const std::shared_ptr<SemaphoreAction>& action) {
    HandBack([this, &match, &player, action] {
      const std::int32_t charged = taxesCharged;
      action->PayTax(match, player, match.GetActualDices());
      if (taxesCharged == charged) match.EndBeforeMove();
    });
  });
  On(Game::onPlayerGetCard, [this](Player& drawer, Card& card) {
    HandBack([this, &drawer, &card] { HandleCard(drawer, card); });
  });
  On(Game::onRoulette, [this](Game& match, Player&, const std::shared_ptr<RouletteResultAction>& action) {
    std::uniform_int_distribution<std::int32_t> stake(match.GetGameConfig().GetRouletteMinBid(),
                                                      match.GetGameConfig().GetRouletteMaxBid());
    SpinRoulette(action, stake(random));
  });
  On(Game::onRouletteDoubleBid, [this](Player&, RouletteResultAction&, std::int32_t stake, std::int32_t) {
    ++rouletteAnswers;
    SpinRoulette(roulette, stake);
  });
  On(Game::onRouletteResult, [this, endBeforeMove](Player&, RouletteResult, std::int32_t) {
    ++rouletteAnswers;
    endBeforeMove();
  });

  // Jail: the jail sequence ends the turn itself.
  On(Game::onJailed, [this, endTurn](Player&) {
    iaJailed = true;
    endTurn();
  });
  On(Game::onJailedForDoubleDice, [this, endTurn](Player&) {
    iaJailed = true;
    endTurn();
  });
  On(Game::onJailCardUsed, [this](Game&, Player&, ObtainableCard&) { ResumeComputerOnTurn(); });

  // Auctions: the bidding opens a frame after the announcement, once the
  // computer players have drawn their limits.
  On(Game::onAuctionStarted, [this](const std::shared_ptr<Auction>& auction, Player&) {
    DelayedMethod([this, auction] {
      DelayedMethod([this, auction] {
        if (game->GetActualAuction() == auction) auction->StartAuction();
      });
    });
  });
  On(Game::onAuctionPlayerTurnStarted, [this](Player& bidder) {
    if (!bidder.IsIA()) humans->OnAuctionTurn(bidder);
  });
  On(Game::onAuctionEnded, [endBeforeMove](Player*, ObtainableTile&, std::int32_t) { endBeforeMove(); });

  // Trades and debts.
  On(Game::onPlayerMakesOffer, [this](const std::shared_ptr<Trade>& trade) {
    if (!trade->GetToPlayerOffer().GetPlayer().IsIA()) humans->OnOffer(trade);
  });
  auto answered = [this](const std::shared_ptr<Trade>& trade) {
    ResumeComputerOnTurn();
    humans->OnTradeAnswered(trade);
  };
  On(Game::onPlayerAcceptsOffer, answered);
  On(Game::onPlayerRefusesOffer, answered);
  On(Game::onPlayerHasNegativeCash, [this](Player& player) {
    if (!player.IsIA() && !player.HasLost()) humans->OnDebt(player);
  });
  On(Game::onPlayerBankrupt, [this, endTurn](Player& player) {
    if (&player == &game->GetActualPlayer()) endTurn();
  });

  // The computer players' requests.
  // A roll asked for behind the auction board is dropped: the auction's end
  // hands back, which resumes the computer player.
  On(Game::onIaThrowDices, [this](Game& match) {
    if (computerThrowPending || match.GetActualAuction() != nullptr) return;
    computerThrowPending = true;
    HandBack([this] {
      computerThrowPending = false;
      Player& player = game->GetActualPlayer();
      if (player.IsIA() && game->GetActualAuction() == nullptr) ThrowDice(player);
    });
  });
  On(Game::onIaBuilt, [this](IAPlayer& player, const Constructions&, std::int32_t) { ResumeComputer(player); });
  On(Game::onIaAuctionBid, [this](IAPlayer& player, std::int32_t cash) {
    Bid([&player, cash](Auction& auction) { auction.PlaceBid(player, cash); });
  });
  On(Game::onIaAuctionForfeit, [this](IAPlayer& player) {
    Bid([&player](Auction& auction) { auction.Forfeit(player); });
  });
  On(Game::onIaAuctionPass, [this](IAPlayer& player) {
    Bid([&player](Auction& auction) { auction.PassBid(player); });
  });
  On(Game::onIaPaysToExitJail, [this](IAPlayer& player) {
    HandBack([this, &player] {
      game->PayToExitJail(player);
      player.OnStartTurnBeforeMove(*game);
    });
  });
  On(Game::onIaBuyTile, [this](const std::shared_ptr<BuyTileAction>& action, IAPlayer&) {
    HandBackAfterAuction([this, action] { action->DoAction(*game); });
  });
  On(Game::onIaStartAuction, [this](const std::shared_ptr<StartAuctionAction>& action, IAPlayer&) {
    HandBackAfterAuction([this, action] { action->DoAction(*game); });
  });
  On(Game::onIaEndTurn, [this, endTurn](IAPlayer&) {
    if (!iaJailed) endTurn();
    iaJailed = false;
  });
}
