// One match of the board game: the seats, the ring of tiles, the colour and
// company groups, the card decks, whose turn it is and how far it has gone,
// the two money pots and the rule options. No screen, timers or input: a host
// calls its operations and answers its class-wide events synchronously.
//
// Ownership: the match owns its players (polymorphic: IAPlayer derives from
// Player), tiles, groups and cards; decks and discard piles hold pointers to
// the owned cards. The running auction is shared (std::shared_ptr). Actions
// are fresh objects per use, owned by whoever asked for them.
//
// State rule: an operation that both raises an event and sets gameState
// raises first and sets the state afterwards, so a listener that calls back
// synchronously sees the old state and the state set after the raise wins.
//
// Implementation files, by concern:
//   Game.cpp               constructor of a new match, destructor, accessors
//   GameSetup.cpp          Setup and the tile and card builders
//   GameTurn.cpp           StartGame, ResumeGame, ThrowDice, CardMove, the card
//                          draw, EndBeforeMove, EndTurn, NextPlayer, CheckJail
//   GameHostOperations.cpp the bonuses, bail, mortgages, Trade, SetBankrupt
//   GameEventList.h        the list of the 57 events (names, listener types,
//                          arguments) that the declarations and the visitor expand
//   GameEvents.cpp         the 57 events, their raisers, the auction relays,
//                          SetStartedAuction, UnSuscribeEventFromGame
//   GameSave.cpp           the restoring constructor and SaveGame
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Event.h"
#include "core/Actions/PlayerActions/PlayerAction.h"
#include "core/Cards/CardType.h"
#include "core/GameConfig.h"
#include "core/GameEventList.h"
#include "core/GameHost.h"
#include "core/GameState.h"
#include "core/Neighbor.h"
#include "core/RandomSource.h"
#include "core/Recycled.h"
#include "core/RouletteResult.h"
#include "core/Tiles/TileType.h"

class Auction;
struct BoardDefinition;
class BuildingTile;
class BuyTileAction;
class Card;
class CompanyTile;
class DocumentReader;
class FreeParkingTile;
class IAPlayer;
class Investment;
class JailTile;
class ObtainableCard;
class ObtainableTile;
class Player;
class RouletteResultAction;
class SemaphoreAction;
class StartAuctionAction;
class TaxTile;
class Tile;
class Trade;

// Listener types, one per event.
#define GAME_EVENT_LISTENER_TYPE(name, Listener, ...) using Listener = std::function<void(__VA_ARGS__)>;
GAME_EVENTS(GAME_EVENT_LISTENER_TYPE)
#undef GAME_EVENT_LISTENER_TYPE

class Game {
 public:
  using Players = std::vector<std::unique_ptr<Player>>;

  // A new match from the seats (turn order; names, colours and starting cash
  // set), the parsed board document and the rules. `random` defaults to a
  // randomly seeded source. A document that cannot be built throws
  // DocumentError naming key and element, and no match exists.
  Game(Players players, nlohmann::ordered_json json, GameConfig config, GameHost& host,
       std::unique_ptr<RandomSource> random = nullptr);
  // The same from a board document shared by many matches (read, never
  // written: the match copies it at its first SaveGame).
  Game(Players players, std::shared_ptr<const nlohmann::ordered_json> board, GameConfig config, GameHost& host,
       std::unique_ptr<RandomSource> random = nullptr);
  // A match restored from a saved-match document; failures as above.
  explicit Game(nlohmann::ordered_json json, GameHost& host, std::unique_ptr<RandomSource> random = nullptr);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // ---- Construction (GameSetup.cpp)
  // Builds everything from the document with `loading` true throughout
  // (reset even when it throws): tiles, groups, shuffled decks, the seats
  // placed on the first tile with the rules' bonuses and bound to this
  // match, and for a saved match the holdings, hands and positions.
  void Setup(Players players, nlohmann::ordered_json json, GameConfig config);

