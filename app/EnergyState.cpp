/*
 * Converts the energy record to one line of JSON and back. Writing sets the fields one by one in
 * file order; reading parses without exceptions, then passes each field through a typed reader
 * that reports failure instead of converting. One failed required field refuses the whole record,
 * so a caller gets either a complete state or nothing. Only the version may be missing.
 */
#include "app/EnergyState.h"

#include <limits>

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// Declared without a general body, so only the int, bool and string forms below can be used.
template <typename T>
bool Read(const Json& record, const char* key, T& into);

// Takes the value as 64 bits and checks the range before narrowing: 3000000000 is above 2147483647
// and is refused, not wrapped. A number written with a fraction, even 7.0, is refused too.
template <>
bool Read(const Json& record, const char* key, int& into) {
    const auto field = record.find(key);
    if (field == record.end() || !field->is_number_integer()) return false;
    const auto value = field->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    into = static_cast<int>(value);
    return true;
}

// Takes only true or false; the numbers 0 and 1 are refused.
template <>
bool Read(const Json& record, const char* key, bool& into) {
    const auto field = record.find(key);
    if (field == record.end() || !field->is_boolean()) return false;
    into = field->get<bool>();
    return true;
}

template <>
bool Read(const Json& record, const char* key, std::string& into) {
    const auto field = record.find(key);
    if (field == record.end() || !field->is_string()) return false;
    into = field->get<std::string>();
    return true;
}

} // namespace

// The ordered JSON type keeps insertion order, so the order of these assignments is the order in
// the file.
std::string EnergyState::ToJson() const {
    Json record = Json::object();
    record["savedIn"] = savedIn;
    record["minEnergy"] = minEnergy;
    record["maxEnergy"] = maxEnergy;
    record["rechargePeriodInSeconds"] = rechargePeriodInSeconds;
    record["energyRechargePerPeriod"] = energyRechargePerPeriod;
    record["energyCost"] = energyCost;
    record["infiniteMode"] = infiniteMode;
    record["energy"] = energy;
    record["energySpentDate"] = energySpentDate;
    if (currentVersion) record["currentVersion"] = *currentVersion;
    // An indent of -1 gives a single line. Bytes that are not valid UTF-8 are replaced, where the
    // default handler would throw.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<EnergyState> EnergyState::FromJson(std::string_view text) {
    // One short line; anything deeper than the record is not ours.
    const Json record = Json::parse(
        text.begin(), text.end(), [](int depth, Json::parse_event_t, Json&) { return depth <= 1; }, false);
    // A syntax error gives a discarded value, not an exception, and that is no object either, so
    // it ends here along with "[]".
    if (!record.is_object()) return std::nullopt;
    EnergyState state;
    const bool complete = Read(record, "savedIn", state.savedIn) && Read(record, "minEnergy", state.minEnergy) &&
                          Read(record, "maxEnergy", state.maxEnergy) &&
                          Read(record, "rechargePeriodInSeconds", state.rechargePeriodInSeconds) &&
                          Read(record, "energyRechargePerPeriod", state.energyRechargePerPeriod) &&
                          Read(record, "energyCost", state.energyCost) &&
                          Read(record, "infiniteMode", state.infiniteMode) && Read(record, "energy", state.energy) &&
                          Read(record, "energySpentDate", state.energySpentDate);
    if (!complete) return std::nullopt;
    // A version that is missing or not a string leaves the field empty, and the record is still
    // accepted.
    if (std::string version; Read(record, "currentVersion", version)) state.currentVersion = version;
    return state;
}

} // namespace app
