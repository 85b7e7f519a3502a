/*
 * Keeps an event's texts in a map with one value per key, and treats a key added twice as a
 * programming error.
 */
#include "online/AnalyticsBuilder.h"

#include "engine/log/Log.h"

#include <stdexcept>

namespace online {

AnalyticsBuilder& AnalyticsBuilder::Add(DataType type, std::string value) {
    // emplace keeps the first value when the key exists, so the map is unchanged when this throws.
    if (!data.emplace(type, std::move(value)).second)
        throw std::logic_error("AnalyticsBuilder: " + std::string(DataTypeName(type)) + " is already present");
    return *this;
}

std::optional<std::string> AnalyticsBuilder::GetVal(DataType type) const {
    const auto found = data.find(type);
    if (found == data.end()) return std::nullopt;
    return found->second;
}

const std::string& AnalyticsBuilder::operator[](DataType type) const { return data.at(type); }

// Tests the keys in the order given and stops at the first missing one; an empty list passes.
bool AnalyticsBuilder::Assert(std::initializer_list<DataType> types) const {
    for (const DataType type : types) {
        if (data.contains(type)) continue;
        engine::Log::Error("Analytics Assertion failed for " + std::string(DataTypeName(type)));
        return false;
    }
    return true;
}

} // namespace online
