/*
 * Keeps a player's holdings and flags in step with the saved element and with two derived figures,
 * the count of mortgaged tiles and the thread's holdings version. Construction from an element
 * reads cash and name, then leaves the rest to UpdateFromSave, which can run again later on the
 * same player. GetJson writes tiles, cards and position as ids; reading does not turn them back
 * into pointers, so a restore has to add them afterwards.
 */
#include "core/Player.h"

#include <algorithm>

#include "core/Cards/ObtainableCard.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/IAPlayer.h"
#include "core/Investment.h"
#include "core/Neighbor.h"
#include "core/PersistenceHelper.h"
#include "core/Tiles/ObtainableTile.h"

Player::Player(std::string name, std::int32_t cash, std::int32_t colorType)
    : cash(cash), name(std::move(name)), colorType(colorType) {
  SetColor();
}

Player::Player(const DocumentReader& element)
    : cash(element.Int(PersistenceHelper::PLAYER_CASH_KEY)),
      name(element.Unquoted(PersistenceHelper::PLAYER_NAME_KEY)),
      colorType(element.Int(PersistenceHelper::PLAYER_COLOR_KEY)) {
  // Cash and name are read only in the initializers above, so a later UpdateFromSave leaves both
  // as they are.
  UpdateFromSave(element);
}

Player::Player(ComputerSeat, std::string name, std::int32_t cash, std::int32_t colorType)
    : Player(std::move(name), cash, colorType) {
  isIa = true;
}

Player::Player(ComputerSeat, const DocumentReader& element) : Player(element) { isIa = true; }

void Player::SetColor() {
  switch (colorType) {
    case static_cast<std::int32_t>(ColorType::Yellow):
      playerColor = PersistenceHelper::yellowColor;
      break;
    case static_cast<std::int32_t>(ColorType::Green):
      playerColor = PersistenceHelper::greenColor;
      break;
    case static_cast<std::int32_t>(ColorType::Gray):
      playerColor = PersistenceHelper::grayColor;
      break;
    // Takes 0 and any number outside the named ones. Only the shown colour falls back: colorType
    // keeps the raw number, and GetJson writes that number out again.
    default:
      playerColor = PersistenceHelper::redColor;
  }
}

nlohmann::ordered_json Player::GetJson() const {
  // The ordered variant keeps insertion order, so the sequence of assignments below is the key
  // order of the saved element.
  nlohmann::ordered_json element = nlohmann::ordered_json::object();
  element[PersistenceHelper::PLAYER_CASH_KEY] = cash;
  element[PersistenceHelper::PLAYER_NAME_KEY] = name;
  nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
  for (const ObtainableTile* tile : ownedTiles) tiles.push_back(tile->GetId());
  element[PersistenceHelper::PLAYER_OWNED_TILES_KEY] = std::move(tiles);
  element[PersistenceHelper::PLAYER_JAILED_TURNS_KEY] = jailedTurns;
  // A player who stands nowhere yet still gets the key, with an empty id.
  element[PersistenceHelper::PLAYER_ACTUAL_POSITION_KEY] = actualposition ? actualposition->GetId() : std::string();
  nlohmann::ordered_json cards = nlohmann::ordered_json::array();
  for (const ObtainableCard* card : ownedCards) cards.push_back(card->GetId());
  element[PersistenceHelper::PLAYER_OWNED_CARD_KEY] = std::move(cards);
  element[PersistenceHelper::PLAYER_CAN_USE_FREE_BUILDING_KEY] = canUseFreeBuilding;
  element[PersistenceHelper::PLAYER_CAN_USE_ONE_TIME_HALF_PAY_KEY] = canUseOneTimeHalfPay;
  element[PersistenceHelper::PLAYER_CAN_USE_TRICK_DICES_KEY] = canUseTrickDices;
  element[PersistenceHelper::PLAYER_COLOR_KEY] = colorType;
  element[PersistenceHelper::PLAYER_LOST_KEY] = lost;
  return element;
}

void Player::AnnounceNegativeCash() { Game::OnPlayerHasNegativeCash(*this); }