  // ---- Accessors (Game.cpp)
  const Players& GetPlayers() const { return players; }
  const std::vector<Player*>& GetLostPlayers() const { return lostPlayers; }
  const std::vector<std::unique_ptr<Tile>>& GetBoard() const { return board; }
  const std::vector<std::unique_ptr<Neighbor>>& GetNeighbors() const { return neighbors; }
  const std::vector<std::vector<Card*>>& GetNormalCards() const { return normalCards; }
  const std::vector<std::vector<Card*>>& GetUsedNormalCards() const { return usedNormalCards; }
  const std::vector<Card*>& GetInvestmentCards() const { return investmentCards; }
  const std::vector<Card*>& GetUsedInvestmentCards() const { return usedInvestmentCards; }
  Player& GetActualPlayer() const;
  Player& GetCurrentPlayer() const { return *actualPlayer; }
  std::int32_t GetActualPlayerIndex() const { return actualPlayerIndex; }
  std::int32_t GetActualDices() const { return actualDices; }
  GameConfig& GetGameConfig() { return config; }
  const GameConfig& GetGameConfig() const { return config; }
  GameState GetGameState() const { return gameState; }
  std::int32_t GetTaxPayed() const { return taxesPayed; }
  std::int32_t GetBankPayed() const { return bankPayed; }
  Tile* GetActualPlayerPosition() const;
  bool ActualPlayerHasMoved() const { return actualPlayerMoved; }
  void SetActualPlayerMoved(bool moved) { actualPlayerMoved = moved; }
  bool ActualLandedTileOnAuction() const { return actualLandedTileOnAuction; }
  void ActualLandedTileAuctionStarted() { actualLandedTileOnAuction = true; }
  void ActualLandedTileAuctionFinished() { actualLandedTileOnAuction = false; }
  // Add to a pot (negative subtracts), saturating at the 32-bit range.
  void AddBankPayed(std::int32_t amount);
  void AddTaxPayed(std::int32_t amount);
  // Computer players among the seats, lost ones included.
  std::int32_t GetIAPlayers() const;
  static bool LOADING() { return loading; }

  const std::shared_ptr<Auction>& GetActualAuction() const { return actualAuction; }
  const std::vector<ObtainableTile*>& GetAuctionQueue() const { return auctionQueue; }
  std::int32_t GetAmountTurnsPlayedByActualPlayer() const { return amountTurnsPlayedByActualPlayer; }
  std::int32_t GetActualTurnsWithoutAutoAuction() const { return actualTurnsWithoutAutoAuction; }
  std::int32_t GetHousesBuilded() const { return housesBuilded; }
  void AddHousesBuilded(std::int32_t amount) { housesBuilded += amount; }
  // The tile with this id, null when the board has none.
  Tile* FindTile(const std::string& id) const;
  GameHost& GetHost() const { return host; }
  RandomSource& GetRandom() const { return *random; }

  // ---- Turn flow (GameTurn.cpp)
  // Raises onStartGame, then onStartTurnBeforeMove; state StartTurnBeforeMove.
  void StartGame();
  // Continues a restored match at its saved phase, cross-checked with the
  // moved flag so that it can always go on; a turn of a player who has lost
  // is ended.
  void ResumeGame();
  // Connects CheckJail to onStartTurnBeforeMove (disconnected with the match).
  void AutoSuscribeInternalGameEvents();
  // Raises onMustPayJailBail when the actual player has exactly 1 jailed turn left.
  void CheckJail(Game& game);
  // A throw by `player` with the faces `dices` (at least one). Stores the sum
  // first; returns false, changing nothing else and raising nothing, when the
  // sum is outside the host's bounds, `player` is not on turn or has moved.
  bool ThrowDice(Player& player, std::span<const std::int32_t> dices);
  // A card's move of `amount` tiles forward for the actual player.
  void CardMove(Player& player, std::int32_t amount);
  // Draws the top card of deck `mode` for `owner` (refilling an empty deck
  // from its shuffled discard pile) and raises onPlayerGetCard. A kept card
  // goes to the owner's hand instead of the discard pile. False, with nothing
  // raised, when every card of the deck is held: the caller hands back.
  bool OnPlayerGetCard(Player& owner, std::int32_t mode);
  // A kept card leaves its holder's use: back onto its deck's discard pile.
  void ReturnCardToDiscardPile(ObtainableCard& card);
  // The host has shown the move and its landing.
  void EndBeforeMove();
  // Ends the actual player's turn (ignored before his move is over).
  void EndTurn();
  // Passes the turn to the next player who has not lost (called by EndTurn).
  void NextPlayer();

