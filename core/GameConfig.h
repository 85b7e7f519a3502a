// The rule options of a match: typed access to the keys of the rules document.
// A GameConfig is a handle on one shared rules document: copies share it (the
// match, the set-up screen and the options pop-up see one object), and every
// write through SetRuleState or SetJson is seen by every holder's next read.
// Typed values are cached per key and dropped on every write, so the getters
// on the hot path cost one array read. Every key must be present: a getter
// whose key is missing (or holds neither a number nor a truth value) throws
// DocumentError naming the key ("rules: (root): missing key ...").
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class GameConfig {
 public:
  static constexpr const char* PROPERTIES_AT_START_KEY = "propertiesAtStart";
  static constexpr const char* HOUSES_PER_HOTEL_KEY = "housesPerHotel";
  static constexpr const char* HOUSES_HOTEL_LIMIT_KEY = "housesHotelLimit";
  static constexpr const char* FREE_PARKING_EFFECT_KEY = "freeParkingEffect";
  static constexpr const char* FREE_PARKING_TAX_AMOUNT = "freeParkingTaxAmount";
  static constexpr const char* INITIAL_CASH_KEY = "initialCash";
  static constexpr const char* SALARY_TILE_EFFECT_KEY = "salaryTileEffect";
  static constexpr const char* SALARY_KEY = "salary";
  static constexpr const char* SALARY_LANDED_PERCENTAGE_KEY = "salaryLandedPercentage";
  static constexpr const char* JAIL_LOST_TURNS_KEY = "lostTurns";
  static constexpr const char* JAIL_BAIL_KEY = "bail";
  static constexpr const char* TRAVEL_BETWEEN_COMPANIES = "travelBetweenCompanies";
  static constexpr const char* TAXES_MODE = "taxesMode";
  static constexpr const char* TAX_PER_HOUSE = "taxPerHouse";
  static constexpr const char* TAX_PER_HOTEL = "taxPerHotel";
  static constexpr const char* TAXES_PERCENTAGE = "taxesPercentage";
  static constexpr const char* SEMAPHORE_RED_MAX_LIMIT = "semaphoreRedMaxLimit";
  static constexpr const char* SEMAPHORE_YELLOW_MIN_LIMIT = "semaphoreYellowMinLimit";
  static constexpr const char* SEMAPHORE_YELLOW_TAX_PERCENTAGE = "semaphoreYellowTaxPercentage";
  static constexpr const char* SEMAPHORE_GREEN_TAX_PERCENTAGE = "semaphoreGreenTaxPercentage";
  static constexpr const char* CARD_PAY_HALF_NEXT_INVESTMENT = "cardPayHalfNextInvestment";
  static constexpr const char* FREE_BUILDING = "freeBuilding";
  static constexpr const char* ONE_TIME_HALF_PAY = "oneTimeHalfPay";
  static constexpr const char* ONE_TIME_HALF_PAY_PERCENTAGE = "oneTimeHalfPayPercentage";
  static constexpr const char* TRICK_DICE = "trickDice";
  static constexpr const char* MAX_TURNS_OF_DOUBLE_DICE = "maxTurnsOfDoubleDice";
  static constexpr const char* USE_AUTO_AUCTION = "useAutoAuction";
  static constexpr const char* AUTO_AUCTION_TURNS = "autoAuctionTurns";
  static constexpr const char* START_WITH_PROPERTIES = "startWithProperties";
  static constexpr const char* AMOUNT_OF_PROPERTIES_IN_START = "amountOfPropertiesInStart";
  static constexpr const char* ROULETTE_MIN_BID = "rouletteMinBid";
  static constexpr const char* ROULETTE_MAX_BID = "rouletteMaxBid";
  static constexpr const char* ROULETTE_LOSE_FIXED_AMOUNT = "rouletteLoseFixedAmount";
  static constexpr const char* TAX_AMOUNT_TO_PAY_PER_HOUSE = "taxAmountToPayPerHouse";
  static constexpr const char* TAX_AMOUNT_TO_PAY_PER_HOTEL = "taxAmountToPayPerHotel";

  // An empty rules object (every getter fails until SetJson gives one).
  GameConfig();
  explicit GameConfig(nlohmann::ordered_json json);

  // Replaces the shared object's content (every holder sees the new rules).
  void SetJson(nlohmann::ordered_json json);
  const nlohmann::ordered_json& GetJson() const;

  // Writes `ruleID` as a JSON boolean / number, replacing its value.
  void SetRuleState(const std::string& ruleID, bool state);
  void SetRuleState(const std::string& ruleID, std::int32_t state);

  std::int32_t GetAmountPropertiesAtStart() const;
  std::int32_t GetAmountHousesPerHotel() const;
  bool ShouldLimitHousesHotels() const;
  std::int32_t GetFreeParkingEffect() const;
  std::int32_t GetFreeParkingTaxAmount() const;
  std::int32_t GetInitialAmountOfCash() const;
  std::int32_t GetSalaryTileEffect() const;
  std::int32_t GetSalary() const;
  std::int32_t GetSalaryLandedPercentage() const;
  std::int32_t GetJailLostTurns() const;
  std::int32_t GetJailBail() const;
  bool CanTravelBetweenCompanies() const;
  std::int32_t GetTaxesMode() const;
  std::int32_t GetTaxPerHouse() const;
  std::int32_t GetTaxPerHotel() const;
  std::int32_t GetTaxPercentage() const;
  std::int32_t GetSemaphoreRedMaxLimit() const;
  std::int32_t GetSemaphoreYellowMinLimit() const;
  std::int32_t GetSemaphoreYellowTaxPercentage() const;
  std::int32_t GetSemaphoreGreenTaxPercentage() const;
  std::int32_t GetCardPayHalfNextInvestmentPercentage() const;
  bool UseFreeBuilding() const;
  bool UseOneTimeHalfPay() const;
  std::int32_t GetOneTimeHalfPayPercentage() const;
  bool UseTrickDices() const;
  std::int32_t GetMaxTurnsOfDoubleDices() const;
  bool UseAutoAuction() const;
  std::int32_t GetAutoAuctionTurns() const;
  bool StartWithProperties() const;
  std::int32_t GetAmountOfPropertiesInStart() const;
  std::int32_t GetRouletteMinBid() const;
  std::int32_t GetRouletteMaxBid() const;
  std::int32_t GetRouletteLoseFixedAmount() const;
  std::int32_t GetTaxAmountToPayPerHouse() const;
  std::int32_t GetTaxAmountToPayPerHotel() const;

 private:
  static constexpr std::size_t kKeyCount = 35;

  // The document and its cache, shared by every copy of the handle.
  struct Shared {
    nlohmann::ordered_json json;
    std::array<std::int32_t, kKeyCount> values{};
    std::bitset<kKeyCount> cached;
  };

  // Reads key number `slot` (its name `key`) through the cache.
  std::int32_t Number(std::size_t slot, const char* key) const;
  bool Truth(std::size_t slot, const char* key) const;

  std::shared_ptr<Shared> shared_;
};
