// A seat played by the computer. It decides by fixed rules with random draws
// (through the match's random source) and never acts on the board itself:
// each decision is a direct call into the rules (mortgage, build, trade,
// bankruptcy) or a request to the host through one of the match's onIa...
// events, after which the host resumes it with OnStartTurnBeforeMove or
// OnStartTurnAfterMove (IAIsBeforeMove tells which).
//
// Every handler except OnAuctionPlayerTurnStarted defers its work to the end
// of the frame through the match's host (GameHost::DelayedMethod); a deferred
// decision that outlives this player does nothing. A computer player lives
// and decides on one thread (the match's events are per thread).
//
// It never asks for something the rules would refuse, and never leaves the
// match waiting: as an auction's leader it passes (onIaAuctionPass) instead
// of bidding against itself; before any bid it bids at least 1 rather than
// ask for a withdrawal it may not make; it never offers negative cash in a
// trade; on an unowned property it asks for the auction whenever no purchase
// is offered; and a turn decision deferred from another turn or phase (the
// turn passed within the frame) does nothing. While an auction runs it takes
// no turn decision (one asked for or due then is dropped): the host's
// hand-back at the auction's end resumes it, so it never runs two decision
// chains at once.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "core/Actions/PlayerActions/PlayerAction.h"
#include "core/Neighbor.h"
#include "core/Player.h"

class Auction;
class ComputerSeats;
class Trade;

class IAPlayer final : public Player {
 public:
  IAPlayer(std::string name, std::int32_t cash, std::int32_t colorType);
  explicit IAPlayer(const DocumentReader& element);
  ~IAPlayer() override;

  // Subscribes it on its own (ComputerSeats subscribes a match's seats
  // together), in this order: onStartTurnBeforeMove, onStartTurnAfterMove,
  // onEmptyObtainable, onAuctionStarted, onAuctionPlayerTurnStarted,
  // onAuctionEnded, onPlayerMakesOffer (disconnected with the player).
  void SuscribeEvents();

  // Turn decisions (deferred to the end of the frame, queued by the seat on
  // turn only; none while an auction runs).
  void OnStartTurnBeforeMove(Game& game);
  void OnStartTurnAfterMove(Game& game);
  // On turn, buys when its cash covers the price, else asks for the auction.
  void OnEmptyObtainable(Game& game, const PlayerActions& playerActions, ObtainableTile& tile);

  // Auctions: the limit is set when one starts (deferred); a bid is decided
  // at once, inside the turn event.
  void OnAuctionStart(const std::shared_ptr<Auction>& auction, Player& actualPlayer);
  void OnAuctionPlayerTurnStarted(Player& player);
  void OnAuctionEnded(Player* winner, ObtainableTile& tile, std::int32_t bid);

  // Judges a trade addressed to it (deferred).
  void OnPlayerMakesOffer(const std::shared_ptr<Trade>& trade);
  // Raises money for a debt, one property per call (not subscribed).
  void OnPlayerHasNegativeCash(Player& player);

  // Some property of it lies in a group where another tile has a live owner.
  bool CanNegotiate() const;
  // It owns a street whose whole group it owns.
  bool CanAdministrate() const;
  bool IAIsBeforeMove() const { return iaIsBeforeMove; }

  // Dealings, run inside the turn decisions.
  void Negotiate(Game& game, bool beforeMove);
  void Administrate(Game& game);
  void SellSomething(Game& game);

  const std::shared_ptr<Auction>& GetActualAuction() const { return actualAuction; }
  std::int32_t GetActualAuctionMaxBid() const { return actualAuctionMaxBid; }