  // ---- Host operations (GameHostOperations.cpp); each refuses without any
  // change or event when its precondition fails.
  // Spends the trick dice only when the throw is accepted.
  bool UseTrickDices(Player& player, std::span<const std::int32_t> dices);
  void PayToExitJail(Player& player);
  void UseOneTimeHalfPay(Player& occupier, std::int32_t cash, Player* owner);
  void UseOneTimeFreeBuilding(Player& player, BuildingTile& tile);
  bool Mortgage(Player& player, ObtainableTile& tile);
  bool UnMortgage(Player& player, ObtainableTile& tile);
  // Raises onPlayerMakesOffer; false for a trade of a player with himself.
  bool Trade(std::shared_ptr<::Trade> trade);
  void SetBankrupt(Player& bankruptPlayer);
  // Raises onPlayerHasNegativeCash when the player's cash is below 0.
  static void OnPlayerHasNegativeCash(Player& player);

  // ---- Saved match (GameSave.cpp)
  // Writes the match state into the kept board document and returns it.
  nlohmann::ordered_json& SaveGame();

  // ---- Events (GameEvents.cpp), class-wide, in declaration order.
#define GAME_EVENT_DECLARATION(name, Listener, ...) static thread_local base::Event<__VA_ARGS__> name;
  GAME_EVENTS(GAME_EVENT_DECLARATION)
#undef GAME_EVENT_DECLARATION

  // Calls visitor(name, event) for each of the 57 events, in declaration
  // order; `name` is the event's name ("onTileBought").
  template <typename Visitor>
  static void VisitEvents(Visitor&& visitor) {
#define GAME_EVENT_VISIT(name, Listener, ...) visitor(#name, name);
    GAME_EVENTS(GAME_EVENT_VISIT)
#undef GAME_EVENT_VISIT
  }

  // Empties the listener lists of all 57 events (not the auctions' own).
  static void UnSuscribeEventFromGame();

