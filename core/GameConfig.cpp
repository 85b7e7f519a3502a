#include "core/GameConfig.h"

#include "core/DocumentReader.h"

GameConfig::GameConfig() : GameConfig(nlohmann::ordered_json::object()) {}

GameConfig::GameConfig(nlohmann::ordered_json json) : shared_(std::make_shared<Shared>()) {
    shared_->json = std::move(json);
}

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

std::int32_t GameConfig::GetRule(Rule rule) const {
    Shared& shared = *shared_;
    const std::size_t slot = static_cast<std::size_t>(rule);
    if (!shared.cached[slot]) {
        const RuleKey& entry = RuleKeyOf(rule);
        const DocumentReader rules("rules", shared.json);
        shared.values[slot] = entry.kind == RuleKind::Truth ? (rules.Bool(entry.key) ? 1 : 0) : rules.Int(entry.key);
        shared.cached.set(slot);
    }
    return shared.values[slot];
}

template <Rule rule>
std::int32_t GameConfig::Number() const {
    static_assert(RuleKeyOf(rule).kind == RuleKind::Number, "the rule holds a truth value");
    return GetRule(rule);
}

template <Rule rule>
bool GameConfig::Truth() const {
    static_assert(RuleKeyOf(rule).kind == RuleKind::Truth, "the rule holds a number");
    return GetRule(rule) != 0;
}

std::int32_t GameConfig::GetAmountPropertiesAtStart() const { return Number<Rule::PropertiesAtStart>(); }
std::int32_t GameConfig::GetAmountHousesPerHotel() const { return Number<Rule::HousesPerHotel>(); }
bool GameConfig::ShouldLimitHousesHotels() const { return Truth<Rule::HousesHotelLimit>(); }
std::int32_t GameConfig::GetFreeParkingEffect() const { return Number<Rule::FreeParkingEffect>(); }
std::int32_t GameConfig::GetFreeParkingTaxAmount() const { return Number<Rule::FreeParkingTaxAmount>(); }
std::int32_t GameConfig::GetInitialAmountOfCash() const { return Number<Rule::InitialCash>(); }
std::int32_t GameConfig::GetSalaryTileEffect() const { return Number<Rule::SalaryTileEffect>(); }
std::int32_t GameConfig::GetSalary() const { return Number<Rule::Salary>(); }
std::int32_t GameConfig::GetSalaryLandedPercentage() const { return Number<Rule::SalaryLandedPercentage>(); }
std::int32_t GameConfig::GetJailLostTurns() const { return Number<Rule::JailLostTurns>(); }
std::int32_t GameConfig::GetJailBail() const { return Number<Rule::JailBail>(); }
bool GameConfig::CanTravelBetweenCompanies() const { return Truth<Rule::TravelBetweenCompanies>(); }
std::int32_t GameConfig::GetTaxesMode() const { return Number<Rule::TaxesMode>(); }
std::int32_t GameConfig::GetTaxPerHouse() const { return Number<Rule::TaxPerHouse>(); }
std::int32_t GameConfig::GetTaxPerHotel() const { return Number<Rule::TaxPerHotel>(); }
std::int32_t GameConfig::GetTaxPercentage() const { return Number<Rule::TaxesPercentage>(); }
std::int32_t GameConfig::GetSemaphoreRedMaxLimit() const { return Number<Rule::SemaphoreRedMaxLimit>(); }
std::int32_t GameConfig::GetSemaphoreYellowMinLimit() const { return Number<Rule::SemaphoreYellowMinLimit>(); }
std::int32_t GameConfig::GetSemaphoreYellowTaxPercentage() const {
    return Number<Rule::SemaphoreYellowTaxPercentage>();
}
std::int32_t GameConfig::GetSemaphoreGreenTaxPercentage() const { return Number<Rule::SemaphoreGreenTaxPercentage>(); }
std::int32_t GameConfig::GetCardPayHalfNextInvestmentPercentage() const {
    return Number<Rule::CardPayHalfNextInvestment>();
}
bool GameConfig::UseFreeBuilding() const { return Truth<Rule::FreeBuilding>(); }
bool GameConfig::UseOneTimeHalfPay() const { return Truth<Rule::OneTimeHalfPay>(); }
std::int32_t GameConfig::GetOneTimeHalfPayPercentage() const { return Number<Rule::OneTimeHalfPayPercentage>(); }
bool GameConfig::UseTrickDices() const { return Truth<Rule::TrickDice>(); }
std::int32_t GameConfig::GetMaxTurnsOfDoubleDices() const { return Number<Rule::MaxTurnsOfDoubleDice>(); }
bool GameConfig::UseAutoAuction() const { return Truth<Rule::UseAutoAuction>(); }
std::int32_t GameConfig::GetAutoAuctionTurns() const { return Number<Rule::AutoAuctionTurns>(); }
bool GameConfig::StartWithProperties() const { return Truth<Rule::StartWithProperties>(); }
std::int32_t GameConfig::GetAmountOfPropertiesInStart() const { return Number<Rule::AmountOfPropertiesInStart>(); }
std::int32_t GameConfig::GetRouletteMinBid() const { return Number<Rule::RouletteMinBid>(); }
std::int32_t GameConfig::GetRouletteMaxBid() const { return Number<Rule::RouletteMaxBid>(); }
std::int32_t GameConfig::GetRouletteLoseFixedAmount() const { return Number<Rule::RouletteLoseFixedAmount>(); }
std::int32_t GameConfig::GetTaxAmountToPayPerHouse() const { return Number<Rule::TaxAmountToPayPerHouse>(); }
std::int32_t GameConfig::GetTaxAmountToPayPerHotel() const { return Number<Rule::TaxAmountToPayPerHotel>(); }
