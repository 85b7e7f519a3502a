// The keys of the rules document and the kind of value each holds, in one
// table: the typed getters of GameConfig, the rules check and the set-up's
// rules panel all read it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// How a rule is stored in the rules document.
enum class RuleKind { Number, Truth };

// A rule, by its row in the table.
enum class Rule : std::size_t {
    PropertiesAtStart,
    HousesPerHotel,
    HousesHotelLimit,
    FreeParkingEffect,
    FreeParkingTaxAmount,
    InitialCash,
    SalaryTileEffect,
    Salary,
    SalaryLandedPercentage,
    JailLostTurns,
    JailBail,
    TravelBetweenCompanies,
    TaxesMode,
    TaxPerHouse,
    TaxPerHotel,
    TaxesPercentage,
    SemaphoreRedMaxLimit,
    SemaphoreYellowMinLimit,
    SemaphoreYellowTaxPercentage,
    SemaphoreGreenTaxPercentage,
    CardPayHalfNextInvestment,
    FreeBuilding,
    OneTimeHalfPay,
    OneTimeHalfPayPercentage,
    TrickDice,
    MaxTurnsOfDoubleDice,
    UseAutoAuction,
    AutoAuctionTurns,
    StartWithProperties,
    AmountOfPropertiesInStart,
    RouletteMinBid,
    RouletteMaxBid,
    RouletteLoseFixedAmount,
    TaxAmountToPayPerHouse,
    TaxAmountToPayPerHotel,
};

struct RuleKey {
    Rule rule;
    const char* key;
    RuleKind kind;
};

inline constexpr std::array<RuleKey, 35> kRuleKeys{{
    {Rule::PropertiesAtStart, "propertiesAtStart", RuleKind::Number},
    {Rule::HousesPerHotel, "housesPerHotel", RuleKind::Number},
    {Rule::HousesHotelLimit, "housesHotelLimit", RuleKind::Truth},
    {Rule::FreeParkingEffect, "freeParkingEffect", RuleKind::Number},
    {Rule::FreeParkingTaxAmount, "freeParkingTaxAmount", RuleKind::Number},
    {Rule::InitialCash, "initialCash", RuleKind::Number},
    {Rule::SalaryTileEffect, "salaryTileEffect", RuleKind::Number},
    {Rule::Salary, "salary", RuleKind::Number},
    {Rule::SalaryLandedPercentage, "salaryLandedPercentage", RuleKind::Number},
    {Rule::JailLostTurns, "lostTurns", RuleKind::Number},
    {Rule::JailBail, "bail", RuleKind::Number},
    {Rule::TravelBetweenCompanies, "travelBetweenCompanies", RuleKind::Truth},
    {Rule::TaxesMode, "taxesMode", RuleKind::Number},
    {Rule::TaxPerHouse, "taxPerHouse", RuleKind::Number},
    {Rule::TaxPerHotel, "taxPerHotel", RuleKind::Number},
    {Rule::TaxesPercentage, "taxesPercentage", RuleKind::Number},
    {Rule::SemaphoreRedMaxLimit, "semaphoreRedMaxLimit", RuleKind::Number},
    {Rule::SemaphoreYellowMinLimit, "semaphoreYellowMinLimit", RuleKind::Number},
    {Rule::SemaphoreYellowTaxPercentage, "semaphoreYellowTaxPercentage", RuleKind::Number},
    {Rule::SemaphoreGreenTaxPercentage, "semaphoreGreenTaxPercentage", RuleKind::Number},
    {Rule::CardPayHalfNextInvestment, "cardPayHalfNextInvestment", RuleKind::Number},
    {Rule::FreeBuilding, "freeBuilding", RuleKind::Truth},
    {Rule::OneTimeHalfPay, "oneTimeHalfPay", RuleKind::Truth},
    {Rule::OneTimeHalfPayPercentage, "oneTimeHalfPayPercentage", RuleKind::Number},
    {Rule::TrickDice, "trickDice", RuleKind::Truth},
    {Rule::MaxTurnsOfDoubleDice, "maxTurnsOfDoubleDice", RuleKind::Number},
    {Rule::UseAutoAuction, "useAutoAuction", RuleKind::Truth},
    {Rule::AutoAuctionTurns, "autoAuctionTurns", RuleKind::Number},
    {Rule::StartWithProperties, "startWithProperties", RuleKind::Truth},
    {Rule::AmountOfPropertiesInStart, "amountOfPropertiesInStart", RuleKind::Number},
    {Rule::RouletteMinBid, "rouletteMinBid", RuleKind::Number},
    {Rule::RouletteMaxBid, "rouletteMaxBid", RuleKind::Number},
    {Rule::RouletteLoseFixedAmount, "rouletteLoseFixedAmount", RuleKind::Number},
    {Rule::TaxAmountToPayPerHouse, "taxAmountToPayPerHouse", RuleKind::Number},
    {Rule::TaxAmountToPayPerHotel, "taxAmountToPayPerHotel", RuleKind::Number},
}};

// Row i of the table is the rule numbered i, so a rule finds its row directly.
constexpr bool RuleKeysInRuleOrder() {
    for (std::size_t row = 0; row < kRuleKeys.size(); ++row) {
        if (static_cast<std::size_t>(kRuleKeys[row].rule) != row) return false;
    }
    return true;
}
static_assert(RuleKeysInRuleOrder(), "kRuleKeys must list the rules in the order of enum Rule");

constexpr const RuleKey& RuleKeyOf(Rule rule) { return kRuleKeys[static_cast<std::size_t>(rule)]; }

// The row of `key`, or null when the rules document has no such rule.
const RuleKey* FindRuleKey(std::string_view key);
