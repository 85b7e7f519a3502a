// One seat of a match: name, cash, seat colour, position, holdings (properties,
// kept cards, investments), jail state, the three one-time bonus powers, whether
// it has lost and the creditor of its last rent or company fee. A plain data
// object: the rules change it. The computer player (IAPlayer) derives from it;
// no operation is virtual but the destructor.
//
// Ownership: the match owns its players; a player only points at the tiles,
// cards and match it belongs to. Investments are shared with the tile that
// carries them. AddTile does not set the tile's owner: callers set both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ColorType.h"
#include "core/Saturate.h"

class DocumentReader;
class Game;
class IAPlayer;
class Investment;
class ObtainableCard;
class ObtainableTile;
class PlayerAction;
class Tile;

class Player {
 public:
  // A new seat (position, match and bonuses are filled in by the match).
  Player(std::string name, std::int32_t cash, std::int32_t colorType);
  // Restores a saved player element: "name" (double quotes removed), "cash",
  // "color", "jailedTurns", the three bonus flags and "lost"; holdings empty.
  explicit Player(const DocumentReader& element);
  virtual ~Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Sets playerColor from colorType (1 yellow, 2 green, 3 gray, else red).
  void SetColor();
  // The saved player element: "cash", "name", "ownedTiles", "jailedTurns",
  // "actualPosition", "ownedCards", the three bonus flags, "color", "lost".
  nlohmann::ordered_json GetJson() const;
  std::int32_t GetColorType() const { return colorType; }
  bool HasLost() const { return lost; }
  void SetLost(bool value) {
    lost = value;
    HoldingsChanged();
  }
  void SetGame(Game& match) { game = &match; }
  RgbaColor GetPlayerColor() const { return playerColor; }
  bool CanUseFreeBuilding() const { return canUseFreeBuilding; }
  bool CanUseOneTimeHalfPay() const { return canUseOneTimeHalfPay; }
  bool CanUseTrickDices() const { return canUseTrickDices; }
  void SetCanUseFreeBuilding(bool value) { canUseFreeBuilding = value; }
  void SetCanUseOneTimeHalfPay(bool value) { canUseOneTimeHalfPay = value; }
  void SetCanUseTrickDices(bool value) { canUseTrickDices = value; }
  const std::string& GetName() const { return name; }
  // Adds the amount (saturating at the 32-bit range); whenever the result is
  // below 0 raises the class-wide negative-cash notice (also for a change of
  // 0 while in debt). Needs no match: the notice is class-wide.
  void AddCash(std::int32_t amount) {
    cash = SaturateToInt32(static_cast<std::int64_t>(cash) + amount);
    if (cash < 0) AnnounceNegativeCash();
  }
  std::int32_t GetCash() const { return cash; }
  void AddTile(ObtainableTile& tile);
  // Removes the tile when held; otherwise nothing.
  void RemoveTile(ObtainableTile& tile);
  // How many owned tiles are mortgaged: counted by AddTile and RemoveTile and
  // told by an owned tile whose mortgage is set or lifted.
  std::int32_t GetAmountMortgaged() const { return mortgagedTiles; }
  void OnMortgageChanged(bool mortgaged) { mortgagedTiles += mortgaged ? 1 : -1; }
  // Owned tiles whose group this player does not own entirely (a tile with
  // no group counts as uncompleted).
  std::int32_t GetAmountUncompletedNeighbors() const;
  // Owned tiles that lie in entirely owned groups (tiles, not groups).
  std::int32_t GetAmountCompletedNeighbors() const;
  bool IsJailed() const { return jailedTurns != 0; }
  void SetJailed(std::int32_t turns) { jailedTurns = turns; }
  std::int32_t GetJailedTurns() const { return jailedTurns; }
  void SetTravelThroughCompanies() { travelThroughCompanies = true; }
  void DisableTravelThroughCompanies() { travelThroughCompanies = false; }
  Tile* GetPosition() const { return actualposition; }
  void SetPosition(Tile* tile) { actualposition = tile; }
  // Always empty: a player offers no actions of his own.
  std::vector<std::unique_ptr<PlayerAction>> GetActions(Game& game);
  const std::vector<ObtainableTile*>& GetOwnedTiles() const { return ownedTiles; }
  const std::vector<std::shared_ptr<Investment>>& GetOwnedInvestments() const { return ownedInvestments; }
  bool HasInvestments() const { return !ownedInvestments.empty(); }
  void AddInvestment(std::shared_ptr<Investment> investment);
  void RemoveInvestment(const Investment& investment);
  const std::vector<ObtainableCard*>& GetCards() const { return ownedCards; }
  void AddCard(ObtainableCard& card);
  // Removes the first occurrence.
  void RemoveCard(ObtainableCard& card);

  void SetDebtCollector(Player* player);
  Player* GetDebtCollector() const;
  void SetDebtCollectorIsPlayer();
  void UnsetDebtCollectorIsPlayer();
  bool GetDebtCollectorIsPlayer() const;
  // Re-reads "color", "jailedTurns", the three bonus flags and "lost".
  void UpdateFromSave(const DocumentReader& element);

  // The match this player was placed in (null before).
  Game* GetGame() const { return game; }
  bool GetTravelThroughCompanies() const { return travelThroughCompanies; }
  std::int32_t GetTurnsByRound() const { return turnsByRound; }
  void SetTurnsByRound(std::int32_t turns) { turnsByRound = turns; }
  // True for a computer player.
  bool IsIA() const { return isIa; }
  IAPlayer* AsIA();

  // Counts the changes, on this thread, of who holds which property and who is
  // still in (a property's owner, a player's list of tiles, a player's lost
  // flag): what is found from those alone holds while the count stays.
  static std::uint64_t HoldingsVersion() { return holdingsVersion; }
  static void HoldingsChanged() { ++holdingsVersion; }

 protected:
  // For IAPlayer: the same constructors, marked as a computer seat.
  struct ComputerSeat {};
  Player(ComputerSeat, std::string name, std::int32_t cash, std::int32_t colorType);
  Player(ComputerSeat, const DocumentReader& element);

 private:
  // Raises the class-wide negative-cash notice for this player.
  void AnnounceNegativeCash();

  std::int32_t cash = 0;
  std::string name;
  std::vector<ObtainableTile*> ownedTiles;
  std::int32_t mortgagedTiles = 0;
  std::vector<std::shared_ptr<Investment>> ownedInvestments;
  bool travelThroughCompanies = false;
  std::int32_t jailedTurns = 0;
  Tile* actualposition = nullptr;
  std::vector<ObtainableCard*> ownedCards;
  bool canUseFreeBuilding = false;
  bool canUseOneTimeHalfPay = false;
  bool canUseTrickDices = false;
  RgbaColor playerColor;
  std::int32_t colorType = 0;
  Game* game = nullptr;
  bool lost = false;
  Player* debtCollector = nullptr;
  bool debtCollectorIsPlayer = false;
  std::int32_t turnsByRound = 0;
  bool isIa = false;

  static inline thread_local constinit std::uint64_t holdingsVersion = 0;
};
