/*
 * Answers rule queries from a table of plain integers filled ahead of time, so the JSON document
 * is walked when it is given or written, not on each query. Two levels of sharing meet here:
 * copies of a handle point at one Shared, and several Shared may point at one Table. A write must
 * therefore pass through Writable, which gives this handle's Shared a table of its own, and must
 * be followed by Table::Read, or the stored integers would lag behind the document. The named
 * getters go through Number or Truth into GetRule, which returns a stored integer or repeats the
 * failed read to raise its error.
 */
#include "core/GameConfig.h"

#include <algorithm>
#include <bit>

#include "core/DocumentReader.h"
#include "core/Recycled.h"

namespace {

using Json = nlohmann::ordered_json;

// The value of kind T held by both, a and b of that kind.
template <typename T>
bool SameValue(const Json& a, const Json& b) {
    // get_ptr returns null when the value is of another kind, so the caller must have matched the
    // kinds before this dereference.
    return *a.get_ptr<const T*>() == *b.get_ptr<const T*>();
}

// Equal and printed alike: the same kinds throughout (1 and 1.0 differ, so do
// 0.0 and -0.0) and the keys of each object in the same order.
bool SameDocument(const Json& a, const Json& b) {
    // Signed and unsigned integers are separate kinds in this library. A parsed 5 is unsigned
    // while a 5 written by SetRuleState is signed, so two such documents count as different, which
    // costs a new table but never a wrong value.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Json::value_t::object: {
            const auto& x = *a.get_ptr<const Json::object_t*>();
            const auto& y = *b.get_ptr<const Json::object_t*>();
            // The four-iterator form also returns false when one object has more members than the
            // other, so a document with an extra key is not mistaken for its shorter twin.
            return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& p, const auto& q) {
                return p.first == q.first && SameDocument(p.second, q.second);
            });
        }
        case Json::value_t::array: {
            const auto& x = *a.get_ptr<const Json::array_t*>();
            const auto& y = *b.get_ptr<const Json::array_t*>();
            return std::equal(x.begin(), x.end(), y.begin(), y.end(), SameDocument);
        }
        case Json::value_t::boolean:
            return SameValue<Json::boolean_t>(a, b);
        case Json::value_t::number_integer:
            return SameValue<Json::number_integer_t>(a, b);
        case Json::value_t::number_unsigned:
            return SameValue<Json::number_unsigned_t>(a, b);
        case Json::value_t::string:
            return SameValue<Json::string_t>(a, b);
        case Json::value_t::number_float:
            // Comparing bits tells 0.0 from -0.0, which == would call equal although they print
            // differently.
            return std::bit_cast<std::uint64_t>(*a.get_ptr<const Json::number_float_t*>()) ==
                   std::bit_cast<std::uint64_t>(*b.get_ptr<const Json::number_float_t*>());
        default:
            return a == b;
    }
}

// Whether reading the rule succeeds: its key is present and holds a number or
// a truth value (each kind reads the other as 0 / false).
bool Readable(const DocumentReader& rules, const RuleKey& entry) {
    // The key is tested first, so a missing one is answered with false here and its error is left
    // for the getter to raise.
    if (!rules.Has(entry.key)) return false;
    const Json& value = rules.At(entry.key).Value();
    return value.is_number() || value.is_boolean();
}

}  // namespace

GameConfig::Table::Table(nlohmann::ordered_json document) : json(std::move(document)) { Read(); }

// Every slot is overwritten, the failed ones too, so a rule can turn from readable to unreadable,
// or back, between two reads. The enum value of a rule is its index in both arrays and must stay
// below kKeyCount, since neither subscript checks its range.
void GameConfig::Table::Read() {
    const DocumentReader rules("rules", json);
    for (const RuleKey& entry : kRuleKeys) {
        const auto slot = static_cast<std::size_t>(entry.rule);
        unreadable[slot] = !Readable(rules, entry);
        // The 0 only fills the slot. GetRule looks at the mark first, so it is not taken for a
        // rule that really is 0.
        values[slot] = unreadable[slot] ? 0 : ReadRule(entry.rule);
    }
}

// Goes to the document, not to the stored values, so it serves both to fill the table and to raise
// the error of an unreadable rule. A number key holding 2.9 gives 2 and one holding true gives 0;
// a truth key holding 1 reads as false and gives 0.
std::int32_t GameConfig::Table::ReadRule(Rule rule) const {
    const RuleKey& entry = RuleKeyOf(rule);
    const DocumentReader rules("rules", json);
    return entry.kind == RuleKind::Truth ? (rules.Bool(entry.key) ? 1 : 0) : rules.Int(entry.key);
}