 private:
  // Runs `decision` on this player at the end of the frame, unless the
  // player is gone by then.
  template <typename Decision>
  void Defer(Game& game, Decision decision);
  // A step of its turn decision, before or after the move: the decision
  // itself, or the trade it chose to propose.
  struct TurnStep {
    bool proposeTrade;
    bool beforeMove;
  };
  // Defers a step of its turn decision, which neither starts nor runs while
  // an auction is running. The deferral holds no more than the handle and
  // the step, so queueing it allocates nothing.
  void DeferTurnStep(Game& game, TurnStep step);
  // One turn decision: before the move (throw) or after it (end the turn).
  template <bool beforeMove>
  void DecideTurn(Game& game);
  // The request that ends a step of the turn: the throw, or the end of the turn.
  template <bool beforeMove>
  void EndStep(Game& game);
  // Resumes itself in the phase it was deciding in.
  void Resume(Game& game);
  // Uses the first jail card of its hand, or asks the host to pay the bail.
  void LeaveJail(Game& game);
  // Buys the tile landed on when affordable and offered, else asks for its auction.
  void AnswerLanding(Game& game, const PlayerActions& playerActions, ObtainableTile& tile);
  // Stores the auction and draws its limit for it.
  void SetAuctionLimit(const std::shared_ptr<Auction>& auction);
  void JudgeOffer(const std::shared_ptr<Trade>& trade);
  // What CanNegotiate and CanAdministrate keep, found from the holdings.
  bool FindNegotiable() const;
  bool FindBuildable() const;
  void ProposeTrade(Game& game, bool beforeMove);
  // A group it may build on, with the build request kept for it.
  struct BuildableGroup {
    const Neighbor* group;
    Constructions* request;
  };
  // The tiles it may ask for in a trade, and the groups it may build on;
  // both lists are found again only once the holdings have changed.
  const std::vector<ObtainableTile*>& TradeCandidates(const Game& game);
  const std::vector<BuildableGroup>& BuildableGroups(const Game& game);
  void MortgageOneProperty(Game& game);
  // The build request kept for `group` (empty at first).
  Constructions& BuildRequestFor(const Game& game, const Neighbor& group);

  std::int32_t probNegotiationBeforeMove = 10;
  std::int32_t probAdminBeforeMove = 10;
  std::int32_t probOfOfferingTileInNegotiation = 50;
  std::int32_t probOfBiddingTileInAuction = 20;
  std::int32_t minDifferenceInPriceWhenNegotiating = -5;
  std::int32_t maxDifferenceInPriceWhenNegotiating = 30;
  std::int32_t maxDifferenceInPriceWhenAuctioning = 20;
  std::shared_ptr<Auction> actualAuction;
  std::int32_t actualAuctionMaxBid = 0;
  bool iaIsBeforeMove = true;
  // Scratch lists of ProposeTrade, Administrate and SellSomething, sized for
  // the board at their first use and kept with their room from call to call.
  std::vector<ObtainableTile*> tradeCandidates;
  std::vector<BuildableGroup> buildableGroups;
  // What is found from the holdings alone, with the Player::HoldingsVersion
  // it was found at (kNotFound: not yet).
  static constexpr std::uint64_t kNotFound = ~std::uint64_t{0};
  struct KeptAnswer {
    std::uint64_t version = kNotFound;
    bool value = false;
  };
  mutable KeptAnswer canNegotiate;
  mutable KeptAnswer canAdministrate;
  std::uint64_t tradeCandidatesVersion = kNotFound;
  std::uint64_t buildableGroupsVersion = kNotFound;
  std::vector<ObtainableTile*> scatteredForSale;
  std::vector<ObtainableTile*> groupedForSale;
  std::vector<ObtainableTile*> sale;
  // Trades addressed to it whose deferred answer has not run yet.
  std::vector<std::shared_ptr<Trade>> offersToJudge;
  // Landings on unowned properties; an entry waits from the landing to its
  // deferred answer, then keeps its room for the next one.
  struct Landing {
    Game* game = nullptr;
    ObtainableTile* tile = nullptr;
    PlayerActions actions;
    bool waiting = false;
  };
  std::vector<Landing> landings;

  // Deferred decisions hold this handle instead of the player: it is small
  // and trivially copyable (a deferral needs no allocation) and finds nobody
  // once the player is gone.
  struct Handle {
    std::uint32_t slot;
    std::uint32_t generation;
  };
  class Registry;
  Handle handle;
  // The group it hears the match's events through, once subscribed.
  friend class ComputerSeats;
  ComputerSeats* seats = nullptr;

  // Administrate's build requests, one kept for each group it built on.
  std::vector<std::pair<const Neighbor*, Constructions>> buildRequests;
};
