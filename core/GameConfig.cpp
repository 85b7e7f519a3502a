#include "core/GameConfig.h"

#include "core/DocumentReader.h"

GameConfig::GameConfig() : GameConfig(nlohmann::ordered_json::object()) {}

GameConfig::GameConfig(nlohmann::ordered_json json) : shared_(std::make_shared<Shared>()) { shared_->json = std::move(json); }

void GameConfig::SetJson(nlohmann::ordered_json json) {
  shared_->json = std::move(json);
  shared_->cached.reset();
}

const nlohmann::ordered_json& GameConfig::GetJson() const { return shared_->json; }

void GameConfig::SetRuleState(const std::string& ruleID, bool state) {
  shared_->json[ruleID] = state;
  shared_->cached.reset();
}

void GameConfig::SetRuleState(const std::string& ruleID, std::int32_t state) {
  shared_->json[ruleID] = state;
  shared_->cached.reset();
}

std::int32_t GameConfig::Number(std::size_t slot, const char* key) const {
  Shared& shared = *shared_;
  if (!shared.cached[slot]) {
    shared.values[slot] = DocumentReader("rules", shared.json).Int(key);
    shared.cached.set(slot);
  }
  return shared.values[slot];
}

bool GameConfig::Truth(std::size_t slot, const char* key) const {
  Shared& shared = *shared_;
  if (!shared.cached[slot]) {
    shared.values[slot] = DocumentReader("rules", shared.json).Bool(key) ? 1 : 0;
    shared.cached.set(slot);
  }
  return shared.values[slot] != 0;
}

std::int32_t GameConfig::GetAmountPropertiesAtStart() const { return Number(0, PROPERTIES_AT_START_KEY); }
std::int32_t GameConfig::GetAmountHousesPerHotel() const { return Number(1, HOUSES_PER_HOTEL_KEY); }
bool GameConfig::ShouldLimitHousesHotels() const { return Truth(2, HOUSES_HOTEL_LIMIT_KEY); }
std::int32_t GameConfig::GetFreeParkingEffect() const { return Number(3, FREE_PARKING_EFFECT_KEY); }
std::int32_t GameConfig::GetFreeParkingTaxAmount() const { return Number(4, FREE_PARKING_TAX_AMOUNT); }
std::int32_t GameConfig::GetInitialAmountOfCash() const { return Number(5, INITIAL_CASH_KEY); }
std::int32_t GameConfig::GetSalaryTileEffect() const { return Number(6, SALARY_TILE_EFFECT_KEY); }
std::int32_t GameConfig::GetSalary() const { return Number(7, SALARY_KEY); }
std::int32_t GameConfig::GetSalaryLandedPercentage() const { return Number(8, SALARY_LANDED_PERCENTAGE_KEY); }
std::int32_t GameConfig::GetJailLostTurns() const { return Number(9, JAIL_LOST_TURNS_KEY); }
std::int32_t GameConfig::GetJailBail() const { return Number(10, JAIL_BAIL_KEY); }
bool GameConfig::CanTravelBetweenCompanies() const { return Truth(11, TRAVEL_BETWEEN_COMPANIES); }
std::int32_t GameConfig::GetTaxesMode() const { return Number(12, TAXES_MODE); }
std::int32_t GameConfig::GetTaxPerHouse() const { return Number(13, TAX_PER_HOUSE); }
std::int32_t GameConfig::GetTaxPerHotel() const { return Number(14, TAX_PER_HOTEL); }
std::int32_t GameConfig::GetTaxPercentage() const { return Number(15, TAXES_PERCENTAGE); }
std::int32_t GameConfig::GetSemaphoreRedMaxLimit() const { return Number(16, SEMAPHORE_RED_MAX_LIMIT); }
std::int32_t GameConfig::GetSemaphoreYellowMinLimit() const { return Number(17, SEMAPHORE_YELLOW_MIN_LIMIT); }
std::int32_t GameConfig::GetSemaphoreYellowTaxPercentage() const { return Number(18, SEMAPHORE_YELLOW_TAX_PERCENTAGE); }
std::int32_t GameConfig::GetSemaphoreGreenTaxPercentage() const { return Number(19, SEMAPHORE_GREEN_TAX_PERCENTAGE); }
std::int32_t GameConfig::GetCardPayHalfNextInvestmentPercentage() const { return Number(20, CARD_PAY_HALF_NEXT_INVESTMENT); }
bool GameConfig::UseFreeBuilding() const { return Truth(21, FREE_BUILDING); }
bool GameConfig::UseOneTimeHalfPay() const { return Truth(22, ONE_TIME_HALF_PAY); }
std::int32_t GameConfig::GetOneTimeHalfPayPercentage() const { return Number(23, ONE_TIME_HALF_PAY_PERCENTAGE); }
bool GameConfig::UseTrickDices() const { return Truth(24, TRICK_DICE); }
std::int32_t GameConfig::GetMaxTurnsOfDoubleDices() const { return Number(25, MAX_TURNS_OF_DOUBLE_DICE); }
bool GameConfig::UseAutoAuction() const { return Truth(26, USE_AUTO_AUCTION); }
std::int32_t GameConfig::GetAutoAuctionTurns() const { return Number(27, AUTO_AUCTION_TURNS); }
bool GameConfig::StartWithProperties() const { return Truth(28, START_WITH_PROPERTIES); }
std::int32_t GameConfig::GetAmountOfPropertiesInStart() const { return Number(29, AMOUNT_OF_PROPERTIES_IN_START); }
std::int32_t GameConfig::GetRouletteMinBid() const { return Number(30, ROULETTE_MIN_BID); }
std::int32_t GameConfig::GetRouletteMaxBid() const { return Number(31, ROULETTE_MAX_BID); }
std::int32_t GameConfig::GetRouletteLoseFixedAmount() const { return Number(32, ROULETTE_LOSE_FIXED_AMOUNT); }
std::int32_t GameConfig::GetTaxAmountToPayPerHouse() const { return Number(33, TAX_AMOUNT_TO_PAY_PER_HOUSE); }
std::int32_t GameConfig::GetTaxAmountToPayPerHotel() const { return Number(34, TAX_AMOUNT_TO_PAY_PER_HOTEL); }