std::shared_ptr<GameConfig::Table> GameConfig::TableOf(const nlohmann::ordered_json& json) {
    // One slot per thread needs no lock. Its reference also keeps the table's use count at 2 or
    // more while a handle holds it, so a handle that writes moves to a copy and the remembered
    // table still matches its document.
    thread_local std::shared_ptr<Table> last;
    // Only the latest document is remembered: building from A, then B, then A again reads three
    // times.
    if (last == nullptr || !SameDocument(last->json, json)) last = std::make_shared<Table>(json);
    return last;
}

// With two handles built from one document the count is 3 (both and the thread's slot), so the
// first to write gets a copy and the other keeps the old values. A table held by this Shared alone
// is changed in place.
GameConfig::Table& GameConfig::Writable() {
    // A reference to the pointer inside Shared, so replacing it below moves every copy of this
    // handle to the new table at once.
    std::shared_ptr<Table>& table = shared_->table;
    if (table.use_count() > 1) table = std::make_shared<Table>(table->json);
    return *table;
}

GameConfig::GameConfig() : shared_(MakeRecycledShared<Shared>()) {
    // Built on first use and shared by all default handles. The static keeps a reference of its
    // own, so a write through one of them copies the table and leaves this one empty.
    static const std::shared_ptr<Table> empty = std::make_shared<Table>(Json::object());
    shared_->table = empty;
}

// The document stays with the caller, so it is compared with the last one and copied only when it
// differs.
GameConfig::GameConfig(const nlohmann::ordered_json& json) : shared_(MakeRecycledShared<Shared>()) {
    shared_->table = TableOf(json);
}

// The document is given away, so it moves into a table of its own without being compared or
// remembered for later handles. The first write can then change it in place.
GameConfig::GameConfig(nlohmann::ordered_json&& json) : shared_(MakeRecycledShared<Shared>()) {
    shared_->table = std::make_shared<Table>(std::move(json));
}

// Installs a new table and does not touch the old one, so handles that merely shared that table
// keep their rules.
void GameConfig::SetJson(nlohmann::ordered_json json) { shared_->table = std::make_shared<Table>(std::move(json)); }

const nlohmann::ordered_json& GameConfig::GetJson() const { return shared_->table->json; }

void GameConfig::SetRuleState(const std::string& ruleID, bool state) {
    Table& table = Writable();
    // An existing key keeps its place in the order and a new one is appended. A null document
    // becomes an object here, while an array or a string makes the library throw before anything
    // changes.
    table.json[ruleID] = state;
    // ruleID may be a string that is no rule's key, so the whole table is read again and no single
    // slot is picked.
    table.Read();
}

// The type of the argument decides the JSON kind, and the kind matters: writing 1 to a truth key
// makes its getter return false, so such a key needs the bool overload.
void GameConfig::SetRuleState(const std::string& ruleID, std::int32_t state) {
    Table& table = Writable();
    table.json[ruleID] = state;
    table.Read();
}

std::int32_t GameConfig::GetRule(Rule rule) const {
    const Table& table = *shared_->table;
    const auto slot = static_cast<std::size_t>(rule);
    // Expected to throw: the read that failed when the table was filled is repeated, which yields
    // the message naming the key without storing it.
    if (table.unreadable[slot]) return table.ReadRule(rule);
    return table.values[slot];
}

// A getter bound to a rule of the other kind fails to compile. Without the check it would return 1
// or 0 as if it were an amount.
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
// Reads its own key whatever UseOneTimeHalfPay says; a caller has to ask for the switch
// separately.
std::int32_t GameConfig::GetOneTimeHalfPayPercentage() const { return Number<Rule::OneTimeHalfPayPercentage>(); }
bool GameConfig::UseTrickDices() const { return Truth<Rule::TrickDice>(); }
std::int32_t GameConfig::GetMaxTurnsOfDoubleDices() const { return Number<Rule::MaxTurnsOfDoubleDice>(); }
bool GameConfig::UseAutoAuction() const { return Truth<Rule::UseAutoAuction>(); }
std::int32_t GameConfig::GetAutoAuctionTurns() const { return Number<Rule::AutoAuctionTurns>(); }
bool GameConfig::StartWithProperties() const { return Truth<Rule::StartWithProperties>(); }
// A different key from the one behind GetAmountPropertiesAtStart, despite the similar names.
std::int32_t GameConfig::GetAmountOfPropertiesInStart() const { return Number<Rule::AmountOfPropertiesInStart>(); }
std::int32_t GameConfig::GetRouletteMinBid() const { return Number<Rule::RouletteMinBid>(); }
std::int32_t GameConfig::GetRouletteMaxBid() const { return Number<Rule::RouletteMaxBid>(); }
std::int32_t GameConfig::GetRouletteLoseFixedAmount() const { return Number<Rule::RouletteLoseFixedAmount>(); }
std::int32_t GameConfig::GetTaxAmountToPayPerHouse() const { return Number<Rule::TaxAmountToPayPerHouse>(); }
std::int32_t GameConfig::GetTaxAmountToPayPerHotel() const { return Number<Rule::TaxAmountToPayPerHotel>(); }