  // Raisers: each raises its event with this match where the event carries one.
  // Raises onEmptyObtainable, then sets the state EmptyObtainable.
  void LandedOnEmptyObtainableTile(const PlayerActions& playerActions, ObtainableTile& tile);
  // Raises onTileBought, then sets the state StartTurnAfterMove.
  void OnTileBought(Player& player, ObtainableTile& tile, std::int32_t amount);
  // Raises onTileInvested, then sets the state StartTurnAfterMove.
  void OnTileInvested(Investment& investment);
  void OnPayRent(Player& occupier, Player& owner, std::int32_t rent, ObtainableTile& tile);
  void OnPaySalary(Player& player, std::int32_t salary);
  void OnPaySalaryLanded(Player& player, std::int32_t salary);
  // Sets the moved flag, then raises onJailed.
  void OnJailed(Player& player);
  void OnPlayerGainsMoney(Player& player, std::int32_t amount);
  void OnPayCompany(Player& occupier, Player& owner, std::int32_t amount, ObtainableTile& tile);
  void OnPayTax(Player& player, std::int32_t amount, TaxTile& taxTile);
  void OnSemaphore(Player& player, const std::shared_ptr<SemaphoreAction>& action);
  void OnRoulette(Player& player, const std::shared_ptr<RouletteResultAction>& action);
  void OnRouletteResult(Player& player, RouletteResult result, std::int32_t amount);
  void OnRouletteDoubleBid(Player& player, RouletteResultAction& action, std::int32_t amount, std::int32_t multiplier);
  void OnGetPropertyCard(Player& player, ObtainableTile& tile);
  void OnLoseInvestment(Player& owner, ObtainableTile& tile, std::int32_t amount);
  void OnBuyOtherPlayerInvestment(Player& owner, ObtainableTile& tile, std::int32_t amount);
  void OnPlayerAcceptsOffer(const std::shared_ptr<::Trade>& trade);
  void OnPlayerRefusesOffer(const std::shared_ptr<::Trade>& trade);
  void OnPlayerPaysAnotherPlayer(Player& payer, Player& receiver, std::int32_t cash);
  void OnPlayerBankrupt(Player& player);
  void OnNothindHappens(Tile& tile);
  void OnNothingHappensFreeParking(FreeParkingTile& freeParkingTile);
  void OnNothingHappensBuildingTile(BuildingTile& buildingTile);
  void OnNothingHappensCompanyTile(CompanyTile& companyTile);
  void OnNothingHappensJailTile(JailTile& jailTile);
  void OnJailCardUsed(Player& player, ObtainableCard& card);
  void OnIaThrowDices();
  void OnIaBuilt(IAPlayer& iaPlayer, const Constructions& constructions, std::int32_t amountOfCash);
  void OnIAAuctionBid(IAPlayer& iaPlayer, std::int32_t cash);
  void OnIAAuctionForfeit(IAPlayer& iaPlayer);
  void OnIAAuctionPass(IAPlayer& iaPlayer);
  void OnIaPaysToExitJail(IAPlayer& iaPlayer);
  void OnIaBuyTile(const std::shared_ptr<BuyTileAction>& buyTileAction, IAPlayer& iaPlayer);
  void OnIaStartAuction(const std::shared_ptr<StartAuctionAction>& startAuctionAction, IAPlayer& iaPlayer);
  void OnIaEndTurn(IAPlayer& iaPlayer);

  // Installs a new auction: it becomes the running auction, the relays are
  // connected to its events, and onAuctionStarted is raised with it and its
  // first bidder. Refused (nothing happens) while another auction runs.
  void SetStartedAuction(std::shared_ptr<Auction> auction);
  // Relays of the running auction's events.
  void OnAuctionStarted(const std::shared_ptr<Auction>& auction, Player& auctionActualPlayer);
  void OnAuctionPlayerTurnStarted(Player& auctionActualPlayer);
  void OnAuctionPlayerTurnEnded(Player& auctionActualPlayer);
  // Bank pot up by the bid, relays disconnected, onAuctionEnded, state
  // StartTurnAfterMove, then the next queued tile's auction if any.
  void OnAuctionEnded(Player* auctionWinner, ObtainableTile& tile, std::int32_t bid);

