// The rule options of a match: typed access to the keys of the rules document
// (the keys and their kinds are the table of RuleKeys.h).
// A GameConfig is a handle on one shared rules document: copies share it (the
// match, the set-up screen and the options pop-up see one object), and every
// write through SetRuleState or SetJson is seen by every holder's next read.
// A document is read once into a table of every rule's value; handles built
// from equal documents one after the other share that table until one of them
// writes, so building many matches on one rules document reads it once, and
// the getters cost one array read. Every key must be present: a getter whose
// key is missing (or holds neither a number nor a truth value) throws
// DocumentError naming the key ("rules: (root): missing key ...").
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/RuleKeys.h"

class GameConfig {
public:
    static constexpr const char* PROPERTIES_AT_START_KEY = RuleKeyOf(Rule::PropertiesAtStart).key;
    static constexpr const char* HOUSES_PER_HOTEL_KEY = RuleKeyOf(Rule::HousesPerHotel).key;
    static constexpr const char* HOUSES_HOTEL_LIMIT_KEY = RuleKeyOf(Rule::HousesHotelLimit).key;
    static constexpr const char* FREE_PARKING_EFFECT_KEY = RuleKeyOf(Rule::FreeParkingEffect).key;
    static constexpr const char* FREE_PARKING_TAX_AMOUNT = RuleKeyOf(Rule::FreeParkingTaxAmount).key;
    static constexpr const char* INITIAL_CASH_KEY = RuleKeyOf(Rule::InitialCash).key;
    static constexpr const char* SALARY_TILE_EFFECT_KEY = RuleKeyOf(Rule::SalaryTileEffect).key;
    static constexpr const char* SALARY_KEY = RuleKeyOf(Rule::Salary).key;
    static constexpr const char* SALARY_LANDED_PERCENTAGE_KEY = RuleKeyOf(Rule::SalaryLandedPercentage).key;
    static constexpr const char* JAIL_LOST_TURNS_KEY = RuleKeyOf(Rule::JailLostTurns).key;
    static constexpr const char* JAIL_BAIL_KEY = RuleKeyOf(Rule::JailBail).key;
    static constexpr const char* TRAVEL_BETWEEN_COMPANIES = RuleKeyOf(Rule::TravelBetweenCompanies).key;
    static constexpr const char* TAXES_MODE = RuleKeyOf(Rule::TaxesMode).key;
    static constexpr const char* TAX_PER_HOUSE = RuleKeyOf(Rule::TaxPerHouse).key;
    static constexpr const char* TAX_PER_HOTEL = RuleKeyOf(Rule::TaxPerHotel).key;
    static constexpr const char* TAXES_PERCENTAGE = RuleKeyOf(Rule::TaxesPercentage).key;
    static constexpr const char* SEMAPHORE_RED_MAX_LIMIT = RuleKeyOf(Rule::SemaphoreRedMaxLimit).key;
    static constexpr const char* SEMAPHORE_YELLOW_MIN_LIMIT = RuleKeyOf(Rule::SemaphoreYellowMinLimit).key;
    static constexpr const char* SEMAPHORE_YELLOW_TAX_PERCENTAGE = RuleKeyOf(Rule::SemaphoreYellowTaxPercentage).key;
    static constexpr const char* SEMAPHORE_GREEN_TAX_PERCENTAGE = RuleKeyOf(Rule::SemaphoreGreenTaxPercentage).key;
    static constexpr const char* CARD_PAY_HALF_NEXT_INVESTMENT = RuleKeyOf(Rule::CardPayHalfNextInvestment).key;
    static constexpr const char* FREE_BUILDING = RuleKeyOf(Rule::FreeBuilding).key;
    static constexpr const char* ONE_TIME_HALF_PAY = RuleKeyOf(Rule::OneTimeHalfPay).key;
    static constexpr const char* ONE_TIME_HALF_PAY_PERCENTAGE = RuleKeyOf(Rule::OneTimeHalfPayPercentage).key;
    static constexpr const char* TRICK_DICE = RuleKeyOf(Rule::TrickDice).key;
    static constexpr const char* MAX_TURNS_OF_DOUBLE_DICE = RuleKeyOf(Rule::MaxTurnsOfDoubleDice).key;
    static constexpr const char* USE_AUTO_AUCTION = RuleKeyOf(Rule::UseAutoAuction).key;
    static constexpr const char* AUTO_AUCTION_TURNS = RuleKeyOf(Rule::AutoAuctionTurns).key;
    static constexpr const char* START_WITH_PROPERTIES = RuleKeyOf(Rule::StartWithProperties).key;
    static constexpr const char* AMOUNT_OF_PROPERTIES_IN_START = RuleKeyOf(Rule::AmountOfPropertiesInStart).key;
    static constexpr const char* ROULETTE_MIN_BID = RuleKeyOf(Rule::RouletteMinBid).key;
    static constexpr const char* ROULETTE_MAX_BID = RuleKeyOf(Rule::RouletteMaxBid).key;
    static constexpr const char* ROULETTE_LOSE_FIXED_AMOUNT = RuleKeyOf(Rule::RouletteLoseFixedAmount).key;
    static constexpr const char* TAX_AMOUNT_TO_PAY_PER_HOUSE = RuleKeyOf(Rule::TaxAmountToPayPerHouse).key;
    static constexpr const char* TAX_AMOUNT_TO_PAY_PER_HOTEL = RuleKeyOf(Rule::TaxAmountToPayPerHotel).key;

    // An empty rules object (every getter fails until SetJson gives one).
    GameConfig();
    explicit GameConfig(const nlohmann::ordered_json& json);
    explicit GameConfig(nlohmann::ordered_json&& json);

    // Replaces the shared object's content (every holder sees the new rules).
    void SetJson(nlohmann::ordered_json json);
    // The document as last written; the reference lasts until the next write.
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

    // Any rule by its kind: a number, or 1 / 0 for a truth value.
    std::int32_t GetRule(Rule rule) const;

private:
    static constexpr std::size_t kKeyCount = kRuleKeys.size();

    // A document and every rule read from it: its value, or a mark that the
    // read fails (repeated by the getter to throw its error).
    struct Table {
        explicit Table(nlohmann::ordered_json document);
        // Reads every rule again after a change of the document.
        void Read();
        // The rule as the document holds it; throws when it is unreadable.
        std::int32_t ReadRule(Rule rule) const;

        nlohmann::ordered_json json;
        std::array<std::int32_t, kKeyCount> values{};
        std::bitset<kKeyCount> unreadable;
    };

    // The table of `json`: the last one built on this thread when it was
    // built from an equal document, else a new one.
    static std::shared_ptr<Table> TableOf(const nlohmann::ordered_json& json);
    // The table to write: the handle's own, copied first when shared.
    Table& Writable();

    // A getter's rule, checked against its kind in the table.
    template <Rule rule>
    std::int32_t Number() const;
    template <Rule rule>
    bool Truth() const;

    // Shared by every copy of the handle; its table may be shared further.
    struct Shared {
        std::shared_ptr<Table> table;
    };
    std::shared_ptr<Shared> shared_;
};
