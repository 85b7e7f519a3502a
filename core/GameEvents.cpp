/*
 * Relays what happens in a match to the class-wide events that listeners subscribe to, and links a
 * running auction to the match. An On method passes its arguments on to one event; a few also move
 * the turn along by setting gameState or actualPlayerMoved, and whether that comes before or after
 * the raise decides what a listener sees. SetStartedAuction takes hold of an auction and connects
 * to its events, and OnAuctionEnded undoes this and starts the next queued one. The events belong
 * to the class, so listeners hear each match that runs on their thread.
 */
#include "core/Auction.h"
#include "core/Game.h"
#include "core/Player.h"

// The class-wide events, in declaration order.
#define GAME_EVENT_DEFINITION(name, Listener, ...) thread_local base::Event<__VA_ARGS__> Game::name;
// Being thread_local, the events exist once per thread: a listener subscribed on one thread is not
// reached by a raise on another.
GAME_EVENTS(GAME_EVENT_DEFINITION)
#undef GAME_EVENT_DEFINITION

void Game::UnSuscribeEventFromGame() {
  // Clears the listeners of every match on the calling thread, not just those of this match, since
  // the events are shared; other threads keep theirs.
  VisitEvents([](const char*, auto& event) { event.Clear(); });
}

void Game::LandedOnEmptyObtainableTile(const PlayerActions& playerActions, ObtainableTile& tile) {
  onEmptyObtainable.Raise(*this, playerActions, tile);
  // Set after the raise, so a listener still reads the previous state, and a state that it sets
  // itself is overwritten here.
  gameState = GameState::EmptyObtainable;
}

void Game::OnTileBought(Player& player, ObtainableTile& tile, std::int32_t amount) {
  onTileBought.Raise(*this, player, tile, amount);
  // Buying ends in the same state as investing or an auction's end. As above, listeners run before
  // the change.
  gameState = GameState::StartTurnAfterMove;
}

void Game::OnTileInvested(Investment& investment) {
  onTileInvested.Raise(*this, investment);
  gameState = GameState::StartTurnAfterMove;
}

// Reports the rent without moving cash or touching the turn state; the same holds for the salary,
// tax and company payments below.
void Game::OnPayRent(Player& occupier, Player& owner, std::int32_t rent, ObtainableTile& tile) {
  onPayRent.Raise(occupier, owner, rent, tile);
}

void Game::OnPaySalary(Player& player, std::int32_t salary) { onPaySalary.Raise(player, salary); }

void Game::OnPaySalaryLanded(Player& player, std::int32_t salary) { onPaySalaryLanded.Raise(player, salary); }

void Game::OnJailed(Player& player) {
  // Set before the raise, so a listener already finds the player's move used up.
  actualPlayerMoved = true;
  onJailed.Raise(player);
}

void Game::OnPlayerGainsMoney(Player& player, std::int32_t amount) { onPlayerGainsMoney.Raise(player, amount); }

void Game::OnPayCompany(Player& occupier, Player& owner, std::int32_t amount, ObtainableTile& tile) {
  onPayCompany.Raise(occupier, owner, amount, tile);
}

void Game::OnPayTax(Player& player, std::int32_t amount, TaxTile& taxTile) { onPayTax.Raise(player, amount, taxTile); }

void Game::OnSemaphore(Player& player, const std::shared_ptr<SemaphoreAction>& action) {
  onSemaphore.Raise(*this, player, action);
}

void Game::OnRoulette(Player& player, const std::shared_ptr<RouletteResultAction>& action) {
  onRoulette.Raise(*this, player, action);
}

void Game::OnRouletteResult(Player& player, RouletteResult result, std::int32_t amount) {
  onRouletteResult.Raise(player, result, amount);
}

void Game::OnRouletteDoubleBid(Player& player, RouletteResultAction& action, std::int32_t amount,
                               std::int32_t multiplier) {
  onRouletteDoubleBid.Raise(player, action, amount, multiplier);
}

void Game::OnGetPropertyCard(Player& player, ObtainableTile& tile) { onGetPropertyCard.Raise(player, tile); }

void Game::OnLoseInvestment(Player& owner, ObtainableTile& tile, std::int32_t amount) {
  onLoseInvestment.Raise(owner, tile, amount);
}

void Game::OnBuyOtherPlayerInvestment(Player& owner, ObtainableTile& tile, std::int32_t amount) {
  onBuyOtherPlayerInvestment.Raise(owner, tile, amount);
}

void Game::OnPlayerAcceptsOffer(const std::shared_ptr<::Trade>& trade) { onPlayerAcceptsOffer.Raise(trade); }

void Game::OnPlayerRefusesOffer(const std::shared_ptr<::Trade>& trade) { onPlayerRefusesOffer.Raise(trade); }

void Game::OnPlayerPaysAnotherPlayer(Player& payer, Player& receiver, std::int32_t cash) {
  onPlayerPaysAnotherPlayer.Raise(payer, receiver, cash);
}

// Announces and nothing more: marking the player as lost and passing on the tiles is the work of
// SetBankrupt, which raises this same event itself.
void Game::OnPlayerBankrupt(Player& player) { onPlayerBankrupt.Raise(player); }

void Game::OnPlayerHasNegativeCash(Player& player) {
  // A balance of exactly 0 is not debt. Callers may call this after any change of cash without
  // checking first.
  if (player.GetCash() < 0) onPlayerHasNegativeCash.Raise(player);
}