 private:
  // Setup's work on a document that stays where it is.
  void Build(Players seats, const nlohmann::ordered_json& document, GameConfig rules);
  // The checked tiles, groups and decks of a document (DocumentError when broken).
  BoardDefinition ReadBoard(const DocumentReader& root) const;
  // The definition of the shared board, read once for every match of this
  // thread on the same document.
  std::shared_ptr<const BoardDefinition> SharedDefinition(const DocumentReader& root) const;
  // Copies a definition into this match, which keeps it, and shuffles its decks.
  void PlaceBoard(std::shared_ptr<const BoardDefinition> shared);
  // The board, card and deck lists of the last match dropped on this thread,
  // emptied, are taken by the next one built instead of allocating its own.
  void TakeSpareLists();
  void LeaveSpareLists();
  // The tile or card with the id the document names (DocumentError when none).
  Tile* TileNamed(const DocumentReader& id) const;
  Card* CardNamed(const DocumentReader& id) const;
  // The kept document to write into: a shared board is copied at the first write.
  nlohmann::ordered_json& OwnDocument();
  // The given source, or a randomly seeded default (both constructors).
  static std::unique_ptr<RandomSource> DefaultRandomIfNone(std::unique_ptr<RandomSource> random);
  // Starts the automatic auction of a random unowned tile (none left: nothing
  // changes). Out of line: passing the turn seldom needs it.
  [[gnu::noinline]] void StartAutoAuction();
  // ThrowDice's seldom paths: the throw of a jailed player, and the jailing
  // of one over the doubles' limit.
  [[gnu::noinline]] bool ThrowFromJail(Player& mover, Tile* start, bool isDouble);
  [[gnu::noinline]] void JailForDoubles(Player& mover);
  // Walks, then places the mover on the last tile unless he was jailed on the way.
  [[gnu::always_inline]] void Move(Player& mover, Tile& from, std::int32_t steps);
  // Walks `steps` tiles from `from` for `mover`, running each tile's actions
  // (landed on the last step); returns the last tile reached.
  [[gnu::always_inline]] Tile* Walk(Player& mover, Tile& from, std::int32_t steps);
  // The same from board index `index` over tiles that act when passed.
  [[gnu::noinline]] Tile* WalkPast(Player& mover, std::int32_t index, std::int32_t steps);
  // Runs the landing `steps` (at least 1) tiles after board index `index`; returns that tile.
  [[gnu::always_inline]] Tile& Land(Player& mover, std::int32_t index, std::int32_t steps);
  // Starts the auction of the queue's first tile when none runs.
  void StartNextQueuedAuction();
  // The players who have not lost, in seat order, and how many they are.
  std::vector<Player*> PlayersInMatch() const;
  std::size_t PlayersLeft() const;
  // Whether two players or more have not lost (stops at the second).
  bool SeveralPlayersLeft() const;
  // Takes a held kept card out of its deck and discard pile (restored hands).
  void TakeCardOutOfDecks(const Card& card);

  static thread_local bool loading;

  Players players;
  std::vector<Player*> lostPlayers;
  std::shared_ptr<const BoardDefinition> definition;  // what board and cards were copied from: outlives them
  RecycledBlock copies;  // where board and cards are placed: freed after both
  std::vector<std::unique_ptr<Tile>> board;
  std::vector<std::unique_ptr<Neighbor>> neighbors;
  // For each tile, the steps to the next tile that acts when passed (0: none on the board): the definition's.
  std::span<const std::int32_t> passGaps;
  std::vector<std::unique_ptr<Card>> cards;  // every card of every deck
  std::vector<std::vector<Card*>> normalCards;
  std::vector<std::vector<Card*>> usedNormalCards;
  std::vector<Card*> investmentCards;
  std::vector<Card*> usedInvestmentCards;
  std::unordered_map<const Card*, std::int32_t> cardModes;  // deck index of each kept card of a deck
  std::int32_t actualPlayerIndex = 0;
  Player* actualPlayer = nullptr;
  std::int32_t actualDices = 0;
  bool actualPlayerMoved = false;
  bool actualLandedTileOnAuction = false;
  std::shared_ptr<Auction> actualAuction;
  GameConfig config;
  std::int32_t taxesPayed = 0;
  std::int32_t bankPayed = 0;
  std::int32_t amountTurnsPlayedByActualPlayer = 0;
  std::int32_t actualTurnsWithoutAutoAuction = 0;
  GameState gameState = GameState::StartTurnBeforeMove;
  nlohmann::ordered_json json;
  std::shared_ptr<const nlohmann::ordered_json> sharedBoard;  // until the first write into json
  std::vector<ObtainableTile*> auctionQueue;  // empty: no queue
  std::int32_t housesBuilded = 0;
  bool endGameRaised = false;

  GameHost& host;
  // The host's dice-sum bounds, read once: they hold for the whole match.
  const std::int32_t minDice = host.MinDice();
  const std::int32_t maxDice = host.MaxDice();
  std::unique_ptr<RandomSource> random;
  base::Event<Game&>::Connection checkJailConnection;
  base::Event<Player&>::Connection auctionTurnStartedConnection;
  base::Event<Player&>::Connection auctionTurnEndedConnection;
  base::Event<Player*, ObtainableTile&, std::int32_t>::Connection auctionEndedConnection;
  base::Event<const std::shared_ptr<Auction>&, Player&>::Connection auctionStartedConnection;
};