// The tile must not be held already: nothing checks for a duplicate, which would be listed and
// counted twice. Its mortgage is counted as it stands now; later changes arrive through
// OnMortgageChanged.
void Player::AddTile(ObtainableTile& tile) {
  ownedTiles.push_back(&tile);
  if (tile.IsMortgaged()) ++mortgagedTiles;
  HoldingsChanged();
}

void Player::RemoveTile(ObtainableTile& tile) {
  auto found = std::find(ownedTiles.begin(), ownedTiles.end(), &tile);
  // Leaving before the counter is touched matters: a mortgaged tile of another player would
  // otherwise lower this player's count.
  if (found == ownedTiles.end()) return;
  ownedTiles.erase(found);
  if (tile.IsMortgaged()) --mortgagedTiles;
  HoldingsChanged();
}

std::int32_t Player::GetAmountUncompletedNeighbors() const {
  return static_cast<std::int32_t>(std::count_if(ownedTiles.begin(), ownedTiles.end(), [this](const ObtainableTile* tile) {
    // The null test must come first, since a tile without a group has nothing to ask for its
    // owner.
    return tile->GetNeighbor() == nullptr || !tile->GetNeighbor()->IsOwner(*this);
  }));
}

std::int32_t Player::GetAmountCompletedNeighbors() const {
  // Each owned tile is either completed or not, so the rest is the answer: 4 tiles with 2
  // uncompleted give 2.
  return static_cast<std::int32_t>(ownedTiles.size()) - GetAmountUncompletedNeighbors();
}

std::vector<std::unique_ptr<PlayerAction>> Player::GetActions(Game&) { return {}; }
void Player::AddInvestment(std::shared_ptr<Investment> investment) { ownedInvestments.push_back(std::move(investment)); }

// Matches by address, not by content. Erasing drops this player's share, so the caller's reference
// dangles afterwards if nobody else holds the investment.
void Player::RemoveInvestment(const Investment& investment) {
  auto found = std::find_if(ownedInvestments.begin(), ownedInvestments.end(),
                            [&investment](const std::shared_ptr<Investment>& held) { return held.get() == &investment; });
  if (found != ownedInvestments.end()) ownedInvestments.erase(found);
}

void Player::AddCard(ObtainableCard& card) { ownedCards.push_back(&card); }

void Player::RemoveCard(ObtainableCard& card) {
  auto found = std::find(ownedCards.begin(), ownedCards.end(), &card);
  if (found != ownedCards.end()) ownedCards.erase(found);
}

// The creditor and the flag that says it is a player are stored apart; changing one never changes
// the other.
void Player::SetDebtCollector(Player* player) { debtCollector = player; }
Player* Player::GetDebtCollector() const { return debtCollector; }
void Player::SetDebtCollectorIsPlayer() { debtCollectorIsPlayer = true; }
void Player::UnsetDebtCollectorIsPlayer() { debtCollectorIsPlayer = false; }
bool Player::GetDebtCollectorIsPlayer() const { return debtCollectorIsPlayer; }

void Player::UpdateFromSave(const DocumentReader& element) {
  colorType = element.Int(PersistenceHelper::PLAYER_COLOR_KEY);
  SetColor();
  jailedTurns = element.Int(PersistenceHelper::PLAYER_JAILED_TURNS_KEY);
  canUseFreeBuilding = element.Bool(PersistenceHelper::PLAYER_CAN_USE_FREE_BUILDING_KEY);
  canUseOneTimeHalfPay = element.Bool(PersistenceHelper::PLAYER_CAN_USE_ONE_TIME_HALF_PAY_KEY);
  canUseTrickDices = element.Bool(PersistenceHelper::PLAYER_CAN_USE_TRICK_DICES_KEY);
  lost = element.Bool(PersistenceHelper::PLAYER_LOST_KEY);
  // The lost flag may have changed, so anything cached against the holdings version has to be
  // found anew. The version moves even when the flag reads the same.
  HoldingsChanged();
}

// The cast is valid because only the ComputerSeat constructors, kept for IAPlayer, set isIa.
IAPlayer* Player::AsIA() { return isIa ? static_cast<IAPlayer*>(this) : nullptr; }