void Game::OnNothindHappens(Tile& tile) { onNothingHappens.Raise(tile); }

void Game::OnNothingHappensFreeParking(FreeParkingTile& freeParkingTile) {
  onNothingHappensFreeParking.Raise(freeParkingTile);
}

void Game::OnNothingHappensBuildingTile(BuildingTile& buildingTile) { onNothingHappensBuildingTile.Raise(buildingTile); }

void Game::OnNothingHappensCompanyTile(CompanyTile& companyTile) { onNothingHappensCompanyTile.Raise(companyTile); }

void Game::OnNothingHappensJailTile(JailTile& jailTile) { onNothingHappensJailTile.Raise(jailTile); }

void Game::OnJailCardUsed(Player& player, ObtainableCard& card) { onJailCardUsed.Raise(*this, player, card); }

void Game::OnIaThrowDices() { onIaThrowDices.Raise(*this); }

void Game::OnIaBuilt(IAPlayer& iaPlayer, const Constructions& constructions, std::int32_t amountOfCash) {
  onIaBuilt.Raise(iaPlayer, constructions, amountOfCash);
}

void Game::OnIAAuctionBid(IAPlayer& iaPlayer, std::int32_t cash) { onIaAuctionBid.Raise(iaPlayer, cash); }

void Game::OnIAAuctionForfeit(IAPlayer& iaPlayer) { onIaAuctionForfeit.Raise(iaPlayer); }

void Game::OnIAAuctionPass(IAPlayer& iaPlayer) { onIaAuctionPass.Raise(iaPlayer); }

void Game::OnIaPaysToExitJail(IAPlayer& iaPlayer) { onIaPaysToExitJail.Raise(iaPlayer); }

void Game::OnIaBuyTile(const std::shared_ptr<BuyTileAction>& buyTileAction, IAPlayer& iaPlayer) {
  onIaBuyTile.Raise(buyTileAction, iaPlayer);
}

void Game::OnIaStartAuction(const std::shared_ptr<StartAuctionAction>& startAuctionAction, IAPlayer& iaPlayer) {
  onIaStartAuction.Raise(startAuctionAction, iaPlayer);
}

void Game::OnIaEndTurn(IAPlayer& iaPlayer) { onIaEndTurn.Raise(iaPlayer); }

// Makes the auction the match's running one. A null auction, or one offered while another runs, is
// dropped without an event, so a caller that must not lose a tile has to queue it, as
// StartNextQueuedAuction does by waiting for its turn.
void Game::SetStartedAuction(std::shared_ptr<Auction> auction) {
  if (!auction || actualAuction) return;
  actualAuction = std::move(auction);
  Auction& running = *actualAuction;
  // The connections are kept in members so that OnAuctionEnded can cut them. The lambdas capture
  // this, so the match must stay at its address while they are connected.
  auctionStartedConnection = running.onAuctionStarted.Connect(
      [this](const std::shared_ptr<Auction>& started, Player& first) { OnAuctionStarted(started, first); });
  auctionTurnStartedConnection = running.onAuctionPlayerTurnStarted.Connect([this](Player& bidder) { OnAuctionPlayerTurnStarted(bidder); });
  auctionTurnEndedConnection = running.onAuctionPlayerTurnEnded.Connect([this](Player& bidder) { OnAuctionPlayerTurnEnded(bidder); });
  auctionEndedConnection = running.onAuctionEnded.Connect(
      [this](Player* winner, ObtainableTile& tile, std::int32_t bid) { OnAuctionEnded(winner, tile, bid); });
  // Keep the auction alive through the raise: a listener may drop the match's hold.
  std::shared_ptr<Auction> announced = actualAuction;
  onAuctionStarted.Raise(announced, announced->GetActualPlayer());
}

void Game::OnAuctionStarted(const std::shared_ptr<Auction>& auction, Player& auctionActualPlayer) {
  onAuctionStarted.Raise(auction, auctionActualPlayer);
}

void Game::OnAuctionPlayerTurnStarted(Player& auctionActualPlayer) { onAuctionPlayerTurnStarted.Raise(auctionActualPlayer); }

void Game::OnAuctionPlayerTurnEnded(Player& auctionActualPlayer) { onAuctionPlayerTurnEnded.Raise(auctionActualPlayer); }

// Closes the running auction: the bid goes to the bank pot, the match lets go of the auction and
// its connections, and then listeners are told. Because actualAuction is already empty by then, a
// listener that asks for the running auction finds none.
void Game::OnAuctionEnded(Player* auctionWinner, ObtainableTile& tile, std::int32_t bid) {
  AddBankPayed(bid);
  // The ended auction is still on the call stack: hold it until this relay returns.
  std::shared_ptr<Auction> ended = std::move(actualAuction);
  auctionStartedConnection.Reset();
  auctionTurnStartedConnection.Reset();
  auctionTurnEndedConnection.Reset();
  auctionEndedConnection.Reset();
  onAuctionEnded.Raise(auctionWinner, tile, bid);
  // Must come before the next auction starts, so that its listeners find this state and not the
  // one from before.
  gameState = GameState::StartTurnAfterMove;
  // Works because actualAuction was moved from above; were it still set, the queue would stop here
  // and the remaining tiles would wait forever.
  StartNextQueuedAuction();
}
